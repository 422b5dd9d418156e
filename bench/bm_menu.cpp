// Opening a menu: a click on the menu bar opens a 20-item popup of text
// items, which is laid out, painted and composed onto the screen, and the
// loop closes again when the (empty) input runs out. One iteration is one
// full open + compose + close cycle through the window manager.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

namespace {

void BM_MenuOpen_20items_standard(benchmark::State& state) {
  bench::PrepareMenuPump();
  const HWND hwnd = bench::MakeMenuWindow("Menu bench", 320);
  bench::OpenAndCloseFileMenu(state, hwnd);
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_MenuOpen_20items_standard)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
