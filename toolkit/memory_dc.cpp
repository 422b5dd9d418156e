// The scratch surface life cycle: a memory DC compatible with the screen,
// an object selected into it with the displaced one kept, and the release
// that puts the kept object back and deletes the rest.
#include "toolkit/modBitmap.h"

namespace modBitmap {

Bool16 SelectAndSave(HDC hDC, HGDIOBJ hObject, HGDIOBJ& hPrevious) {
  if (hDC == 0 || hObject == 0) return False16;
  // A failed selection stores 0 and still counts as done: the caller's
  // FreeMemoryDC then has nothing to put back.
  hPrevious = SelectObject(hDC, hObject);
  return True16;
}

HDC CreateMemoryDC() {
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  HDC dc = 0;
  if (screen != 0) dc = CreateCompatibleDC(screen);
  ReleaseDC(desktop, screen);
  return dc;
}

Bool16 FreeMemoryDC(HDC& hDC, HGDIOBJ& hSaved) {
  if (hDC == 0) return False16;
  if (hSaved != 0) {
    DeleteObject(SelectObject(hDC, hSaved));
    hSaved = 0;
  }
  if (!DeleteDC(hDC)) return False16;
  hDC = 0;
  return True16;
}

HBITMAP GetSelectedBitmap(HDC hDC) { return HBITMAP(GetCurrentObject(hDC, OBJ_BITMAP)); }

}  // namespace modBitmap
