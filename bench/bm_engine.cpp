// The engine's costs that must not grow with the size of the item table
// (routing a non-menu message, measuring an item) and the cost of attaching,
// which may grow only linearly. Menus are built as real programs have them:
// popups of 20 items, each item of a bar popup opening 20 more.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/cPictavo.h"
#include "platform/message_params.h"

namespace {

constexpr int kPopupSize = 20;

LRESULT Previous(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  return LRESULT(msg + wParam) ^ lParam;
}

// A window whose menu tree holds exactly `records` items.
class BenchWindow {
 public:
  explicit BenchWindow(int records) {
    const HMENU bar = CreateMenu();
    int remaining = records;
    UINT id = 1;
    int barItems = 0;
    while (remaining > 0) {
      const HMENU popup = CreatePopupMenu();
      --remaining;  // the bar item
      for (int i = 0; i < kPopupSize && remaining > 0; ++i) {
        if (remaining > kPopupSize) {
          const HMENU sub = CreatePopupMenu();
          for (int j = 0; j < kPopupSize; ++j, ++id)
            AppendMenuA(sub, MF_STRING, id, ("&Command " + std::to_string(id) + "\tCtrl+K").c_str());
          AppendMenuA(popup, MF_POPUP | MF_STRING, sub, ("&Group " + std::to_string(i)).c_str());
          remaining -= kPopupSize + 1;
          Leaf(popup, i, id - 1);
        } else {
          AppendMenuA(popup, MF_STRING, id, ("&Item " + std::to_string(id)).c_str());
          --remaining;
          Leaf(bar, barItems, id++);
        }
      }
      AppendMenuA(bar, MF_POPUP | MF_STRING, popup, ("&Menu " + std::to_string(barItems)).c_str());
      ++barItems;
    }
    hwnd_ = CreateWindowExA(0, "BenchWindow", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, 0, bar,
                            RegisterWindowProc(&Previous));
  }
  ~BenchWindow() { DestroyWindow(hwnd_); }
  HWND hwnd() const { return hwnd_; }

  // The last command of the table, and where the menu loop would have
  // selected the opener of its popup.
  UINT lastLeafId() const { return lastLeafId_; }
  HMENU openerMenu() const { return openerMenu_; }
  int openerPos() const { return openerPos_; }

 private:
  void Leaf(HMENU openerMenu, int openerPos, UINT id) {
    openerMenu_ = openerMenu;
    openerPos_ = openerPos;
    lastLeafId_ = id;
  }
  HWND hwnd_ = 0;
  HMENU openerMenu_ = 0;
  int openerPos_ = 0;
  UINT lastLeafId_ = 0;
};

// An engine in the main slot, running on the window.
struct Running {
  explicit Running(const BenchWindow& w) : engine(std::make_shared<cPictavo>()) {
    modPictavo::gEngineMain = engine;
    ok = engine->Form_Attach(std::make_shared<HwndWindow>(w.hwnd())) && engine->START_MENUS();
  }
  ~Running() {
    engine->Form_Detach();
    modPictavo::gEngineMain.reset();
  }
  std::shared_ptr<cPictavo> engine;
  bool ok = false;
};

void RouteNonMenuMessage(benchmark::State& state, int records) {
  BenchWindow w(records);
  Running run(w);
  if (!run.ok || run.engine->MenuItemCount() != records) {
    state.SkipWithError("the engine did not start");
    return;
  }
  WPARAM wp = 0;
  // Untimed warm-up, so the first benchmark of the run is not the slower.
  for (int i = 0; i < 2000000; ++i)
    benchmark::DoNotOptimize(modPictavo::WindowProc(w.hwnd(), WM_USER, ++wp, 7));
  for (auto _ : state) benchmark::DoNotOptimize(modPictavo::WindowProc(w.hwnd(), WM_USER, ++wp, 7));
}

void BM_WindowProc_route_10items(benchmark::State& state) { RouteNonMenuMessage(state, 10); }
void BM_WindowProc_route_32767items(benchmark::State& state) { RouteNonMenuMessage(state, 32767); }

void MeasureLastItem(benchmark::State& state, int records) {
  BenchWindow w(records);
  Running run(w);
  if (!run.ok) {
    state.SkipWithError("the engine did not start");
    return;
  }
  // The menu loop selects the opener before its popup is measured.
  SendMessageA(w.hwnd(), WM_MENUSELECT, MAKELONG(WORD(w.openerPos()), MF_POPUP | MF_HILITE),
               LPARAM(w.openerMenu()));
  const UINT id = w.lastLeafId();
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, id, 0, 0, 0};
  pv::LentPointer lent(&mis, sizeof mis);
  for (auto _ : state) {
    mis.itemWidth = 0;
    benchmark::DoNotOptimize(modPictavo::WindowProc(w.hwnd(), WM_MEASUREITEM, 0, lent.token()));
  }
  if (mis.itemWidth == 150 || mis.itemWidth == 0) state.SkipWithError("the item was not found");
}

void BM_MeasureItem_1000items(benchmark::State& state) { MeasureLastItem(state, 1000); }
void BM_MeasureItem_32767items(benchmark::State& state) { MeasureLastItem(state, 32767); }

void Attach(benchmark::State& state, int records) {
  BenchWindow w(records);
  cPictavo engine;
  const auto form = std::make_shared<HwndWindow>(w.hwnd());
  for (auto _ : state) {
    if (!engine.Form_Attach(form) || engine.MenuItemCount() != records) {
      state.SkipWithError("attach failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_FormAttach_1000items(benchmark::State& state) { Attach(state, 1000); }
void BM_FormAttach_10000items(benchmark::State& state) { Attach(state, 10000); }

}  // namespace

BENCHMARK(BM_WindowProc_route_10items);
BENCHMARK(BM_WindowProc_route_32767items);
BENCHMARK(BM_MeasureItem_1000items);
BENCHMARK(BM_MeasureItem_32767items);
BENCHMARK(BM_FormAttach_1000items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormAttach_10000items)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
