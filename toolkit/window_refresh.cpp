// Asking a window to repaint itself.
#include "toolkit/modBitmap.h"

namespace modBitmap {

VBBool InvalidateWindow(HWND hWnd) {
  // 0 is passed on as it is: the platform takes it as the desktop.
  return ToVB(RedrawWindow(hWnd, nullptr, 0, RDW_INVALIDATE) != 0);
}

}  // namespace modBitmap
