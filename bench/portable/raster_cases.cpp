// Raster operations through the platform's API: whole-screen copies and
// the ternary operation 0xB8, and the 16x16 steps of drawing a picture
// transparently (a plain copy, the mask pair, colour to monochrome), each
// into a 1024-wide surface.
#include "bench/portable/canvas.h"
#include "bench/portable/runner.h"

namespace {

using pvbench::Canvas;
using pvbench::State;

constexpr int kW = 1024, kH = 768;
constexpr DWORD kRopB8 = 0x00B8074A;  // the destination where the source is 1, the pattern where it is 0

void BM_BitBlt_SRCCOPY_screen(State& state) {
  Canvas src(kW, kH), dst(kW, kH);
  if (!src.ok() || !dst.ok()) return state.SkipWithError("no surface");
  for (auto _ : state) pvbench::DoNotOptimize(BitBlt(dst.dc(), 0, 0, kW, kH, src.dc(), 0, 0, SRCCOPY));
}
PVBENCH_CASE(BM_BitBlt_SRCCOPY_screen);

void BM_BitBlt_ROP_B8_screen(State& state) {
  Canvas src(kW, kH), dst(kW, kH);
  if (!src.ok() || !dst.ok()) return state.SkipWithError("no surface");
  const HBRUSH brush = CreateSolidBrush(0x00808000);
  const HGDIOBJ old = SelectObject(dst.dc(), brush);
  for (auto _ : state) pvbench::DoNotOptimize(BitBlt(dst.dc(), 0, 0, kW, kH, src.dc(), 0, 0, kRopB8));
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}
PVBENCH_CASE(BM_BitBlt_ROP_B8_screen);

void BM_BitBlt_SRCCOPY_16x16(State& state) {
  Canvas src(16, 16), dst(kW, kH);
  for (auto _ : state) pvbench::DoNotOptimize(BitBlt(dst.dc(), 100, 100, 16, 16, src.dc(), 0, 0, SRCCOPY));
}
PVBENCH_CASE(BM_BitBlt_SRCCOPY_16x16);

// A checker mask: the picture where it is black.
void PaintMask(HDC dc) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) SetPixel(dc, x, y, (x ^ y) & 4 ? 0xFFFFFF : 0);
}

// AND the monochrome mask in (through black text, white background), then
// OR the picture, black where transparent, over it.
void BM_BitBlt_MaskPair_16x16(State& state) {
  Canvas mask(16, 16, true), image(16, 16), dst(kW, kH);
  PaintMask(mask.dc());
  SetTextColor(dst.dc(), 0x000000);
  SetBkColor(dst.dc(), 0xFFFFFF);
  for (auto _ : state) {
    BitBlt(dst.dc(), 100, 100, 16, 16, mask.dc(), 0, 0, SRCAND);
    BitBlt(dst.dc(), 100, 100, 16, 16, image.dc(), 0, 0, SRCPAINT);
    pvbench::ClobberMemory();
  }
}
PVBENCH_CASE(BM_BitBlt_MaskPair_16x16);

// A colour picture to its monochrome mask: white where the source's
// background colour is.
void BM_BitBlt_ColourToMono_16x16(State& state) {
  Canvas picture(16, 16), mask(16, 16, true);
  SetBkColor(picture.dc(), 0x336699);
  for (auto _ : state) pvbench::DoNotOptimize(BitBlt(mask.dc(), 0, 0, 16, 16, picture.dc(), 0, 0, SRCCOPY));
}
PVBENCH_CASE(BM_BitBlt_ColourToMono_16x16);

// Making and freeing the scratch objects of one transparent drawing: a
// memory DC with a 16x16 colour bitmap, selected in and out.
void BM_ScratchDCAndBitmap_16x16(State& state) {
  const HDC screen = GetDC(HWND{});
  for (auto _ : state) {
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bmp = CreateCompatibleBitmap(screen, 16, 16);
    const HGDIOBJ old = SelectObject(dc, bmp);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  ReleaseDC(HWND{}, screen);
}
PVBENCH_CASE(BM_ScratchDCAndBitmap_16x16);

}  // namespace
