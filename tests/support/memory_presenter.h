// An in-memory backend for tests: input comes from events or script lines
// pushed in advance, the clock is virtual, and presented frames are counted.
//
// When the queued input is used up, Wait lets the clock run to the pump's
// deadline while idle time remains (see Idle), then reports the end of
// input, so every loop of the program under test returns.
#pragma once

#include <deque>
#include <string>

#include "platform/presenter.h"
#include "platform/display/script.h"

namespace pvtest {

class MemoryPresenter : public pv::Presenter {
 public:
  // Installs itself as the pump's presenter with a virtual clock; the
  // destructor takes it out again.
  MemoryPresenter();
  ~MemoryPresenter() override;
  MemoryPresenter(const MemoryPresenter&) = delete;
  MemoryPresenter& operator=(const MemoryPresenter&) = delete;

  void Push(const pv::InputEvent& ev);
  // Script lines (click, key, type, wait...) as a person's input; a `wait`
  // becomes idle time at that point. Fails the test on a bad line.
  void PushScript(const std::string& lines);
  // Lets the clock run for ms once the input queued so far is used up.
  void Idle(uint32_t ms);

  void Present(const pv::Surface& screen) override;
  pv::WaitResult Wait(pv::InputEvent* ev, uint32_t deadline) override;

  int frames() const { return frames_; }
  bool empty() const { return steps_.empty(); }

 private:
  struct Step {
    bool idle = false;
    pv::InputEvent ev;
    uint32_t ms = 0;
  };
  std::deque<Step> steps_;
  bool idling_ = false;
  uint32_t idleUntil_ = 0;
  POINT cursor_{0, 0};
  int frames_ = 0;
};

}  // namespace pvtest
