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
  // Only a memory DC can take the new bitmap. Checked before the scratch DC
  // is made: a handle that names nothing now could name that DC once made,
  // and the new bitmap would go with it.
  if (GetObjectType(hDC) != OBJ_MEMDC) return False16;

  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (!screen) return False16;
  HDC source = CreateCompatibleDC(screen);
  if (!source) {
    ReleaseDC(desktop, screen);
    return False16;
  }
  // The picture is taken into the scratch DC before anything changes, so a
  // picture that cannot be read (it lives in another DC) leaves hDC as it
  // was. The DC's own bitmap is taken once the new one has displaced it.
  const bool own = GetCurrentObject(hDC, OBJ_BITMAP) == hBitmap;
  HGDIOBJ kept = own ? 0 : SelectObject(source, hBitmap);
  HBITMAP tiled = (own || kept) ? CreateCompatibleBitmap(screen, Width, Height) : 0;
  ReleaseDC(desktop, screen);
  // A DC that cannot take the new bitmap (not a memory DC, or no DC at all)
  // would leave it owned by nobody: refuse before anything changes.
  HGDIOBJ displaced = tiled ? SelectObject(hDC, tiled) : 0;
  if (displaced && own) kept = SelectObject(source, hBitmap);
  if (!displaced || !kept) {
    if (displaced) SelectObject(hDC, displaced);
    if (tiled) DeleteObject(tiled);
    if (kept) SelectObject(source, kept);
    DeleteDC(source);
    return False16;
  }

  Bool16 result = True16;
  if (Width <= bm.bmWidth && Height <= bm.bmHeight) {
    BitBlt(hDC, 0, 0, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
  } else if (bm.bmWidth > 0 && bm.bmHeight > 0) {
    // Column by column; 64-bit steps so that sides near the 32-bit limit
    // cannot wrap around.
    for (int64_t x = 0; x < Width && result == True16; x += bm.bmWidth)
      for (int64_t y = 0; y < Height; y += bm.bmHeight)
        if (!BitBlt(hDC, int(x), int(y), bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY)) {
          result = False16;
          break;
        }
  }
  SelectObject(source, kept);
  DeleteDC(source);
  // Deleted only now, so that the DC's own picture is read first.
  if (DeleteOld == -1) DeleteObject(displaced);
  return result;
}

}  // namespace modBitmap
