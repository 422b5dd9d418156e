#include "demo/tour.h"

#include <string>

#include "platform/user.h"
#include "platform/user/introspect.h"

namespace demo {
namespace {

using Commands = std::vector<pv::ScriptCommand>;

Commands Script(const std::string& text) { return pv::ParseScript(text).commands; }

std::string Capture(const std::string& name) {
  return "shot " + name + ".png\ndump " + name + ".json\n";
}

std::string ClickAt(const RECT& r, const char* command = "click") {
  return std::string(command) + " " + std::to_string((r.left + r.right) / 2) + " " +
         std::to_string((r.top + r.bottom) / 2) + "\n";
}

// Clicks the bar item whose text starts with the caption.
pv::HeadlessPresenter::Step ClickBarItem(HWND window, std::string caption) {
  return [window, caption] {
    for (const pv::PopupItemInfo& it : pv::MenuBarItems(window))
      if (it.text.compare(0, caption.size(), caption) == 0) return Script(ClickAt(it.rect));
    return Commands{};
  };
}

// Rests the pointer on the first submenu opener of the innermost popup,
// long enough for the submenu to open.
Commands HoverSubmenu() {
  const std::vector<pv::PopupInfo> popups = pv::OpenPopups();
  if (popups.empty()) return {};
  UINT delay = 400;
  SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0);
  for (const pv::PopupItemInfo& it : popups.back().items)
    if (it.popup) return Script(ClickAt(it.rect, "move") + "wait " + std::to_string(delay + 100) + "\n");
  return {};
}

}  // namespace

void AppendTour(pv::HeadlessPresenter& runner, HWND window) {
  const std::string leave = "key Escape\nkey Escape\nkey Escape\n";
  runner.Append(Script(Capture("01-window")));
  runner.AppendStep(ClickBarItem(window, "&File"));
  runner.Append(Script(Capture("02-file-by-mouse")));
  runner.AppendStep(HoverSubmenu);
  runner.Append(Script(Capture("03-recent-submenu") + leave + "key Alt+E\n" + Capture("04-edit-by-alt-e") +
                       "key Right\nkey Down\nkey Down\n" + Capture("05-view-by-arrows") + leave +
                       "key F10\nkey Down\n" + Capture("06-file-by-f10") + leave));
  runner.AppendStep([window, leave] {
    RECT r{};
    if (!GetWindowRect(window, &r)) return Commands{};
    return Script(ClickAt(r, "rclick") + Capture("07-edit-at-pointer") + leave);
  });
}

}  // namespace demo
