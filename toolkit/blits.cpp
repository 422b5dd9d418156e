// Blits of a bitmap: the plain copy at the bitmap's own size, and the
// general copy from a DC or a bitmap, stretched or not, with any raster
// operation.
#include "toolkit/modBitmap.h"

namespace modBitmap {

Bool16 BlitBitmap(HDC hDestDC, HBITMAP hBitmap, Int32 X, Int32 Y, Int32 SrcX, Int32 SrcY,
                  DWORD Rop) {
  if (hDestDC == 0 || hBitmap == 0) return False16;
  BITMAP bm{};
  if (GetObjectA(hBitmap, sizeof bm, &bm) == 0) return False16;
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return False16;

  Bool16 result = False16;
  HDC scratch = CreateCompatibleDC(screen);
  // A bitmap that lives in another DC cannot be selected; the blit would
  // copy the scratch DC's first 1x1 bitmap instead.
  HGDIOBJ kept = scratch ? SelectObject(scratch, hBitmap) : 0;
  if (kept)
    result = ToBool16(BitBlt(hDestDC, X, Y, bm.bmWidth, bm.bmHeight, scratch, SrcX, SrcY, Rop) != 0);

  ReleaseDC(desktop, screen);
  if (kept) SelectObject(scratch, kept);
  if (scratch) DeleteDC(scratch);
  return result;
}

Bool16 BlitBitmapEx(HDC hDestDC, HDC hSrcDC, HBITMAP hSrcBitmap, Int32 DestX, Int32 DestY,
                    Int32 SrcX, Int32 SrcY, Int32 SrcHeight, Int32 SrcWidth, DWORD Rop,
                    Bool16 Stretch, Int32 DestHeight, Int32 DestWidth, Bool16 Refresh, HWND hWnd) {
  if (hDestDC == 0) return False16;
  if (hSrcDC == 0 && hSrcBitmap == 0) return False16;

  HDC source = hSrcDC;
  HDC scratch = 0;
  HGDIOBJ kept = 0;
  if (hSrcDC == 0) {
    // A memory DC compatible with the screen; no screen DC is needed for it.
    scratch = CreateCompatibleDC(0);
    if (!scratch) return False16;
    kept = SelectObject(scratch, hSrcBitmap);
    if (!kept) {  // the bitmap lives in another DC, or names none
      DeleteDC(scratch);
      return False16;
    }
    source = scratch;
  } else if (hSrcBitmap == 0) {
    hSrcBitmap = GetSelectedBitmap(hSrcDC);
    if (hSrcBitmap == 0) return False16;
  }

  Bool16 result = False16;
  BITMAP bm{};
  const bool sized = (SrcHeight != 0 && SrcWidth != 0) || GetObjectA(hSrcBitmap, sizeof bm, &bm) != 0;
  if (sized) {
    if (SrcHeight == 0) SrcHeight = bm.bmHeight;
    if (SrcWidth == 0) SrcWidth = bm.bmWidth;
    const bool stretch = Stretch == True16 &&
                         !(DestHeight == SrcHeight && DestWidth == SrcWidth) &&
                         DestHeight != 0 && DestWidth != 0;
    const BOOL done = stretch ? StretchBlt(hDestDC, DestX, DestY, DestWidth, DestHeight, source,
                                           SrcX, SrcY, SrcWidth, SrcHeight, Rop)
                              : BitBlt(hDestDC, DestX, DestY, SrcWidth, SrcHeight, source, SrcX,
                                       SrcY, Rop);
    result = ToBool16(done != 0);
    if (result == True16 && Refresh == True16 && hWnd != 0) InvalidateWindow(hWnd);
  }

  if (scratch) {
    SelectObject(scratch, kept);
    DeleteDC(scratch);
  }
  return result;
}

}  // namespace modBitmap
