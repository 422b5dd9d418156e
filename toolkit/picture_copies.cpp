// Picture handle copies: a copy of a bitmap, icon, cursor or enhanced
// metafile at its own or a given size, and a bitmap tiled into a DC.
#include <cstring>

#include "toolkit/modBitmap.h"

namespace modBitmap {

namespace {

constexpr Int32 kImageBitmap = 0;
constexpr Int32 kImageIcon = 1;
constexpr Int32 kImageCursor = 2;
constexpr Int32 kImageEnhMetaFile = 3;

// The image's own width and height by its kind; false when they cannot be
// read. Kinds without a size leave both as they are.
bool ImageSize(HANDLE image, Int32 type, Int32& width, Int32& height) {
  switch (type) {
    case kImageBitmap: {
      BITMAP bm{};
      if (GetObjectA(image, sizeof bm, &bm) == 0) return false;
      width = bm.bmWidth;
      height = bm.bmHeight;
      return true;
    }
    case kImageIcon:
    case kImageCursor: {
      HBITMAP mask = 0, color = 0;
      if (GetIconBitmaps(HICON(image), mask, color) != True16) return false;
      BITMAP bm{};
      const bool read = GetObjectA(color, sizeof bm, &bm) != 0;
      DeleteObject(mask);
      DeleteObject(color);
      if (!read) return false;
      width = bm.bmWidth;
      height = bm.bmHeight;
      return true;
    }
    case kImageEnhMetaFile: {
      ENHMETAHEADER header;
      std::memset(&header, 0, sizeof header);
      header.iType = EMR_HEADER;
      header.nSize = sizeof header;
      header.dSignature = ENHMETA_SIGNATURE;
      header.nVersion = 0x10000;
      if (GetEnhMetaFileHeader(HENHMETAFILE(image), sizeof header, &header) == 0) return false;
      // The bounds' right and bottom edges themselves, not their distances
      // from the left and top.
      width = header.rclBounds.right;
      height = header.rclBounds.bottom;
      return true;
    }
    default: return true;
  }
}

}  // namespace

Bool16 CopyPictureHandle(HANDLE hImage, HANDLE& hCopy, Int32 ImageType, Int32 Width, Int32 Height,
                         Bool16 Monochrome) {
  hCopy = 0;
  if (hImage == 0) return False16;
  if ((Width == 0 || Height == 0) && !ImageSize(hImage, ImageType, Width, Height)) return False16;
  const UINT flags = Monochrome == True16 ? LR_MONOCHROME : LR_DEFAULTCOLOR;
  hCopy = CopyImage(hImage, UINT(ImageType), Width, Height, flags);
  return ToBool16(hCopy != 0);
}

Bool16 TileBitmapIntoDC(HBITMAP hBitmap, HDC hDC, Int32 Width, Int32 Height, Int32 DeleteOld) {
  if (hBitmap == 0 || hDC == 0 || Width == 0 || Height == 0) return False16;
  BITMAP bm{};
  if (GetObjectA(hBitmap, sizeof bm, &bm) == 0) return False16;

  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return False16;
  HDC source = CreateCompatibleDC(screen);
  if (!source) {
    ReleaseDC(desktop, screen);
    return False16;
  }
  HBITMAP tiled = CreateCompatibleBitmap(screen, Width, Height);
  ReleaseDC(desktop, screen);
  if (!tiled) {
    DeleteDC(source);
    return False16;
  }

  // A DC that cannot take the new bitmap (not a memory DC, or no DC at all)
  // would leave it owned by nobody: refuse before anything changes.
  HGDIOBJ displaced = SelectObject(hDC, tiled);
  if (!displaced) {
    DeleteObject(tiled);
    DeleteDC(source);
    return False16;
  }
  if (DeleteOld == -1) DeleteObject(displaced);

  // A picture that cannot be selected (it lives in another DC, or it was
  // the bitmap just deleted) has nothing to copy from.
  HGDIOBJ kept = SelectObject(source, hBitmap);
  Bool16 result = ToBool16(kept != 0);
  if (kept && Width <= bm.bmWidth && Height <= bm.bmHeight) {
    BitBlt(hDC, 0, 0, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
  } else if (kept && bm.bmWidth > 0 && bm.bmHeight > 0) {
    // Column by column; 64-bit steps so that sides near the 32-bit limit
    // cannot wrap around.
    for (int64_t x = 0; x < Width && result == True16; x += bm.bmWidth)
      for (int64_t y = 0; y < Height; y += bm.bmHeight)
        if (!BitBlt(hDC, int(x), int(y), bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY)) {
          result = False16;
          break;
        }
  }
  if (kept) SelectObject(source, kept);
  DeleteDC(source);
  return result;
}

}  // namespace modBitmap
