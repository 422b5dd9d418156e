#include "demo/tour.h"

#include <string>

#include "engine/cPictavo.h"
#include "platform/user.h"

namespace demo {
namespace {

using Commands = std::vector<pv::ScriptCommand>;

// Commands of the tour's own: line 0, so messages do not point into a
// script file that does not exist.
Commands Script(const std::string& text) {
  Commands commands = pv::ParseScript(text).commands;
  for (pv::ScriptCommand& c : commands) c.line = 0;
  return commands;
}

std::string Capture(const std::string& name) {
  return "shot " + name + ".png\ndump " + name + ".json\n";
}

const char* const kLeave = "key Escape\nkey Escape\nkey Escape\n";

}  // namespace

std::string EngineItemCaption(HMENU menu, int position) {
  const cPictavo* engine = modPictavo::gEngineMain.get();
  if (!engine) return {};
  for (Int16 i = 0; i < engine->MenuItemCount(); ++i) {
    HMENU parent = 0, handle = 0;
    std::string caption;
    Int32 state = 0, id = 0, pos = 0, subCount = 0;
    Bool16 separator = 0, main = 0, checked = 0, disabled = 0;
    if (engine->GetMenuItemInfo(i, 0, parent, caption, handle, state, id, pos, subCount, separator, main, checked,
                                disabled) &&
        parent == menu && pos == position)
      return caption;
  }
  return {};
}

void AppendTour(pv::HeadlessPresenter& runner, HWND window) {
  const std::string leave = kLeave;
  runner.Append(Script(Capture("01-window") + "menu &File\n" + Capture("02-file-by-mouse") +
                       "hover &File/&Recent\n" + Capture("03-recent-submenu") + leave + "key Alt+E\n" +
                       Capture("04-edit-by-alt-e") + "key Right\nkey Down\nkey Down\n" +
                       Capture("05-view-by-arrows") + leave + "key F10\nkey Down\n" + Capture("06-file-by-f10") +
                       leave));
  // The context menu opens where the pointer is: the window's middle.
  runner.AppendStep([window, leave] {
    RECT r{};
    if (!GetWindowRect(window, &r)) return Commands{};
    return Script("rclick " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) +
                  "\n" + Capture("07-edit-at-pointer") + leave);
  });

  // The File menu in each selection style, "&Open..." selected: pictures
  // beside unselected and selected items, the check glyph of "&Save".
  struct Style {
    const char* item;
    const char* shot;
  };
  const Style styles[] = {{"&Standard", "10-style-standard"},
                          {"&Picture Only", "11-style-picture-only"},
                          {"&Outline Picture", "12-style-outline-picture"},
                          {"Outline &All", "13-style-outline-all"}};
  std::string text;
  for (const Style& s : styles)
    text += std::string("menu &Style/") + s.item + "\nhover &File/&Open...\n" + Capture(s.shot) + leave;
  // Back to the default style: the Edit menu's disabled and greyed items
  // with their greyed pictures, then the View menu's checked items showing
  // their pictures as graphical checks.
  text += "menu &Style/&Outline Picture\nhover &Edit/&Copy\n" + Capture("14-edit-disabled") + leave;
  text += "menu &Style/&Graphical Checks\nhover &View/&Grid\n" + Capture("15-view-graphical-checks") + leave;
  runner.Append(Script(text));
}

}  // namespace demo
