// The two small modal loops of the non-client area: pressing the close box
// (it closes only when the button is released over it) and dragging a
// window by its caption.
//
// Rule: both run the ordinary pump with the mouse captured; anything that is
// not their mouse input is dispatched as usual, and a WM_QUIT ends them and
// is handed on to the loop outside.
#include "platform/user/pump_internal.h"
#include "platform/user/window_ops.h"

namespace pv {
namespace {

// Runs the pump until the left button is released, the capture is lost or
// the window goes; onMouse gets each mouse move and the release with the
// cursor's screen position. False when the loop was cut short.
template <class OnMouse>
bool RunMouseLoop(HWND hwnd, OnMouse onMouse) {
  SetCapture(hwnd);
  bool released = false;
  MSG m;
  for (;;) {
    const BOOL r = GetMessageA(&m, 0, 0, 0);
    if (r == 0) {
      RepostQuit(m);
      break;
    }
    if (r < 0 || !LookupWindow(hwnd) || GetCapture() != hwnd) break;
    if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
      onMouse(m.pt, m.message == WM_LBUTTONUP);
      if (m.message == WM_LBUTTONUP) {
        released = true;
        break;
      }
      continue;
    }
    if ((m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
        (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST))
      continue;  // other input is swallowed while tracking
    DispatchMessageA(&m);
    if (!LookupWindow(hwnd)) break;
  }
  if (LookupWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
  return released;
}

}  // namespace

void TrackCloseBox(HWND hwnd) {
  bool pressed = true;
  PaintNonClientPressed(hwnd, true);
  bool closeIt = false;
  const bool released = RunMouseLoop(hwnd, [&](POINT pt, bool up) {
    const bool over = NcHitTest(hwnd, pt) == HTCLOSE;
    if (up) {
      closeIt = over;
      return;
    }
    if (over != pressed) {
      pressed = over;
      PaintNonClientPressed(hwnd, pressed);
    }
  });
  if (!LookupWindow(hwnd)) return;
  PaintNonClientPressed(hwnd, false);
  if (released && closeIt) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TrackCaptionDrag(HWND hwnd, POINT start) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return;
  WindowObj* w = LookupWindow(hwnd);
  if (!w || w->parent) return;
  RunMouseLoop(hwnd, [&](POINT pt, bool) {
    const LONG dx = pt.x - start.x, dy = pt.y - start.y;
    RECT now;
    if (!GetWindowRect(hwnd, &now)) return;
    if (now.left == r.left + dx && now.top == r.top + dy) return;
    MoveWindow(hwnd, r.left + dx, r.top + dy, r.right - r.left, r.bottom - r.top, FALSE);
  });
}

}  // namespace pv
