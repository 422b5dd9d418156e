// Asking a window to repaint itself.
#include "toolkit/modBitmap.h"

namespace modBitmap {

Bool16 InvalidateWindow(HWND hWnd) {
  // 0 is passed on as it is: the platform takes it as the desktop.
  return ToBool16(RedrawWindow(hWnd, nullptr, 0, RDW_INVALIDATE) != 0);
}

}  // namespace modBitmap
