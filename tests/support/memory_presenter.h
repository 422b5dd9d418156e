// An in-memory backend for tests: input comes from events or script lines
// pushed in advance, the clock is virtual, and presented frames are counted.
//
// When the queued input is used up, Wait lets the clock run to the pump's
// deadline while idle time remains (see Idle), then reports the end of
// input, so every loop of the program under test returns. Script lines that
// act by name (menu, hover, wait-popup) are looked up when they are reached,
// as the headless runner does; a name not found or a popup that does not
// open fails the test with the runner's message.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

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
  // Script lines (click, key, type, wait, menu...) as a person's input; a
  // `wait` becomes idle time at that point. Fails the test on a bad line.
  void PushScript(const std::string& lines);
  void PushCommand(const pv::ScriptCommand& cmd);
  // Lets the clock run for ms once the input queued so far is used up.
  void Idle(uint32_t ms);
  // Runs f when the input before it is used up (the program waits for more).
  void PushCall(std::function<void()> f);

  void Present(const pv::Surface& screen) override;
  pv::WaitResult Wait(pv::InputEvent* ev, uint32_t deadline) override;

  int frames() const { return frames_; }
  bool empty() const { return steps_.empty(); }
  // "line N: menu: ..." for each by-name command that failed (each also
  // failed the test).
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct Step {
    enum class Kind { Event, Idle, Call, Named } kind = Kind::Event;
    pv::InputEvent ev;
    uint32_t ms = 0;            // Idle
    size_t popups = 0;          // Idle: nonzero ends it once this many popups are open
    std::function<void()> call; // Call
    pv::ScriptCommand cmd;      // Named, and the command a popup wait belongs to
    size_t pathIndex = 0;       // Named
    bool continued = false;     // a later part of a command already begun
  };
  void RunNamed(const Step& s);
  void EndIdle();
  void Fail(const std::string& error);

  std::deque<Step> steps_;
  bool idling_ = false;
  uint32_t idleUntil_ = 0;
  Step idle_;  // the idle step running
  POINT cursor_{0, 0};
  int frames_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace pvtest
