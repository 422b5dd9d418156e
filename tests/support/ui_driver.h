// A test's hands on the user interface: menus opened and items chosen by the
// captions a person reads, waits for popups, and code run at a point of the
// input (to look at what is open), all queued on the in-memory presenter and
// carried out by a message loop. The actions are the headless script's
// (menu, hover, wait-popup), so a test and a script mean the same thing.
#pragma once

#include <functional>
#include <string>

#include "tests/support/memory_presenter.h"

namespace pvtest {

class UiDriver {
 public:
  // Queues on input; it must outlive the driver's Run.
  explicit UiDriver(MemoryPresenter& input) : input_(input) {}

  // Clicks the menu-bar item with that caption ("&File" or "File").
  UiDriver& OpenMenu(const std::string& caption);
  // Goes down a path of captions and clicks its last item ("&File/&Open...").
  UiDriver& Choose(const std::string& path);
  // As Choose, but rests the pointer on the last item (and, on a submenu
  // opener, waits for the submenu).
  UiDriver& Hover(const std::string& path);
  // Waits until a popup is open; fails the test when none opens in time.
  UiDriver& WaitPopup(uint32_t timeoutMs = pv::kScriptDefaultPopupWaitMs);
  // Any other script lines (keys, clicks at points, waits).
  UiDriver& Script(const std::string& lines);
  // Runs f once the input before it is used up.
  UiDriver& Then(std::function<void()> f);

  // Runs the message loop until the input ends (or the loop quits).
  void Run();

 private:
  UiDriver& Line(const std::string& line);
  MemoryPresenter& input_;
  int line_ = 0;  // numbers the driver's actions in failure messages
};

}  // namespace pvtest
