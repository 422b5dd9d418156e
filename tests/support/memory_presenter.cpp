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
      const uint32_t now = pv::PumpClock();
      if (deadline != UINT32_MAX && deadline <= idleUntil_) {
        if (deadline > now) pv::AdvancePumpClock(deadline - now);
        if (deadline == idleUntil_ || deadline <= now) idling_ = false;
        return pv::WaitResult::Timeout;
      }
      if (idleUntil_ > now) pv::AdvancePumpClock(idleUntil_ - now);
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
