// The engine's 20-item popup with pictures (bench/engine_popup.h), in the
// cases the Qt peer (bench/peers) measures, at desktop scales 1, 2 and 3:
// paint only (the open popup repainted whole, not shown), open + paint +
// show + close, and a highlight move (two items repainted and the screen's
// changes taken, one item down a move). And the parts of a scale-1 popup alone,
// drawn on a memory bitmap of its size: the fills, the captions with their
// shortcuts, and the pictures.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine_popup.h"
#include "bench/menu_text_dc.h"
#include "platform/user/menus/menu_loop.h"
#include "toolkit/modBitmap.h"

namespace {

using bench::kMenuItems;

// Opens the engine's popup and runs body(popup window) at the loop's first
// idle, when it shows.
template <typename Body>
void WithOpenPopup(benchmark::State& state, int scale, Body body) {
  const bench::DesktopScaleScope scaled(scale);
  bench::PrepareMenuPump();
  const bench::EnginePopup popup("Popup bench", scale > 1);
  if (!popup.Ready(state)) return;
  bool ran = false;
  bench::g_atIdle = [&] {
    ran = true;
    pv::MenuLoop* loop = pv::ActiveLoop();
    if (!loop || loop->levels.empty()) {
      state.SkipWithError("the popup did not open");
      for (auto _ : state) {
      }
      return;
    }
    body(*loop);
  };
  const RECT item = pv::MenuBarItems(popup.hwnd()).at(0).rect;
  pv::TrackMenuBarMouse(popup.hwnd(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  bench::g_atIdle = nullptr;
  if (!ran) state.SkipWithError("the menu loop never idled");
}

void PaintOnly(benchmark::State& state, int scale) {
  WithOpenPopup(state, scale, [&](pv::MenuLoop& loop) {
    const HWND window = loop.levels[0].window;
    for (auto _ : state) {
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      benchmark::ClobberMemory();
    }
  });
}

void HighlightMove(benchmark::State& state, int scale) {
  WithOpenPopup(state, scale, [&](pv::MenuLoop& loop) {
    int item = 0;
    for (auto _ : state) {
      item = (item + 1) % kMenuItems;
      pv::SelectItem(loop, 0, item, true);
      bench::TakeScreenChanges();
      benchmark::ClobberMemory();
    }
  });
}

void Open(benchmark::State& state, int scale) {
  const bench::DesktopScaleScope scaled(scale);
  bench::PrepareMenuPump();
  const bench::EnginePopup popup("Popup bench", scale > 1);
  if (popup.Ready(state)) bench::OpenAndCloseFileMenu(state, popup.hwnd());
}

void BM_Popup_paint_scale1(benchmark::State& s) { PaintOnly(s, 1); }
void BM_Popup_paint_scale2(benchmark::State& s) { PaintOnly(s, 2); }
void BM_Popup_paint_scale3(benchmark::State& s) { PaintOnly(s, 3); }
void BM_Popup_open_scale1(benchmark::State& s) { Open(s, 1); }
void BM_Popup_open_scale2(benchmark::State& s) { Open(s, 2); }
void BM_Popup_open_scale3(benchmark::State& s) { Open(s, 3); }
void BM_Popup_highlight_scale1(benchmark::State& s) { HighlightMove(s, 1); }
void BM_Popup_highlight_scale2(benchmark::State& s) { HighlightMove(s, 2); }
void BM_Popup_highlight_scale3(benchmark::State& s) { HighlightMove(s, 3); }
BENCHMARK(BM_Popup_paint_scale1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_paint_scale2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_paint_scale3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_open_scale1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_open_scale2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_open_scale3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_highlight_scale1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_highlight_scale2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Popup_highlight_scale3)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- the parts of a scale-1 popup alone ----------------------------------------

// A memory bitmap of a 20-item popup's size with the menu font selected,
// transparent text, and the items' rectangles and pictures.
struct PopupParts : bench::MenuTextDC {
  static constexpr int kWidth = 240, kItemHeight = 22, kFrame = 3;
  static constexpr int kHeight = 2 * kFrame + kMenuItems * kItemHeight;
  std::vector<HBITMAP> bitmaps;
  std::vector<HICON> icons;
  PopupParts() : MenuTextDC(kWidth, kHeight) {
    for (int i = 0; i < kMenuItems; ++i) {
      if (i % 2 == 1) {
        icons.push_back(pvtest::MakeIcon(16, 16, bench::PictureColour(i)));
      } else {
        const COLORREF c = bench::PictureColour(i);
        bitmaps.push_back(pvtest::MakeBitmap(16, 16, [c](int x, int y) {
          return x < 2 || y < 2 || x > 13 || y > 13 ? bench::kMagenta : c;
        }));
      }
    }
  }
  ~PopupParts() {
    for (HBITMAP b : bitmaps) DeleteObject(b);
    for (HICON i : icons) DestroyIcon(i);
  }
  RECT Item(int i) const {
    return {kFrame, kFrame + i * kItemHeight, kWidth - kFrame, kFrame + (i + 1) * kItemHeight};
  }
};

void BM_PopupParts_fills(benchmark::State& state) {
  PopupParts p;
  const HBRUSH menu = GetSysColorBrush(COLOR_MENU);
  for (auto _ : state) {
    RECT all{0, 0, PopupParts::kWidth, PopupParts::kHeight};
    FillRect(p.dc, &all, menu);
    DrawEdge(p.dc, &all, EDGE_RAISED, BF_RECT);
    for (int i = 0; i < kMenuItems; ++i) {
      const RECT r = p.Item(i);
      FillRect(p.dc, &r, menu);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PopupParts_fills)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Each caption with its access key underlined, as the popup shows it: the
// text in one run, the key's underline a one-pixel line under its first
// character (measured before the loop), and the shortcut.
void BM_PopupParts_captions(benchmark::State& state) {
  PopupParts p;
  std::vector<std::string> captions, shortcuts;
  for (int i = 0; i < kMenuItems; ++i) {
    captions.push_back(bench::CommandLabel(i).substr(1));  // the text without its '&'
    shortcuts.push_back("Ctrl+" + std::string(1, char('A' + i)));
  }
  SetTextColor(p.dc, GetSysColor(COLOR_MENUTEXT));
  TEXTMETRICA tm{};
  GetTextMetricsA(p.dc, &tm);
  SIZE key{};
  GetTextExtentPoint32A(p.dc, captions[0].data(), 1, &key);  // every caption's key is its first letter
  const HBRUSH underline = GetSysColorBrush(COLOR_MENUTEXT);
  for (auto _ : state) {
    for (int i = 0; i < kMenuItems; ++i) {
      const RECT r = p.Item(i);
      const int y = r.top + 3;
      TextOutA(p.dc, 26, y, captions[size_t(i)].data(), int(captions[size_t(i)].size()));
      const RECT line{26, y + tm.tmAscent + 1, 26 + key.cx, y + tm.tmAscent + 2};
      FillRect(p.dc, &line, underline);
      TextOutA(p.dc, 170, y, shortcuts[size_t(i)].data(), int(shortcuts[size_t(i)].size()));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PopupParts_captions)->Unit(benchmark::kMicrosecond)->UseRealTime();

// As the engine draws them: an icon at its size; a bitmap on its square
// filled with the item's background, magenta transparent.
void BM_PopupParts_pictures(benchmark::State& state) {
  PopupParts p;
  const HBRUSH menu = GetSysColorBrush(COLOR_MENU);
  for (auto _ : state) {
    for (int i = 0; i < kMenuItems; ++i) {
      const RECT r = p.Item(i);
      const int x = 5, y = r.top + 3;
      if (i % 2 == 1) {
        modBitmap::DrawIconAt(p.dc, p.icons[size_t(i / 2)], x, y, 16, 16);
      } else {
        const RECT square{x, y, x + 16, y + 16};
        FillRect(p.dc, &square, menu);
        modBitmap::DrawBitmapTransparent(p.dc, p.bitmaps[size_t(i / 2)], bench::kMagenta, x, y, 0, 0, 0);
      }
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PopupParts_pictures)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
