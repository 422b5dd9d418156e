// Painting a popup of 20 items: opened by a click on the menu bar, laid out
// (WM_MEASUREITEM for owner-drawn items), painted (WM_DRAWITEM) and composed
// onto the screen, then closed when the (empty) input runs out. The same
// popup is measured twice: with an engine attached in its default style,
// every item owner-drawn with a picture, and with the window manager's own
// text items, the reference the owner-drawn popup is held against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/cPictavo.h"
#include "platform/diagnostics.h"
#include "platform/presenter.h"
#include "platform/ole/picture.h"
#include "platform/user/introspect.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/pump_internal.h"
#include "platform/win32.h"

namespace {

constexpr int kItems = 20;
constexpr COLORREF kMagenta = 0x00FF00FF;

int g_composed = 0;

LRESULT Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_ENTERIDLE) {
    pv::ComposeScreen();  // what the pump shows before it waits
    ++g_composed;
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

std::string Label(int i) { return "&Command number " + std::to_string(i + 1); }

// A window whose File popup holds 20 commands with shortcuts, every fifth
// one checked.
HWND MakeWindow() {
  const HMENU file = CreatePopupMenu();
  for (int i = 0; i < kItems; ++i) {
    const std::string text = Label(i) + "\tCtrl+" + std::string(1, char('A' + i));
    AppendMenuA(file, MF_STRING | (i % 5 == 4 ? MF_CHECKED : 0), UINT(100 + i), text.c_str());
  }
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, file, "&File");
  const HWND hwnd = CreateWindowExA(0, "Bench", "Paint bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                    40, 480, 420, 0, 0, RegisterWindowProc(Proc));
  SetMenu(hwnd, bar);
  UpdateWindow(hwnd);
  return hwnd;
}

// A 16 by 16 picture: a bitmap with a magenta (transparent) border, or an icon.
std::shared_ptr<Picture> MakePicture(bool icon, COLORREF colour) {
  const HDC screen = GetDC(0);
  const HBITMAP image = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(0, screen);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool border = x < 2 || y < 2 || x > 13 || y > 13;
      pv::SetBitmapPixel(image, x, y, border && !icon ? kMagenta : colour);
    }
  PICTDESC d{};
  d.cbSizeofstruct = 16;
  if (icon) {
    const HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    const ICONINFO info{TRUE, 0, 0, mask, image};
    d.picType = PICTYPE_ICON;
    d.icon.hicon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(image);
  } else {
    d.picType = PICTYPE_BITMAP;
    d.bmp.hbitmap = image;
  }
  std::shared_ptr<Picture> p;
  OleCreatePictureIndirect(&d, IID_IPicture, TRUE, &p);
  return p;
}

void OpenAndClose(benchmark::State& state, HWND hwnd) {
  const RECT item = pv::MenuBarItems(hwnd).at(0).rect;
  const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  g_composed = 0;
  for (auto _ : state) {
    pv::TrackMenuBarMouse(hwnd, at);
    benchmark::ClobberMemory();
  }
  if (g_composed != int(state.iterations())) state.SkipWithError("the popup was not composed");
}

void Prepare() {
  pv::SetPresenter(nullptr);
  pv::SetVirtualClock(true);
  pv::ResetMessageQueue();
}

void BM_PaintPopup_20items_msOutlinePicture(benchmark::State& state) {
  Prepare();
  const HWND hwnd = MakeWindow();
  {
    auto engine = std::make_shared<cPictavo>();
    modPictavo::gEngineMain = engine;
    engine->TransparentBitmaps(True16);
    engine->TransparentColor(Colour(kMagenta));
    for (int i = 0; i < kItems; ++i) {
      Int16 slot = 0;
      engine->AddPicture(MakePicture(i % 2 == 1, RGB(BYTE(40 + 10 * i), 120, BYTE(200 - 8 * i))), slot);
      engine->AddPictureAssignment(slot, Label(i));
    }
    if (!engine->Form_Attach(std::make_shared<HwndWindow>(hwnd)) || !engine->START_MENUS()) {
      state.SkipWithError("the engine did not start");
    } else {
      OpenAndClose(state, hwnd);
      int drawn = 0;
      for (int i = 0; i < kItems; ++i)
        drawn += (GetMenuState(GetSubMenu(GetMenu(hwnd), 0), UINT(i), MF_BYPOSITION) & MF_OWNERDRAW) != 0;
      if (drawn != kItems) state.SkipWithError("the items are not owner-drawn");
    }
    engine->Form_Detach();
    modPictavo::gEngineMain.reset();
  }
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_PaintPopup_20items_msOutlinePicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PaintPopup_20items_standard_text(benchmark::State& state) {
  Prepare();
  const HWND hwnd = MakeWindow();
  OpenAndClose(state, hwnd);
  DestroyWindow(hwnd);
  pv::ResetMessageQueue();
}
BENCHMARK(BM_PaintPopup_20items_standard_text)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
