// The menu bar of a window: its item layout (wrapping into rows), painting
// with the loop's selection, hit-testing, and measuring owner-drawn bar items.
//
// Rule: MenuBarHeight is called while the window manager lays out the
// non-client area, so it sends no message; owner-drawn bar items are
// measured (WM_MEASUREITEM) by SetMenu and DrawMenuBar only.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/user.h"

namespace pv {

// Space left and right of a bar item's text (6 pixels at 96 dots per inch).
inline int BarItemPad() { return 6 * DesktopScale(); }
constexpr int kMaxBarRows = 32;  // a bar never grows taller than this

struct BarLayout {
  HMENU menu = 0;
  RECT bar{0, 0, 0, 0};     // window coordinates
  std::vector<RECT> items;  // window coordinates; rows below the bar are empty
};

// The layout of a window's menu bar where the non-client layout puts it;
// false when the window has no (valid) menu bar.
bool GetBarLayout(HWND hwnd, BarLayout* out);
// The bar item under a screen point: its index, kOnBarNoItem on the bar but
// on no item, kOffBar off the bar.
constexpr int kOnBarNoItem = -1;
constexpr int kOffBar = -2;
int BarItemAt(HWND hwnd, POINT screen);
// The item's rectangle in screen coordinates.
bool BarItemScreenRect(HWND hwnd, int index, RECT* out);
// Paints the bar now (after the selection changed).
void RepaintMenuBar(HWND hwnd);
// Paints now only the given items of the bar (indexes; -1 and those off
// the bar are skipped), where nothing else of the bar changed.
void RepaintMenuBarItems(HWND hwnd, std::initializer_list<int> items);
void MeasureOwnerDrawnBarItems(HWND hwnd);

}  // namespace pv
