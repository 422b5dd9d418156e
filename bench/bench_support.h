// What the menu benchmarks share: a window whose File popup holds 20
// commands with shortcuts (every fifth one checked), a window procedure
// that takes the screen's changes each time the menu loop idles, as the
// pump does before it waits, and the measured cycle: one click on File
// opens the popup, which is laid out and painted and its changes taken, and
// the loop closes again when the (empty) input runs out.
//
// Rule: a benchmark built on it starts with PrepareMenuPump and destroys
// its window before it returns, so the programs' cases do not meet.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/presenter.h"
#include "platform/user/windows/introspect.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/messages/pump_internal.h"
#include "platform/win32.h"

namespace bench {

constexpr int kMenuItems = 20;

// What the pump does before it waits: the screen's changes taken, to be
// handed to the presenter. The presenter's own copy of the pieces (an
// upload to a texture) is not measured; a run without a presenter has none.
inline void TakeScreenChanges() { benchmark::DoNotOptimize(pv::TakeScreenChanges()); }

// Screens shown by ComposingProc since the last OpenAndCloseFileMenu began.
inline int g_shown = 0;

// Run once, at the next idle of the menu loop, after the screen's changes
// are taken (the popup is open and shows): a measured loop that needs an open popup.
inline std::function<void()> g_atIdle;

inline LRESULT ComposingProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_ENTERIDLE) {
    TakeScreenChanges();
    ++g_shown;
    if (g_atIdle) std::exchange(g_atIdle, nullptr)();
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

// The caption of command i, without its shortcut.
inline std::string CommandLabel(int i) { return "&Command number " + std::to_string(i + 1); }

// No presenter, a virtual clock and an empty queue: the menu loop ends as
// soon as its queue is empty.
inline void PrepareMenuPump() {
  pv::SetPresenter(nullptr);
  pv::SetVirtualClock(true);
  pv::ResetMessageQueue();
}

// The desktop at a scale for one benchmark, back at 1 when it ends (the
// setting is process-wide). Made before the benchmark's window and pictures.
class DesktopScaleScope {
 public:
  explicit DesktopScaleScope(int scale) { pv::SetDesktopScale(scale); }
  ~DesktopScaleScope() { pv::SetDesktopScale(1); }
  DesktopScaleScope(const DesktopScaleScope&) = delete;
  DesktopScaleScope& operator=(const DesktopScaleScope&) = delete;
};

// A shown window, height pixels high (both sides times the desktop scale),
// with the File popup on its menu bar.
inline HWND MakeMenuWindow(const char* title, int height) {
  const int n = pv::DesktopScale();
  const HMENU file = CreatePopupMenu();
  for (int i = 0; i < kMenuItems; ++i) {
    const std::string text = CommandLabel(i) + "\tCtrl+" + std::string(1, char('A' + i));
    AppendMenuA(file, MF_STRING | (i % 5 == 4 ? MF_CHECKED : 0), UINT(100 + i), text.c_str());
  }
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, file, "&File");
  const HWND hwnd = CreateWindowExA(0, "Bench", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40 * n, 40 * n,
                                    480 * n, height * n, 0, 0, RegisterWindowProc(ComposingProc));
  SetMenu(hwnd, bar);
  UpdateWindow(hwnd);
  return hwnd;
}

// The measured loop: one open + compose + close cycle of the File popup per
// iteration; an error when a cycle composed nothing.
inline void OpenAndCloseFileMenu(benchmark::State& state, HWND hwnd) {
  const RECT item = pv::MenuBarItems(hwnd).at(0).rect;
  const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  g_shown = 0;
  for (auto _ : state) {
    pv::TrackMenuBarMouse(hwnd, at);
    benchmark::ClobberMemory();
  }
  if (g_shown != int(state.iterations())) state.SkipWithError("the popup never showed");
}

}  // namespace bench
