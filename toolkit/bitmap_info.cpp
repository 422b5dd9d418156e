// A bitmap's geometry as the toolkit reports it.
#include <cstdint>

#include "toolkit/modBitmap.h"

namespace modBitmap {

Bool16 GetBitmapInfo(HBITMAP hBitmap, Int32& Height, Int32& Width, Int16& BitsPixel,
                     double& ImageSize) {
  Height = 0;
  Width = 0;
  BitsPixel = 0;
  ImageSize = 0;
  if (hBitmap == 0) return False16;
  // Only a whole BITMAP record counts: another kind of object (a brush, a
  // pen) would fill the buffer with a record of its own.
  BITMAP bm{};
  if (GetObjectA(hBitmap, sizeof bm, &bm) != int(sizeof bm)) return False16;
  // Bytes at 24 bits per pixel with rows padded to 4 bytes, whatever the
  // bitmap's own depth. The size is a 32-bit value; one that would not fit
  // counts as a failed read.
  const int64_t size = ((int64_t(bm.bmWidth) * 3 + 3) & ~int64_t(3)) * bm.bmHeight;
  if (size > INT32_MAX || size < 0) return False16;
  BitsPixel = Int16(bm.bmBitsPixel);
  Height = bm.bmHeight;
  Width = bm.bmWidth;
  ImageSize = double(size);
  return True16;
}

}  // namespace modBitmap
