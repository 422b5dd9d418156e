// Grey drawing of icons and cursors: a greyed copy of the colour bitmap
// made into a new icon or cursor, drawn, and destroyed again.
#include "toolkit/modBitmap.h"

namespace modBitmap {

namespace {

Bool16 DrawGreyImage(HDC hDC, HICON hImage, Int32 X, Int32 Y, Int32 Height, Int32 Width,
                     bool cursor) {
  if (hDC == 0 || hImage == 0) return False16;
  // Copies of the image's bitmaps: the caller's image is never changed.
  HBITMAP mask = 0, color = 0;
  if (GetIconBitmaps(hImage, mask, color) != True16) return False16;

  Bool16 result = False16;
  HICON grey = 0;
  HDC scratch = CreateMemoryDC();
  // A monochrome image has no colour bitmap, so the grey step refuses it.
  if (scratch && DrawBitmapGrey(scratch, color, 0, 0, 0, 0, True16) == True16) {
    grey = cursor ? CreateCursorFromBitmaps(mask, color, 0, 0) : CreateIconFromBitmaps(mask, color);
    if (grey) result = ToBool16(DrawIconEx(hDC, X, Y, grey, Width, Height, 0, 0, DI_NORMAL) != 0);
  }

  if (grey) cursor ? DestroyCursor(grey) : DestroyIcon(grey);
  if (scratch) DeleteDC(scratch);
  DeleteObject(mask);
  if (color) DeleteObject(color);
  return result;
}

}  // namespace

Bool16 DrawIconGrey(HDC hDC, HICON hIcon, Int32 X, Int32 Y, Int32 Height, Int32 Width) {
  return DrawGreyImage(hDC, hIcon, X, Y, Height, Width, false);
}

Bool16 DrawCursorGrey(HDC hDC, HCURSOR hCursor, Int32 X, Int32 Y, Int32 Height, Int32 Width) {
  // The drawn cursor has its hot spot at (0, 0) whatever the given one's.
  return DrawGreyImage(hDC, hCursor, X, Y, Height, Width, true);
}

}  // namespace modBitmap
