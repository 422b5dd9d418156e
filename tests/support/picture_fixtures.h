// Small pictures for the toolkit's picture tests, and a fixture that fails
// a test which leaves any GDI object behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/win32.h"

namespace pvtest {

// Every test of a suite built on it must leave the live GDI object count
// as it found it.
class NoLeaks : public ::testing::Test {
 protected:
  void SetUp() override { gdiBefore_ = pv::LiveGdiObjects(); }
  void TearDown() override { EXPECT_EQ(pv::LiveGdiObjects(), gdiBefore_) << "GDI objects leaked"; }

 private:
  int gdiBefore_ = 0;
};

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

// The bitmap's pixel bytes as GetBitmapBits reports them.
inline std::vector<uint8_t> Bits(HBITMAP bmp) {
  BITMAP bm{};
  GetObjectA(bmp, sizeof bm, &bm);
  std::vector<uint8_t> bytes(size_t(bm.bmWidthBytes) * size_t(bm.bmHeight));
  GetBitmapBits(bmp, LONG(bytes.size()), bytes.data());
  return bytes;
}

inline BITMAP BitmapRecord(HANDLE bmp) {
  BITMAP bm{};
  GetObjectA(bmp, sizeof bm, &bm);
  return bm;
}

// A colour icon (or cursor) of one colour with an all-opaque mask.
inline HICON MakeIcon(int width, int height, COLORREF color, bool icon = true) {
  HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);  // all 0: opaque
  HBITMAP image = MakeSolidBitmap(width, height, color);
  const ICONINFO info{icon ? TRUE : FALSE, 0, 0, mask, image};
  HICON h = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(image);
  return h;
}

// A monochrome icon: its mask bitmap is twice the height (AND over XOR).
inline HICON MakeMonochromeIcon(int width, int height) {
  HBITMAP mask = CreateBitmap(width, height * 2, 1, 1, nullptr);
  const ICONINFO info{TRUE, 0, 0, mask, 0};
  HICON h = CreateIconIndirect(&info);
  DeleteObject(mask);
  return h;
}

}  // namespace pvtest
