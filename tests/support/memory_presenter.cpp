#include "tests/support/memory_presenter.h"

#include <gtest/gtest.h>

namespace pvtest {

MemoryPresenter::MemoryPresenter() {
  pv::SetVirtualClock(true);
  pv::SetPresenter(this);
}

MemoryPresenter::~MemoryPresenter() {
  if (pv::CurrentPresenter() == this) pv::SetPresenter(nullptr);
}

void MemoryPresenter::Push(const pv::InputEvent& ev) { steps_.push_back(Step{false, ev, 0}); }

void MemoryPresenter::Idle(uint32_t ms) { steps_.push_back(Step{true, {}, ms}); }

void MemoryPresenter::PushScript(const std::string& lines) {
  const pv::ParsedScript parsed = pv::ParseScript(lines);
  for (const std::string& e : parsed.errors) ADD_FAILURE() << "bad test script " << e;
  for (const pv::ScriptCommand& c : parsed.commands) {
    if (c.kind == pv::ScriptCommand::Kind::Wait) {
      Idle(c.ms);
      continue;
    }
    for (const pv::InputEvent& ev : pv::ExpandCommand(c, &cursor_)) Push(ev);
  }
}

void MemoryPresenter::Present(const pv::Surface&) { ++frames_; }

pv::WaitResult MemoryPresenter::Wait(pv::InputEvent* ev, uint32_t deadline) {
  while (true) {
    if (idling_) {
      // The clock wraps: every comparison is by distance on it.
      const uint32_t now = pv::PumpClock();
      if (deadline != pv::kNoDeadline && pv::ClockDistance(deadline, idleUntil_) >= 0) {
        const int32_t ahead = pv::ClockDistance(now, deadline);
        if (ahead > 0) pv::AdvancePumpClock(uint32_t(ahead));
        if (deadline == idleUntil_ || ahead <= 0) idling_ = false;
        return pv::WaitResult::Timeout;
      }
      const int32_t left = pv::ClockDistance(now, idleUntil_);
      if (left > 0) pv::AdvancePumpClock(uint32_t(left));
      idling_ = false;
    }
    if (steps_.empty()) return pv::WaitResult::End;
    const Step s = steps_.front();
    steps_.pop_front();
    if (!s.idle) {
      *ev = s.ev;
      return pv::WaitResult::Event;
    }
    idling_ = true;
    idleUntil_ = pv::PumpClock() + s.ms;
  }
}

}  // namespace pvtest
