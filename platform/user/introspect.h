// What the headless dump and the tests read of the window manager's state:
// visible windows and open popup menus with the geometry used for both
// drawing and hit-testing, and menu items as an accessibility client reads
// them.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace pv {

struct WindowInfo {
  HWND hwnd;
  std::string className;
  std::string title;
  RECT rect;  // screen coordinates
  bool active;
};
// Top-level windows that are visible, bottom of the z-order first.
std::vector<WindowInfo> VisibleWindows();

// A menu item as an accessibility client reads it. A text item is named by
// its own text; an owner-drawn item by the MSAAMENUINFO its item data names
// (the signature checked), and by nothing without one.
struct AccessibleItemInfo {
  std::u16string name;      // the text before the tab, "&" markers taken out
  std::u16string shortcut;  // the text after the first tab
  char16_t accessKey = 0;   // the character after the first single "&", or 0
  std::string role;         // "menu item", "separator" or "submenu"
  bool checked = false;
  bool disabled = false;    // greyed or disabled
  bool fromRecord = false;  // the name came from an MSAAMENUINFO
};
// The item of a menu by position (MF_BYPOSITION) or command id, as
// GetMenuState finds it; false when there is none.
bool AccessibleMenuItem(HMENU menu, UINT item, UINT flags, AccessibleItemInfo* out);
// The same for an item of a window's menu bar or any popup below it.
bool AccessibleWindowMenuItem(HWND hwnd, UINT item, UINT flags, AccessibleItemInfo* out);

struct PopupItemInfo {
  RECT rect;  // screen coordinates
  UINT id;    // command id, or the submenu handle for openers
  std::string text;  // empty for owner-drawn items and separators
  UINT state;        // MF_* flags as GetMenuState reports them
  bool ownerDraw;
  bool separator;
  bool popup;
  bool highlighted;
  AccessibleItemInfo accessible;
};
struct PopupInfo {
  HMENU menu;
  HWND window;
  RECT rect;  // screen coordinates, frame included
  std::vector<PopupItemInfo> items;
};
// The popups open right now, outermost first.
std::vector<PopupInfo> OpenPopups();

// The menu bar items of a window, in screen coordinates.
std::vector<PopupItemInfo> MenuBarItems(HWND hwnd);

}  // namespace pv
