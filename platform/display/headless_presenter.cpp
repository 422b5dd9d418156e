#include "platform/display/headless_presenter.h"

#include "platform/display/output_file.h"
#include "platform/display/png_writer.h"
#include "platform/display/screen_dump.h"

namespace pv {

namespace {
// A pump that keeps asking with a deadline that has passed is not firing its
// timers; after this many such calls the wait is given up rather than spun.
constexpr int kMaxStalledTimeouts = 1000;
}  // namespace

HeadlessPresenter::HeadlessPresenter(std::string outDir) : outDir_(std::move(outDir)) {
  SetVirtualClock(true);
}

void HeadlessPresenter::Append(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& c : commands) pending_.push_back(Entry{c, nullptr});
}

void HeadlessPresenter::AppendStep(Step step) {
  pending_.push_back(Entry{ScriptCommand{}, std::move(step)});
}

void HeadlessPresenter::Present(const Surface&) { ++presented_; }

WaitResult HeadlessPresenter::Wait(InputEvent* ev, uint32_t deadline) {
  while (true) {
    if (!events_.empty()) {
      *ev = events_.front();
      events_.pop_front();
      return WaitResult::Event;
    }
    if (waiting_) {
      const uint32_t now = PumpClock();
      if (deadline < waitUntil_ || (deadline == waitUntil_ && deadline != UINT32_MAX)) {
        if (deadline > now) {
          AdvancePumpClock(deadline - now);
          stalled_ = 0;
        } else {
          if (stalledAt_ != now) stalledAt_ = now, stalled_ = 0;
          if (++stalled_ >= kMaxStalledTimeouts) {
            waiting_ = false;
            continue;
          }
        }
        if (deadline >= waitUntil_) waiting_ = false;
        return WaitResult::Timeout;
      }
      if (waitUntil_ > now) AdvancePumpClock(waitUntil_ - now);
      waiting_ = false;
    }
    if (pending_.empty()) return WaitResult::End;
    const Entry e = std::move(pending_.front());
    pending_.pop_front();
    Run(e);
  }
}

void HeadlessPresenter::Run(const Entry& e) {
  if (e.step) {
    const std::vector<ScriptCommand> next = e.step();
    for (auto it = next.rbegin(); it != next.rend(); ++it) pending_.push_front(Entry{*it, nullptr});
    return;
  }
  switch (e.cmd.kind) {
    case ScriptCommand::Kind::Wait: {
      const uint32_t now = PumpClock();
      waiting_ = true;
      waitUntil_ = e.cmd.ms > UINT32_MAX - 1 - now ? UINT32_MAX - 1 : now + e.cmd.ms;
      stalled_ = 0;
      break;
    }
    case ScriptCommand::Kind::Shot:
    case ScriptCommand::Kind::Dump:
      Output(e.cmd);
      break;
    default:
      for (const InputEvent& ev : ExpandCommand(e.cmd, &cursor_)) events_.push_back(ev);
  }
}

void HeadlessPresenter::Output(const ScriptCommand& cmd) {
  const bool shot = cmd.kind == ScriptCommand::Kind::Shot;
  const std::string where = cmd.line ? "line " + std::to_string(cmd.line) + ": " : "";
  std::string error;
  // Names from a script were checked when parsed; built-in ones are checked
  // here too, so no path can leave the output folder.
  if (!CheckOutputName(cmd.text, shot ? ".png" : ".json", &error)) {
    errors_.push_back(where + error);
    return;
  }
  const std::string path = outDir_ + "/" + cmd.text;
  std::string why;
  const bool ok = shot ? WriteInFolder(outDir_, cmd.text, [](std::FILE* f) { return WritePng(ComposeScreen(), f); }, &why)
                       : WriteInFolder(outDir_, cmd.text, [](std::FILE* f) {
                           const std::string json = ScreenDumpJson();
                           return std::fwrite(json.data(), 1, json.size(), f) == json.size();
                         }, &why);
  if (ok)
    written_.push_back(path);
  else
    errors_.push_back(where + "cannot write '" + cmd.text + "' in the output folder (" + why + ")");
}

}  // namespace pv
