// Bitmaps and icons drawn from code, as the tests, the benchmarks and the
// fuzz targets make them. Plain platform calls, no test framework, so every
// one of those programs can include it.
#pragma once

#include <functional>

#include "platform/diagnostics.h"
#include "platform/win32.h"

namespace pvtest {

// A 32-bit colour bitmap whose pixel (x, y) is paint(x, y).
inline HBITMAP MakeBitmap(int width, int height, const std::function<COLORREF(int, int)>& paint) {
  HBITMAP bmp = CreateBitmap(width, height, 1, 32, nullptr);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pv::SetBitmapPixel(bmp, x, y, paint(x, y));
  return bmp;
}
inline HBITMAP MakeSolidBitmap(int width, int height, COLORREF color) {
  return MakeBitmap(width, height, [color](int, int) { return color; });
}

// A colour icon (or cursor) of one colour with an all-opaque mask.
inline HICON MakeIcon(int width, int height, COLORREF color, bool icon = true) {
  HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);  // all 0: opaque
  HBITMAP image = MakeSolidBitmap(width, height, color);
  ICONINFO info{icon ? TRUE : FALSE, 0, 0, mask, image};
  HICON h = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(image);
  return h;
}

}  // namespace pvtest
