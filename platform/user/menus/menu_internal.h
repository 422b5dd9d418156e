// What the window manager's other files reach of the menus: drawing and
// measuring a window's menu bar, entering the menu loop from the bar, and
// cleaning up with the window.
//
// Rule: all of these accept any handle; a bad window, a window without a
// menu bar or a stale menu handle makes them do nothing (or return 0).
#pragma once

#include "platform/user.h"

namespace pv {

// Paints the menu bar of hwnd into windowDC (a DC in window coordinates)
// within barRect, the bar's rectangle in those coordinates.
void PaintMenuBar(HWND hwnd, HDC windowDC, const RECT& barRect);

// The height the menu bar of hwnd needs (one row of SM_CYMENU per wrapped
// line of items); 0 when the window has no (valid) menu bar.
int MenuBarHeight(HWND hwnd);

// A left-button press on the menu bar at screenPt (screen coordinates):
// runs the menu loop until it ends. Called from DefWindowProcA on
// WM_NCLBUTTONDOWN with HTMENU.
void TrackMenuBarMouse(HWND hwnd, POINT screenPt);

// Keyboard entry into the menu bar (WM_SYSCOMMAND SC_KEYMENU): key 0 means
// Alt or F10 (select the first bar item without opening); otherwise the
// character typed with Alt, which opens the item with that mnemonic.
void TrackMenuBarKeyboard(HWND hwnd, UINT key);

// Number of live menu objects (for leak checks).
int LiveMenus();

// Destroys the menu bar of a window that is being destroyed (and ends a
// menu loop that runs for it).
void DestroyMenuOwnedBy(HWND hwnd);

// True while a menu loop is running (menu bar or TrackPopupMenu).
bool InMenuLoop();

}  // namespace pv
