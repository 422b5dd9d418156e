// A memory DC with a colour (or monochrome) bitmap selected, to paint into
// and read back pixel by pixel; frees both on destruction.
#pragma once

#include "platform/diagnostics.h"
#include "platform/win32.h"

namespace pvtest {

class MemorySurface {
 public:
  MemorySurface(int width, int height, bool mono = false);
  ~MemorySurface();
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bmp_; }
  COLORREF at(int x, int y) const { return pv::BitmapPixel(bmp_, x, y); }
  void Fill(COLORREF color);

 private:
  HDC dc_ = 0;
  HBITMAP bmp_ = 0;
  HGDIOBJ old_ = 0;
};

}  // namespace pvtest
