#include "platform/display/headless_presenter.h"

#include <algorithm>
#include <set>

#include "platform/display/menu_names.h"
#include "platform/display/output_file.h"
#include "platform/display/png_writer.h"
#include "platform/display/screen_dump.h"
#include "platform/user/windows/introspect.h"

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
void HeadlessPresenter::PresentChanges(const ScreenChanges&) { ++presented_; }

WaitResult HeadlessPresenter::Wait(InputEvent* ev, uint32_t deadline) {
  while (true) {
    if (!events_.empty()) {
      *ev = events_.front();
      events_.pop_front();
      return WaitResult::Event;
    }
    if (waiting_ && waitPopups_ && OpenPopups().size() >= waitPopups_) {
      waiting_ = false;
      waitPopups_ = 0;
    }
    if (waiting_) {
      // The clock wraps: every comparison is by distance on it.
      const uint32_t now = PumpClock();
      if (deadline != kNoDeadline && ClockDistance(deadline, waitUntil_) >= 0) {
        const int32_t ahead = ClockDistance(now, deadline);
        if (ahead > 0) {
          AdvancePumpClock(uint32_t(ahead));
          stalled_ = 0;
        } else {
          if (stalledAt_ != now) stalledAt_ = now, stalled_ = 0;
          if (++stalled_ >= kMaxStalledTimeouts) {
            EndWait();
            continue;
          }
        }
        // A popup wait looks once more, after the timers due at its end ran.
        if (deadline == waitUntil_ && !waitPopups_) waiting_ = false;
        return WaitResult::Timeout;
      }
      const int32_t left = ClockDistance(now, waitUntil_);
      if (left > 0) AdvancePumpClock(uint32_t(left));
      EndWait();
    }
    if (pending_.empty()) {
      ScriptCommand next;
      if (!source_ || !source_->Next(&next)) return WaitResult::End;
      pending_.push_back(Entry{std::move(next), nullptr});
    }
    const Entry e = std::move(pending_.front());
    pending_.pop_front();
    Run(e);
  }
}

void HeadlessPresenter::StartWait(const ScriptCommand& cmd, uint32_t ms, size_t popups) {
  const uint32_t now = PumpClock();
  waiting_ = true;
  // The end may lie past the clock's wrap, as long as it lies less than
  // 2^31 ms ahead.
  waitUntil_ = now + std::min<uint32_t>(ms, INT32_MAX);
  waitMs_ = ms;
  stalled_ = 0;
  waitPopups_ = popups;
  waitFor_ = cmd;
}

void HeadlessPresenter::EndWait() {
  if (waiting_ && waitPopups_ && OpenPopups().size() < waitPopups_) {
    errors_.push_back(PopupWaitError(waitFor_, waitPopups_, waitMs_));
    // The rest of the path has nothing to act on.
    while (!pending_.empty() && pending_.front().continued) pending_.pop_front();
  }
  waiting_ = false;
  waitPopups_ = 0;
}

void HeadlessPresenter::Run(const Entry& e) {
  if (e.step) {
    const std::vector<ScriptCommand> next = e.step();
    for (auto it = next.rbegin(); it != next.rend(); ++it) pending_.push_front(Entry{*it, nullptr});
    return;
  }
  if (e.cmd.line) lastLine_ = e.cmd.line;
  if (e.popupsOpen) {
    // A by-name command waiting for what its last click opened.
    StartWait(e.cmd, e.waitMs, e.popupsOpen);
    return;
  }
  switch (e.cmd.kind) {
    case ScriptCommand::Kind::Wait:
      StartWait(e.cmd, e.cmd.ms, 0);
      break;
    case ScriptCommand::Kind::WaitPopup:
      StartWait(e.cmd, e.cmd.ms, 1);
      break;
    case ScriptCommand::Kind::Menu:
    case ScriptCommand::Kind::Hover:
    case ScriptCommand::Kind::ClickControl:
    case ScriptCommand::Kind::DoubleClickControl:
      ActOnName(e);
      break;
    case ScriptCommand::Kind::Shot:
    case ScriptCommand::Kind::Dump:
      Output(e.cmd);
      break;
    default:
      for (const InputEvent& ev : ExpandCommand(e.cmd, &cursor_)) events_.push_back(ev);
  }
}

void HeadlessPresenter::ActOnName(const Entry& e) {
  NamedStep step;
  std::string error;
  if (!StepOfCommand(e.cmd, e.pathIndex, &cursor_, &step, &error)) {
    errors_.push_back(std::move(error));
    return;
  }
  events_.insert(events_.end(), step.events.begin(), step.events.end());
  // The rest of the path once what this name opens is open: a wait for
  // the popup first, then the next name.
  if (e.pathIndex + 1 < e.cmd.path.size()) pending_.push_front(Entry{e.cmd, nullptr, e.pathIndex + 1, 0, true});
  if (step.popupsOpen) pending_.push_front(Entry{e.cmd, nullptr, 0, step.popupsOpen, true, step.waitMs});
}

std::string HeadlessPresenter::Unfinished() const {
  std::set<int> lines;
  int steps = 0;
  for (const Entry& e : pending_) {
    if (e.continued) continue;
    if (e.cmd.line) lines.insert(e.cmd.line);
    else ++steps;
  }
  int firstUnread = 0;
  const size_t unread = source_ ? source_->Rest(&firstUnread) : 0;
  if (lines.empty() && !steps && !unread) return {};
  const auto count = [](size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? " was" : "s were");
  };
  if (lines.empty() && !unread) return "the program ended before its tour did; " + count(size_t(steps), "step") + " not run";
  const int first = lines.empty() ? firstUnread : *lines.begin();
  return "the program ended at line " + std::to_string(lastLine_) + " of the script; " +
         count(lines.size() + unread, "line") + " not run (from line " + std::to_string(first) + ")";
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
                       : WriteInFolder(outDir_, cmd.text, [](std::FILE* f) { return WriteScreenDump(f); }, &why);
  if (ok)
    written_.push_back(path);
  else
    errors_.push_back(where + "cannot write " + QuoteForMessage(cmd.text) + " in the output folder (" + why + ")");
}

}  // namespace pv
