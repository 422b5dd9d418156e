// The demo in process, without a display: its start (the main window's
// pictures read from the resources, the form built, the engine made,
// loaded with the icon set and attached, the window shown, painted and the
// screen's changes taken once), and Alt+F on the running demo (the File popup
// measured, every item drawn by the engine with its icon in the
// outline-picture style, the screen's changes taken, the loop closed again when
// the empty input runs out).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "demo/frmPictavo.h"
#include "engine/cPictavo.h"
#include "engine/modPictavo.h"
#include "forms/form.h"

namespace {

void PrepareDemo() {
  bench::PrepareMenuPump();
  forms::SetEndWithLastForm(false);
}

void BM_DemoStartup_headless(benchmark::State& state) {
  PrepareDemo();
  for (auto _ : state) {
    demo::FrmPictavo main;
    if (!main.form().Show()) {
      state.SkipWithError("the main window did not show");
      break;
    }
    forms::DoEvents();
    bench::TakeScreenChanges();
    benchmark::ClobberMemory();
    state.PauseTiming();
    main.form().Unload(true);
    pv::ResetMessageQueue();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DemoStartup_headless)->Unit(benchmark::kMicrosecond)->UseRealTime();

// In front of the demo's window procedures: takes the screen's changes
// when the menu loop idles, as the pump does before it waits.
WNDPROC g_demoProc = 0;
int g_shown = 0;
LRESULT ComposingProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_ENTERIDLE) {
    bench::TakeScreenChanges();
    ++g_shown;
  }
  return CallWindowProcA(g_demoProc, hwnd, msg, w, l);
}

void BM_OpenFileMenu_demo(benchmark::State& state) {
  PrepareDemo();
  demo::FrmPictavo main;
  if (!main.form().Show() || !modPictavo::gEngineMain ||
      modPictavo::gEngineMain->MenuSelectType() != msOutlinePicture) {
    state.SkipWithError("the demo did not start as it should");
    return;
  }
  const HWND hwnd = main.form().hWnd();
  forms::DoEvents();
  g_demoProc = WNDPROC(SetWindowLongA(hwnd, GWL_WNDPROC, LONG(RegisterWindowProc(ComposingProc))));
  g_shown = 0;
  constexpr LPARAM kAltHeld = LPARAM(1) << 29;
  for (auto _ : state) {
    SendMessageA(hwnd, WM_SYSCHAR, 'f', kAltHeld);  // Alt+F, as TranslateMessage gives it
    benchmark::ClobberMemory();
  }
  if (g_shown < int(state.iterations())) state.SkipWithError("the popup never showed");
  SetWindowLongA(hwnd, GWL_WNDPROC, LONG(g_demoProc));
  main.form().Unload(true);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_OpenFileMenu_demo)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
