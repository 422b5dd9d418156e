#include "demo/tour.h"

#include <algorithm>
#include <string>

#include "demo/demo_windows.h"
#include "demo/frmPictavo.h"
#include "engine/cPictavo.h"
#include "engine/modPictavo.h"
#include "platform/forms/screen_units.h"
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

std::string Capture(const std::string& name) { return "shot " + name + ".png\ndump " + name + ".json\n"; }

const char* const kLeave = "key Escape\nkey Escape\nkey Escape\n";

std::string Caption(const cPictavo* engine, HMENU menu, int position) {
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

// The three menus of the main window as a person opens them: File by
// mouse with "&Open" selected, Edit by keyboard down to the Bookmarks
// submenu (the last item; the checked "&Bookmarks" above it has no
// submenu), Program by mouse with "Pr&operties" selected.
std::string ThreeMenus(const std::string& prefix) {
  const std::string leave = kLeave;
  return "hover &File/&Open\n" + Capture(prefix + "-file") + leave + "key Alt+E\nkey Up\nkey Right\n" +
         Capture(prefix + "-edit") + leave + "hover &Program/Pr&operties\n" + Capture(prefix + "-program") + leave;
}

std::string Point(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The centre of a control on the screen.
POINT ControlCentre(forms::Form& form, const char* name) {
  const forms::TwipRect r = form.Get(name).Rect();
  POINT at{forms::PixelsFromTwipsX(r.left + r.width / 2), forms::PixelsFromTwipsY(r.top + r.height / 2)};
  ClientToScreen(form.hWnd(), &at);
  return at;
}

}  // namespace

std::string EngineItemCaption(HMENU menu, int position) {
  std::string caption = Caption(modPictavo::gEngineMain.get(), menu, position);
  return caption.empty() ? Caption(modPictavo::gEngineForm1.get(), menu, position) : caption;
}

void AppendTour(pv::HeadlessPresenter& runner, FrmPictavo& main) {
  const std::string leave = kLeave;
  std::string text = Capture("01-main-window");
  struct Style {
    const char* option;
    const char* prefix;
  };
  const Style styles[] = {{"optStandard", "10-standard"},
                          {"optPictureOnly", "11-picture-only"},
                          {"optOutlinePicture", "12-outline-picture"},
                          {"optOutlineAll", "13-outline-all"}};
  for (const Style& s : styles) text += std::string("click-control frmPictavo.") + s.option + "\n" + ThreeMenus(s.prefix);
  // Outline Picture again: the checked "&Bookmarks" shows its picture in a
  // sunken cell; "&Options" keeps its glyph (it has no picture).
  text += "click-control frmPictavo.optOutlinePicture\nclick-control frmPictavo.optGraphTRUE\n"
          "hover &Edit/&Undo\n" + Capture("20-graphical-checks") + leave +
          "hover &Program/&Find\n" + Capture("21-graphical-checks-program") + leave +
          "click-control frmPictavo.optGraphFALSE\n";
  // The bitmap set, its magenta transparent and then shown.
  text += "click-control frmPictavo.optBitmap\nhover &File/&Open\n" + Capture("22-bitmaps-transparent") + leave +
          "click-control frmPictavo.optTransFALSE\nhover &File/&Open\n" + Capture("23-bitmaps-opaque") + leave +
          "click-control frmPictavo.optTransTRUE\nclick-control frmPictavo.optIcon\n";
  // The colour picker over the main window; the colour at the chart's
  // centre locked by a click, kept while the pointer goes to OK, and shown
  // as the selected items' back colour in the next paint.
  text += "click-control frmPictavo.cmdBackClr_Sel\nclick-control Form2.picColor\n" + Capture("30-colour-picker") +
          "click-control Form2.cmdOK\nhover &File/&Open\n" + Capture("31-colour-chosen") + leave;
  runner.Append(Script(text));

  // The second window, moved beside the main one, with its own engine's
  // File menu; then closed again.
  runner.Append(Script("dblclick-control frmPictavo.lblDblClick\n"));
  runner.AppendStep([leave, &main] {
    const HWND second = SecondWindowHandle();
    RECT m{}, s{};
    if (!second || !GetWindowRect(main.form().hWnd(), &m) || !GetWindowRect(second, &s)) return Commands{};
    const int width = s.right - s.left, height = s.bottom - s.top;
    const int left = std::max(0, int(m.left) - width - 8);
    MoveWindow(main.form().hWnd(), left + width + 8, m.top, m.right - m.left, m.bottom - m.top, TRUE);
    MoveWindow(second, left, m.top, width, height, TRUE);
    return Script(Capture("40-second-window") + "hover &File/&Open\n" + Capture("41-second-window-file") + leave);
  });

  // The right-click popup: at the pointer over "Right Click HERE".
  runner.AppendStep([leave, &main] {
    POINT at = ControlCentre(main.form(), "lblRightClick");
    return Script("rclick " + Point(at) + "\nwait-popup\n" + Capture("50-right-click-popup") + leave);
  });
}

}  // namespace demo
