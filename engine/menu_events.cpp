// The menu notification hook and the names of its event codes.
//
// Rule: raising an event changes no engine state; only an installed
// listener sees it.
#include <utility>

#include "engine/modPictavo.h"

namespace modPictavo {
namespace {

MenuEventListener& Listener() {
  static MenuEventListener listener;
  return listener;
}

}  // namespace

void RaiseMenuEvent(HWND hWnd, MenuEvent EventCode, MenuEventValue Value1, MenuEventValue Value2,
                    MenuEventValue Value3) {
  // A listener may replace itself while it runs; call a copy.
  if (!Listener()) return;
  const MenuEventListener listener = Listener();
  listener(hWnd, EventCode, Value1, Value2, Value3);
}

void SetMenuEventListener(MenuEventListener listener) { Listener() = std::move(listener); }

bool MenuEventListened() { return static_cast<bool>(Listener()); }

std::string MenuEventName(Int16 EventCode) {
  static const char* const kNames[] = {
      "HotKeyPress",    "MenuInitialize", "MenuTerminate",  "PopupActivate",
      "PopupClick",     "MenuItemCreated", "PopupMouseDown", "PopupMouseMove",
      "PopupMouseOver", "PopupMouseUp",   "PopupPaint",
  };
  if (EventCode < 1 || EventCode > 11) return std::string();
  return kNames[EventCode - 1];
}

}  // namespace modPictavo
