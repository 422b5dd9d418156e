// Speed of menu text: a 20-character caption in the menu font drawn onto a
// 32-bpp memory bitmap with every glyph already cached, as the engine draws
// each caption of a popup; and the same caption measured.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/win32.h"

namespace {

constexpr char kCaption[] = "Open Recent Files...";
static_assert(sizeof kCaption - 1 == 20);

// A colour memory DC holding the menu font, transparent background, as the
// engine's item drawing sets it up.
struct MenuTextDC {
  HDC dc = 0;
  HBITMAP bmp = 0;
  HFONT font = 0;
  HGDIOBJ oldBmp = 0, oldFont = 0;
  MenuTextDC() {
    HDC screen = GetDC(0);
    dc = CreateCompatibleDC(screen);
    bmp = CreateCompatibleBitmap(screen, 200, 20);
    ReleaseDC(0, screen);
    oldBmp = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, 200, 20, WHITENESS);
    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0);
    font = CreateFontIndirectA(&ncm.lfMenuFont);
    oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x000000);
    TextOutA(dc, 22, 2, kCaption, 20);  // warm the glyph cache
  }
  ~MenuTextDC() {
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBmp);
    DeleteObject(font);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

void BM_TextOutA_caption(benchmark::State& state) {
  MenuTextDC t;
  for (auto _ : state) benchmark::DoNotOptimize(TextOutA(t.dc, 22, 2, kCaption, 20));
}
BENCHMARK(BM_TextOutA_caption);

void BM_GetTextExtentPoint32A_caption(benchmark::State& state) {
  MenuTextDC t;
  SIZE size{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetTextExtentPoint32A(t.dc, kCaption, 20, &size));
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(BM_GetTextExtentPoint32A_caption);

}  // namespace

BENCHMARK_MAIN();
