#include "demo/sample_window.h"

#include <cstring>

#include "demo/sample_menu.h"
#include "demo/sample_pictures.h"
#include "engine/cPictavo.h"

namespace demo {
namespace {

constexpr const char* kHint[] = {
    "Open the menus with the mouse, or with Alt+F, F10 and the arrows.",
    "Right-click here for the Edit menu at the pointer.",
    "The Style menu changes how the engine paints the menus.",
};

void Paint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  int y = 12;
  for (const char* line : kHint) {
    TextOutA(dc, 12, y, line, int(std::strlen(line)));
    y += 18;
  }
  EndPaint(hwnd, &ps);
}

// The Style menu shows the engine's settings: the current style checked,
// and the graphical-check switch.
void ShowEngineSettings(HMENU bar) {
  const cPictavo* engine = modPictavo::gEngineMain.get();
  if (!engine) return;
  for (Int32 style = msStandard; style <= msOutlineAll; ++style)
    CheckMenuItem(bar, IDM_STYLE_STANDARD + UINT(style),
                  MF_BYCOMMAND | (engine->MenuSelectType() == style ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(bar, IDM_GRAPHICAL_CHECKS,
                MF_BYCOMMAND | (engine->ShowGraphicalCheck() ? MF_CHECKED : MF_UNCHECKED));
}

// Check items toggle; the zoom items act as one group of choices, and so do
// the styles. The engine reads its settings at the next paint.
void OnCommand(HWND hwnd, UINT id) {
  HMENU bar = GetMenu(hwnd);
  cPictavo* engine = modPictavo::gEngineMain.get();
  switch (id) {
    case IDM_STYLE_STANDARD:
    case IDM_STYLE_PICTURE_ONLY:
    case IDM_STYLE_OUTLINE_PICTURE:
    case IDM_STYLE_OUTLINE_ALL:
      if (engine) engine->MenuSelectType(Int32(id - IDM_STYLE_STANDARD));
      ShowEngineSettings(bar);
      break;
    case IDM_GRAPHICAL_CHECKS:
      if (engine) engine->ShowGraphicalCheck(engine->ShowGraphicalCheck() ? False16 : True16);
      ShowEngineSettings(bar);
      break;
    case IDM_EXIT:
      PostQuitMessage(0);
      break;
    case IDM_SAVE:
    case IDM_TOOLBAR:
    case IDM_STATUSBAR:
    case IDM_GRID: {
      const UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
      if (state != UINT(-1))
        CheckMenuItem(bar, id, MF_BYCOMMAND | ((state & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED));
      break;
    }
    case IDM_ZOOM_NORMAL:
    case IDM_ZOOM_IN:
    case IDM_ZOOM_OUT:
      for (UINT z = IDM_ZOOM_NORMAL; z <= IDM_ZOOM_OUT; ++z)
        CheckMenuItem(bar, z, MF_BYCOMMAND | (z == id ? MF_CHECKED : MF_UNCHECKED));
      break;
    default:
      break;
  }
}

LRESULT SampleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole client area
    case WM_COMMAND:
      if (HIWORD(wParam) == 0) OnCommand(hwnd, LOWORD(wParam));
      return 0;
    case WM_RBUTTONUP: {
      POINT pt{int16_t(LOWORD(DWORD(lParam))), int16_t(HIWORD(DWORD(lParam)))};
      ClientToScreen(hwnd, &pt);
      TrackPopupMenu(GetSubMenu(GetMenu(hwnd), 1), TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd,
                     nullptr);
      return 0;
    }
    case WM_CLOSE:
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

HMENU BuildSampleMenu() {
  HMENU bar = CreateMenu();
  if (!bar) return 0;
  // open[level] is the menu that rows of that level go into.
  HMENU open[3] = {bar, 0, 0};
  for (const SampleMenuRow& row : kSampleMenu) {
    HMENU into = open[row.level];
    bool ok = into != 0;
    if (ok && (row.flags & MF_POPUP)) {
      HMENU sub = CreatePopupMenu();
      ok = sub && AppendMenuA(into, MF_POPUP | MF_STRING, sub, row.text);
      if (!ok && sub) DestroyMenu(sub);
      open[row.level + 1] = ok ? sub : 0;
    } else if (ok) {
      ok = AppendMenuA(into, row.flags | MF_STRING, row.id, row.text);
    }
    if (!ok) {
      DestroyMenu(bar);  // takes its submenus with it
      return 0;
    }
  }
  return bar;
}

HWND CreateSampleWindow(Int32 selectStyle) {
  static const WNDPROC proc = RegisterWindowProc(SampleProc);
  HMENU menu = BuildSampleMenu();
  if (!menu) return 0;
  HWND hwnd = CreateWindowExA(0, kSampleClass, kSampleTitle, WS_OVERLAPPEDWINDOW, kSampleRect.left,
                              kSampleRect.top, kSampleRect.right - kSampleRect.left,
                              kSampleRect.bottom - kSampleRect.top, 0, menu, proc);
  if (!hwnd) {
    DestroyMenu(menu);
    return 0;
  }
  // Without an engine the menus still work, drawn by the window manager.
  auto engine = std::make_shared<cPictavo>();
  modPictavo::gEngineMain = engine;
  engine->MenuSelectType(selectStyle);
  engine->TransparentColor(Colour(kArtTransparent));
  engine->TransparentBitmaps(True16);
  LoadSamplePictures(*engine);
  if (!engine->Form_Attach(std::make_shared<HwndWindow>(hwnd)) || !engine->START_MENUS()) {
    engine->Form_Detach();
    modPictavo::gEngineMain.reset();
  }
  ShowEngineSettings(menu);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  return hwnd;
}

void CloseSampleWindow(HWND hwnd) {
  if (modPictavo::gEngineMain) {
    modPictavo::gEngineMain->Form_Detach();
    modPictavo::gEngineMain.reset();
  }
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

}  // namespace demo
