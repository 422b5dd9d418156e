// Small pictures for the toolkit's picture tests (the makers shared with
// the benchmarks are in bitmap_makers.h), and a fixture that fails a test
// which leaves any GDI object behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/win32.h"
#include "tests/support/bitmap_makers.h"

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

// A monochrome icon: its mask bitmap is twice the height (AND over XOR).
inline HICON MakeMonochromeIcon(int width, int height) {
  HBITMAP mask = CreateBitmap(width, height * 2, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, 0};
  HICON h = CreateIconIndirect(&info);
  DeleteObject(mask);
  return h;
}

}  // namespace pvtest
