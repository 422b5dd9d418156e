// Opening a menu: a click on the menu bar opens a 20-item popup of text
// items, which is laid out, painted and composed onto the screen, and the
// loop closes again when the (empty) input runs out. One iteration is one
// full open + compose + close cycle through the window manager.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/presenter.h"
#include "platform/user/introspect.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/pump_internal.h"
#include "platform/win32.h"

namespace {

int g_composed = 0;

LRESULT Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_ENTERIDLE) {
    pv::ComposeScreen();  // what the pump shows before it waits
    ++g_composed;
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

void BM_MenuOpen_20items_standard(benchmark::State& state) {
  pv::SetPresenter(nullptr);
  pv::SetVirtualClock(true);
  pv::ResetMessageQueue();
  const HMENU file = CreatePopupMenu();
  for (int i = 0; i < 20; ++i) {
    const std::string text = "&Command number " + std::to_string(i + 1) + "\tCtrl+" +
                             std::string(1, char('A' + i));
    AppendMenuA(file, MF_STRING | (i % 5 == 4 ? MF_CHECKED : 0), UINT(100 + i), text.c_str());
  }
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, file, "&File");
  const HWND hwnd = CreateWindowExA(0, "Bench", "Menu bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                    40, 480, 320, 0, 0, RegisterWindowProc(Proc));
  SetMenu(hwnd, bar);
  UpdateWindow(hwnd);
  const RECT item = pv::MenuBarItems(hwnd).at(0).rect;
  const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  g_composed = 0;
  for (auto _ : state) {
    pv::TrackMenuBarMouse(hwnd, at);
    benchmark::ClobberMemory();
  }
  if (g_composed != int(state.iterations())) state.SkipWithError("the popup was not composed");
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_MenuOpen_20items_standard)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
