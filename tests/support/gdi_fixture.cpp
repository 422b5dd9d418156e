#include "tests/support/gdi_fixture.h"

namespace pvtest {

MemorySurface::MemorySurface(int width, int height, bool mono) {
  HDC screen = GetDC(0);
  dc_ = CreateCompatibleDC(screen);
  bmp_ = mono ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(0, screen);
  old_ = SelectObject(dc_, bmp_);
}

MemorySurface::~MemorySurface() {
  SelectObject(dc_, old_);
  DeleteObject(bmp_);
  DeleteDC(dc_);
}

void MemorySurface::Fill(COLORREF color) {
  for (int y = 0;; ++y) {
    if (pv::BitmapPixel(bmp_, 0, y) == CLR_INVALID) break;
    for (int x = 0; pv::SetBitmapPixel(bmp_, x, y, color); ++x) {
    }
  }
}

}  // namespace pvtest
