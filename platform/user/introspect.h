// What the headless dump and the tests read of the window manager's state:
// visible windows and open popup menus with the geometry used for both
// drawing and hit-testing.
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

struct PopupItemInfo {
  RECT rect;  // screen coordinates
  UINT id;    // command id, or the submenu handle for openers
  std::string text;  // empty for owner-drawn items and separators
  UINT state;        // MF_* flags as GetMenuState reports them
  bool ownerDraw;
  bool separator;
  bool popup;
  bool highlighted;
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
