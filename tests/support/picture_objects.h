// Picture objects around bitmaps and icons, as the tests, the benchmarks and
// the fuzz targets make them (with the bitmap and icon makers). No test
// framework, so every one of those programs can include it.
#pragma once

#include <memory>

#include "platform/ole/picture.h"
#include "platform/win32.h"
#include "tests/support/bitmap_makers.h"

namespace pvtest {

// A picture object of a bitmap (PICTYPE_BITMAP) or an icon (PICTYPE_ICON)
// that owns the handle: the handle goes when the last copy of the picture
// does. Empty, the handle still the caller's, when the picture cannot be
// made.
inline std::shared_ptr<Picture> OwnedPicture(UINT type, HANDLE handle) {
  PICTDESC d{};
  d.cbSizeofstruct = 16;
  d.picType = type;
  if (type == PICTYPE_BITMAP)
    d.bmp.hbitmap = handle;
  else
    d.icon.hicon = handle;
  std::shared_ptr<Picture> p;
  OleCreatePictureIndirect(&d, IID_IPicture, TRUE, &p);
  return p;
}

}  // namespace pvtest
