// The popup menu window: a topmost tool window of class "#32768" that paints
// the open level it shows and never takes activation. Input never reaches it
// as messages: the menu loop reads the queue itself.
#include "platform/user/menus/popup_layout.h"
#include "platform/user/menus/menu_loop.h"

namespace pv {
namespace {

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC hdc = BeginPaint(hwnd, &ps);
      const MenuLevel* lvl = LevelOfWindow(hwnd);
      if (hdc && lvl) PaintPopup(hdc, lvl->layout, lvl->selected, ActiveLoop()->owner);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

HWND CreateMenuWindow(POINT at, SIZE size) {
  static const WNDPROC proc = RegisterWindowProc(PopupProc);
  return CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "#32768", "", WS_POPUP, at.x, at.y,
                         size.cx, size.cy, 0, 0, proc);
}

}  // namespace pv
