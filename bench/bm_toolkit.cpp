// Speed of the toolkit's picture drawing as the engine calls it for one
// 16x16 menu picture: transparent (all scratch DCs, bitmaps and the whole
// blit sequence on every call) and grey (on a private copy).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <vector>

#include "toolkit/modBitmap.h"

namespace {

constexpr COLORREF kMagenta = 0xFF00FF;

// A 16x16 picture on a magenta background, as menu pictures are drawn.
HBITMAP MakePicture() {
  HDC screen = GetDC(0);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(0, screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40;
      SetPixel(dc, x, y, inside ? RGB(BYTE(x * 16), BYTE(y * 16), 0x80) : kMagenta);
    }
  SelectObject(dc, old);
  DeleteDC(dc);
  return bmp;
}

// A colour memory DC for the picture to land on.
struct Destination {
  HDC dc = 0;
  HBITMAP bmp = 0;
  HGDIOBJ old = 0;
  Destination() {
    HDC screen = GetDC(0);
    dc = CreateCompatibleDC(screen);
    bmp = CreateCompatibleBitmap(screen, 64, 64);
    ReleaseDC(0, screen);
    old = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, 64, 64, WHITENESS);
  }
  ~Destination() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

void BM_DrawBitmapTransparent_16x16(benchmark::State& state) {
  HBITMAP picture = MakePicture();
  Destination dest;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        modBitmap::DrawBitmapTransparent(dest.dc, picture, kMagenta, 8, 8, 0, 0, 0));
  }
  DeleteObject(picture);
}
BENCHMARK(BM_DrawBitmapTransparent_16x16);

void BM_DrawBitmapGrey_16x16(benchmark::State& state) {
  HBITMAP picture = MakePicture();
  Destination dest;
  for (auto _ : state) {
    benchmark::DoNotOptimize(modBitmap::DrawBitmapGrey(dest.dc, picture, 8, 8, 0, 0, False16));
  }
  DeleteObject(picture);
}
BENCHMARK(BM_DrawBitmapGrey_16x16);

// The reference of the transparent drawing, measured in the same program
// so that the two share the machine's load: pixman laying a 16x16 picture
// over a 1024-wide surface through a 1-bit mask (as bm_raster's
// BM_pixman_over_a1_16x16).
void BM_ref_pixman_over_a1_16x16(benchmark::State& state) {
  constexpr int kW = 1024, kH = 768;
  std::vector<uint32_t> dstBits(size_t(kW) * kH, 0xFF336699u);
  std::vector<uint32_t> srcBits(16 * 16, 0xFF00FF00u);
  std::vector<uint32_t> maskBits(16, 0x0F0FF0F0u);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, dstBits.data(), kW * 4);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16, 16, srcBits.data(), 16 * 4);
  pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a1, 16, 16, maskBits.data(), 4);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 100, 100, 16, 16);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(dst);
  pixman_image_unref(src);
  pixman_image_unref(mask);
}
BENCHMARK(BM_ref_pixman_over_a1_16x16);

}  // namespace

BENCHMARK_MAIN();
