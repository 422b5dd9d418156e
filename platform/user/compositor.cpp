// Composition of the screen: the desktop colour, then every visible
// top-level window's backing surface from the bottom of the z-order up
// (topmost windows, menu popups among them, last). Also the list of visible
// windows that the headless dump reports.
//
// Rule: composition only copies pixels; it never paints a window, so what
// shows is what the windows last drew.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/presenter.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster.h"
#include "platform/user/introspect.h"
#include "platform/user/window_ops.h"

namespace pv {

Surface& ComposeScreen() {
  Surface& screen = ScreenSurface();
  if (screen.empty()) return screen;
  const int sw = screen.width(), sh = screen.height();
  const RECT all{0, 0, sw, sh};
  FillSolid(screen, all, all, GetSysColor(COLOR_DESKTOP));  // the vectorised fill

  for (HWND h : TopLevelZOrder()) {
    WindowObj* w = LookupWindow(h);
    if (!w || !w->visible || w->backing.empty()) continue;
    const Surface& b = w->backing;
    // The part of the window that has pixels and lies on the screen.
    const LONG left = std::max<LONG>(w->rect.left, 0);
    const LONG top = std::max<LONG>(w->rect.top, 0);
    const LONG right = std::min<LONG>({w->rect.right, w->rect.left + b.width(), sw});
    const LONG bottom = std::min<LONG>({w->rect.bottom, w->rect.top + b.height(), sh});
    if (left >= right || top >= bottom) continue;
    const size_t bytes = size_t(right - left) * 4;
    for (LONG y = top; y < bottom; ++y)
      std::memcpy(screen.row32(int(y)) + left,
                  b.row32(int(y - w->rect.top)) + (left - w->rect.left), bytes);
  }
  return screen;
}

std::vector<WindowInfo> VisibleWindows() {
  std::vector<WindowInfo> out;
  const HWND active = GetActiveWindow();
  for (HWND h : TopLevelZOrder()) {
    WindowObj* w = LookupWindow(h);
    if (!w || !w->visible) continue;
    WindowInfo info{h, w->className, w->title, w->rect, h == active, {0, 0, 0, 0}, ChildWindows(h)};
    ClientRectOnScreen(h, &info.client);
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace pv
