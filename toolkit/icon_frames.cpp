// Plain icon drawing and the passage between icons and their two bitmaps.
#include "toolkit/modBitmap.h"

namespace modBitmap {

Bool16 DrawIconFrame(HDC hDC, HICON hIcon, Int32 X, Int32 Y, Int32 Height, Int32 Width,
                     Int32 AniStep) {
  // A width or height of 0 draws at the icon's own size; a negative one
  // names no size and is refused here (platforms differ on it).
  if (hDC == 0 || hIcon == 0 || Height < 0 || Width < 0) return False16;
  return ToBool16(DrawIconEx(hDC, X, Y, hIcon, Width, Height, UINT(AniStep), 0, DI_NORMAL) != 0);
}

Bool16 DrawIconAt(HDC hDC, HICON hIcon, Int32 X, Int32 Y, Int32 Height, Int32 Width) {
  return DrawIconFrame(hDC, hIcon, X, Y, Height, Width, 0);
}

Bool16 GetIconBitmaps(HICON hIcon, HBITMAP& hMask, HBITMAP& hColor) {
  ICONINFO info{};
  if (!GetIconInfo(hIcon, &info)) return False16;
  hMask = info.hbmMask;
  hColor = info.hbmColor;
  return True16;
}

namespace {
HICON FromBitmaps(BOOL isIcon, HBITMAP hMask, HBITMAP hColor, Int32 xHotspot, Int32 yHotspot) {
  // A monochrome icon's bitmaps (no colour bitmap) are not taken, nor are
  // handles that name no bitmap (not every platform checks them).
  if (hMask == 0 || hColor == 0) return 0;
  if (GetObjectType(hMask) != OBJ_BITMAP || GetObjectType(hColor) != OBJ_BITMAP) return 0;
  ICONINFO info{isIcon, DWORD(xHotspot), DWORD(yHotspot), hMask, hColor};
  return CreateIconIndirect(&info);
}
}  // namespace

HICON CreateIconFromBitmaps(HBITMAP hMask, HBITMAP hColor) {
  return FromBitmaps(TRUE, hMask, hColor, 0, 0);
}

HCURSOR CreateCursorFromBitmaps(HBITMAP hMask, HBITMAP hColor, Int32 XHotspot, Int32 YHotspot) {
  return FromBitmaps(FALSE, hMask, hColor, XHotspot, YHotspot);
}

}  // namespace modBitmap
