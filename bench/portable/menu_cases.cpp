// Opening a menu through the platform's API: TrackPopupMenu opens the
// 20-item File popup of text items, which is laid out and painted; the
// loop closes it at its first idle. One iteration is one full open, paint
// and close cycle.
#include "bench/portable/menu_window.h"
#include "bench/portable/runner.h"

namespace {

using pvbench::State;

void BM_TrackPopupMenu_20items(State& state) {
  pvbench::MenuWindow window;
  if (!window.ok()) return state.SkipWithError("no menu window");
  bool ok = true;
  for (auto _ : state) ok &= window.OpenAndClose(100, 100);
  if (!ok) state.SkipWithError("the popup did not open, idle and close");
}
PVBENCH_CASE(BM_TrackPopupMenu_20items);

}  // namespace
