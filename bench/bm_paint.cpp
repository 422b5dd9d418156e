// Painting a popup of 20 items: opened by a click on the menu bar, laid out
// (WM_MEASUREITEM for owner-drawn items), painted (WM_DRAWITEM) and its changes
// to the screen taken, then closed when the (empty) input runs out. The same
// popup is measured twice: with an engine attached in its default style,
// every item owner-drawn with a picture, and with the window manager's own
// text items, the reference the owner-drawn popup is held against.
#include <benchmark/benchmark.h>

#include "bench/engine_popup.h"

namespace {

// The engine's popup on the current desktop; with scaleWithSystem its
// pictures, glyphs and edges follow the desktop's scale.
void PaintEnginePopup(benchmark::State& state, bool scaleWithSystem,
                      bench::Pictures pictures = bench::Pictures::Mixed) {
  bench::PrepareMenuPump();
  const bench::EnginePopup popup("Paint bench", scaleWithSystem, pictures);
  if (popup.Ready(state)) bench::OpenAndCloseFileMenu(state, popup.hwnd());
}

void BM_PaintPopup_20items_msOutlinePicture(benchmark::State& state) { PaintEnginePopup(state, false); }
BENCHMARK(BM_PaintPopup_20items_msOutlinePicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

// At scale 2 with ScaleWithSystem: four times the pixels, pictures enlarged.
void BM_PaintPopup_20items_msOutlinePicture_scale2(benchmark::State& state) {
  const bench::DesktopScaleScope scale(2);
  PaintEnginePopup(state, true);
}
BENCHMARK(BM_PaintPopup_20items_msOutlinePicture_scale2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Icons with a soft alpha edge against the same figure with a 1-bit mask.
void BM_PaintPopup_20items_maskedIcons(benchmark::State& state) {
  PaintEnginePopup(state, false, bench::Pictures::MaskedIcons);
}
BENCHMARK(BM_PaintPopup_20items_maskedIcons)->Unit(benchmark::kMicrosecond)->UseRealTime();
void BM_PaintPopup_20items_alphaIcons(benchmark::State& state) {
  PaintEnginePopup(state, false, bench::Pictures::AlphaIcons);
}
BENCHMARK(BM_PaintPopup_20items_alphaIcons)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PaintPopup_20items_standard_text(benchmark::State& state) {
  bench::PrepareMenuPump();
  const HWND hwnd = bench::MakeMenuWindow("Paint bench", 420);
  bench::OpenAndCloseFileMenu(state, hwnd);
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_PaintPopup_20items_standard_text)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
