#include "demo/tour.h"

#include <string>

#include "demo/sample_menu.h"
#include "platform/user.h"
#include "platform/user/introspect.h"

namespace demo {
namespace {

using Commands = std::vector<pv::ScriptCommand>;
using Step = pv::HeadlessPresenter::Step;

Commands Script(const std::string& text) { return pv::ParseScript(text).commands; }

std::string Capture(const std::string& name) {
  return "shot " + name + ".png\ndump " + name + ".json\n";
}

std::string ClickAt(const RECT& r, const char* command = "click") {
  return std::string(command) + " " + std::to_string((r.left + r.right) / 2) + " " +
         std::to_string((r.top + r.bottom) / 2) + "\n";
}

// Clicks the bar item whose text starts with the caption.
Step ClickBarItem(HWND window, std::string caption) {
  return [window, caption] {
    for (const pv::PopupItemInfo& it : pv::MenuBarItems(window))
      if (it.text.compare(0, caption.size(), caption) == 0) return Script(ClickAt(it.rect));
    return Commands{};
  };
}

// Moves the pointer onto (or clicks) the item of the innermost popup that
// has the command.
Step AtPopupItem(UINT command, const char* action) {
  return [command, action] {
    const std::vector<pv::PopupInfo> popups = pv::OpenPopups();
    if (popups.empty()) return Commands{};
    for (const pv::PopupItemInfo& it : popups.back().items)
      if (!it.popup && !it.separator && it.id == command) return Script(ClickAt(it.rect, action));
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

// Chooses a command of a bar menu with the mouse, as a person would.
void Choose(pv::HeadlessPresenter& runner, HWND window, const char* barCaption, UINT command) {
  runner.AppendStep(ClickBarItem(window, barCaption));
  runner.AppendStep(AtPopupItem(command, "click"));
}

// Opens a bar menu with the mouse, rests the pointer on one of its items so
// that it is painted selected, and captures that.
void ShowMenu(pv::HeadlessPresenter& runner, HWND window, const char* barCaption, UINT hovered,
              const std::string& name, const std::string& leave) {
  runner.AppendStep(ClickBarItem(window, barCaption));
  runner.AppendStep(AtPopupItem(hovered, "move"));
  runner.Append(Script(Capture(name) + leave));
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

  // The File menu in each selection style, "&Open..." selected: pictures
  // beside unselected and selected items, the check glyph of "&Save".
  const char* const styleShots[] = {"10-style-standard", "11-style-picture-only", "12-style-outline-picture",
                                    "13-style-outline-all"};
  for (UINT style = 0; style < 4; ++style) {
    Choose(runner, window, "&Style", IDM_STYLE_STANDARD + style);
    ShowMenu(runner, window, "&File", IDM_OPEN, styleShots[style], leave);
  }
  // Back to the default style: the Edit menu's disabled and greyed items
  // with their greyed pictures, then the View menu's checked items showing
  // their pictures as graphical checks.
  Choose(runner, window, "&Style", IDM_STYLE_OUTLINE_PICTURE);
  ShowMenu(runner, window, "&Edit", IDM_COPY, "14-edit-disabled", leave);
  Choose(runner, window, "&Style", IDM_GRAPHICAL_CHECKS);
  ShowMenu(runner, window, "&View", IDM_GRID, "15-view-graphical-checks", leave);
}

}  // namespace demo
