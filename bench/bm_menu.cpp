// Opening a menu: a click on the menu bar opens a 20-item popup of text
// items, which is laid out and painted and its changes to the screen taken, and
// the loop closes again when the (empty) input runs out. One iteration is
// one full open + show + close cycle through the window manager. And moving
// the highlight in the open popup: one iteration repaints the two items and
// takes the screen's changes, as between two pointer moves.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/user/menus/menu_loop.h"

namespace {

void BM_MenuOpen_20items_standard(benchmark::State& state) {
  bench::PrepareMenuPump();
  const HWND hwnd = bench::MakeMenuWindow("Menu bench", 320);
  bench::OpenAndCloseFileMenu(state, hwnd);
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_MenuOpen_20items_standard)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same on a desktop at scale 3: nine times the popup's pixels, but the
// cost follows the popup, not the screen (nine times larger as well).
void BM_MenuOpen_20items_standard_scale3(benchmark::State& state) {
  const bench::DesktopScaleScope scale(3);
  BM_MenuOpen_20items_standard(state);
}
BENCHMARK(BM_MenuOpen_20items_standard_scale3)->Unit(benchmark::kMicrosecond)->UseRealTime();

benchmark::State* g_highlightState = nullptr;

// At the first idle of the loop (the popup is open and shows) the
// measured moves run: the highlight steps down the popup, one item a move.
LRESULT HighlightProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_ENTERIDLE && g_highlightState) {
    benchmark::State& state = *g_highlightState;
    g_highlightState = nullptr;
    pv::MenuLoop* loop = pv::ActiveLoop();
    if (!loop || loop->levels.empty()) {
      state.SkipWithError("the popup did not open");
      for (auto _ : state) {
      }
      return 0;
    }
    bench::TakeScreenChanges();
    int item = 0;
    for (auto _ : state) {
      item = (item + 1) % bench::kMenuItems;
      pv::SelectItem(*loop, 0, item, true);
      bench::TakeScreenChanges();
      benchmark::ClobberMemory();
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

void BM_PopupHighlightMove_20items_standard(benchmark::State& state) {
  bench::PrepareMenuPump();
  const HWND hwnd = bench::MakeMenuWindow("Menu bench", 320);
  SetWindowLongA(hwnd, GWL_WNDPROC, LONG(RegisterWindowProc(HighlightProc)));
  const RECT item = pv::MenuBarItems(hwnd).at(0).rect;
  g_highlightState = &state;
  pv::TrackMenuBarMouse(hwnd, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  if (g_highlightState) state.SkipWithError("the menu loop never idled");
  g_highlightState = nullptr;
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_PopupHighlightMove_20items_standard)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
