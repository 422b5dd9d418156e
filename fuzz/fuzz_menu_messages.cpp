// Fuzzes the engine's message handling: a window with a small menu tree and
// a running engine with pictures (sometimes a second one) receives a
// fuzzer-chosen sequence of messages through modPictavo::WindowProc. The
// parameters are raw values, live and stale handles of every kind, handles a
// little off a live one, and tokens of lent structures filled with fuzzer
// bytes (live, lent too short, or already given back). Between messages the
// input may also change the engine's settings, destroy menus the item table
// still names, detach the engine or destroy the window.
//
// Checked: nothing crashes (the sanitizers report any bad access), and the
// live GDI object count is back where it started once the input's window,
// engines and drawing surfaces are gone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/cPictavo.h"
#include "engine/modPictavo.h"
#include "platform/diagnostics.h"
#include "platform/message_params.h"
#include "platform/ole/picture.h"
#include "platform/win32.h"
#include "tests/support/menu_window_fixture.h"
#include "tests/support/picture_objects.h"

namespace {

using pvtest::MenuRow;

// File with a nested popup, Edit with a tab and a disabled item, and a
// command item on the bar itself.
const std::vector<MenuRow>& Rows() {
  static const std::vector<MenuRow> rows = {
      {0, "&File"},       {1, "&New", 101},          {1, "&Open", 102},
      {1, "-"},           {1, "&Recent"},            {2, "&One", 111},
      {2, "&Two", 112},   {1, "E&xit", 103, MF_CHECKED},
      {0, "&Edit"},       {1, "&Undo", 201, MF_GRAYED}, {1, "&Copy\tCtrl+C", 202},
      {1, "&Cut", 203, MF_DISABLED},
      {0, "&Help", 301},
  };
  return rows;
}

constexpr UINT kIds[] = {0, 101, 102, 103, 111, 112, 201, 202, 203, 301, 0xFFFF};

// The fourteen menu messages and WM_SYSCOLORCHANGE, then others that go to
// the previous procedure.
constexpr UINT kMessages[] = {
    WM_DRAWITEM,     WM_MEASUREITEM,  WM_MENUSELECT,   WM_MENUCHAR,   WM_ENTERMENULOOP,
    WM_EXITMENULOOP, WM_INITMENUPOPUP, WM_MBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDOWN,
    WM_MBUTTONUP,    WM_RBUTTONUP,    WM_LBUTTONUP,    WM_ENTERIDLE,   WM_SYSCOLORCHANGE,
    WM_PAINT,        WM_COMMAND,      WM_KEYDOWN,      WM_CHAR,       WM_SYSKEYDOWN,
    WM_MOUSEMOVE,    WM_SIZE,         WM_SETFOCUS,     WM_TIMER,      WM_NCHITTEST,
};

using pvtest::OwnedPicture;

HBITMAP PatternBitmap(int side, COLORREF a, COLORREF b) {
  return pvtest::MakeBitmap(side, side, [=](int x, int y) { return (x + y) % 3 ? a : b; });
}

HICON SolidIcon(int side) {
  const HBITMAP mask = CreateBitmap(side, side, 1, 1, nullptr);
  const HBITMAP image = PatternBitmap(side, RGB(0, 0, 255), RGB(255, 255, 0));
  ICONINFO info{TRUE, 0, 0, mask, image};
  const HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(image);
  return icon;
}

void Configure(cPictavo& e, FuzzedDataProvider& in) {
  const uint8_t bits = in.ConsumeIntegral<uint8_t>();
  // Mostly the four styles, sometimes any value (it is stored unchecked).
  e.MenuSelectType(bits & 0x80 ? in.ConsumeIntegral<Int32>() : Int32(bits & 3));
  e.ShowGraphicalCheck(bits & 0x04 ? True16 : False16);
  e.TransparentBitmaps(bits & 0x08 ? True16 : False16);
  e.FollowSystemColors(bits & 0x01 ? True16 : False16);
  if (bits & 0x10) e.TransparentColor(Colour(RGB(255, 255, 0)));
  if (bits & 0x20) e.BackColor_Selected(in.ConsumeIntegral<Colour>());
  if (bits & 0x40) e.DisabledColor(in.ConsumeIntegral<Colour>());
}

void AddPictures(cPictavo& e) {
  Int16 slot = 0;
  e.AddPicture(OwnedPicture(PICTYPE_BITMAP, PatternBitmap(16, RGB(255, 255, 0), RGB(200, 0, 0))), slot);
  e.AddPicture(OwnedPicture(PICTYPE_ICON, SolidIcon(16)), slot);
  e.AddPicture(OwnedPicture(PICTYPE_BITMAP, PatternBitmap(9, RGB(0, 128, 0), RGB(255, 255, 0))), slot);
  // Captions matched trimmed and without case; Cut and Help stay without.
  e.AddPictureAssignment(0, "&New");
  e.AddPictureAssignment(1, "&Open");
  e.AddPictureAssignment(2, " &recent ");
  e.AddPictureAssignment(0, "&One");
  e.AddPictureAssignment(1, "&Two");
  e.AddPictureAssignment(2, "e&xit");
  e.AddPictureAssignment(1, "&Undo");
  e.AddPictureAssignment(0, "&Copy");
}

struct Run {
  explicit Run(FuzzedDataProvider& in) : in(in) {}
  FuzzedDataProvider& in;
  std::vector<HANDLE> handles;  // live, stale and foreign handles of every kind
  std::vector<HANDLE> menus;    // the menus of the window, as a structure names them
  std::vector<HANDLE> dcs;      // the surfaces an item may be painted on

  HANDLE Pick(const std::vector<HANDLE>& from) {
    return from.empty() ? 0 : from[in.ConsumeIntegralInRange<size_t>(0, from.size() - 1)];
  }
  UINT Id() { return kIds[in.ConsumeIntegralInRange<size_t>(0, std::size(kIds) - 1)]; }

  // A 32-bit parameter of one of several kinds.
  uint32_t Value() {
    switch (in.ConsumeIntegralInRange(0, 6)) {
      case 0: return in.ConsumeIntegral<uint32_t>();
      case 1: return Pick(handles);
      case 2: return Pick(handles) + uint32_t(in.ConsumeIntegralInRange(-3, 3));
      case 3: return Pick(menus);
      case 4: return MAKELONG(WORD(in.ConsumeIntegralInRange(-1, 12)), in.ConsumeIntegral<WORD>());
      case 5: return MAKELONG(WORD(in.ConsumeBool() ? Id() : UINT(in.ConsumeIntegralInRange(-1, 5))),
                              WORD(in.PickValueInArray({0u, MF_POPUP, MF_HILITE | MF_MOUSESELECT, 0xFFFFu,
                                                        MF_SYSMENU, MF_POPUP | MF_GRAYED, MF_POPUP | MF_HILITE})));
      default: return uint32_t(in.ConsumeIntegralInRange(-2, 300));
    }
  }

  // The structure WM_DRAWITEM or WM_MEASUREITEM points at: as the menu loop
  // fills it, with one field spoilt, or fuzzer bytes throughout.
  void FillStructure(UINT msg, unsigned char* bytes, size_t size) {
    const std::vector<uint8_t> raw = in.ConsumeBytes<uint8_t>(size);
    std::memset(bytes, 0, size);
    if (!raw.empty()) std::memcpy(bytes, raw.data(), raw.size());
    const uint8_t form = in.ConsumeIntegral<uint8_t>();
    if (form < 32) return;  // fuzzer bytes only
    const bool spoil = form >= 192;
    if (msg == WM_DRAWITEM) {
      DRAWITEMSTRUCT dis;
      std::memcpy(&dis, bytes, sizeof dis);
      dis.CtlType = ODT_MENU;
      dis.itemID = Id();
      dis.itemAction = in.PickValueInArray({ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS});
      dis.itemState &= ODS_SELECTED | ODS_GRAYED | ODS_DISABLED | ODS_CHECKED | ODS_FOCUS;
      dis.hwndItem = Pick(menus);
      dis.hDC = Pick(dcs);
      const LONG left = in.ConsumeIntegralInRange(-20, 200), top = in.ConsumeIntegralInRange(-20, 200);
      dis.rcItem = RECT{left, top, left + in.ConsumeIntegralInRange(-5, 250), top + in.ConsumeIntegralInRange(-5, 40)};
      if (spoil) {
        switch (form % 4) {
          case 0: dis.hwndItem = in.ConsumeIntegral<uint32_t>() ? Pick(handles) : 0; break;
          case 1: dis.hDC = Pick(handles) + uint32_t(in.ConsumeIntegralInRange(-2, 2)); break;
          case 2: dis.rcItem = RECT{in.ConsumeIntegral<LONG>(), in.ConsumeIntegral<LONG>(),
                                    in.ConsumeIntegral<LONG>(), in.ConsumeIntegral<LONG>()}; break;
          default: dis.itemID = in.ConsumeIntegral<UINT>(); break;
        }
      }
      std::memcpy(bytes, &dis, sizeof dis);
    } else if (msg == WM_MEASUREITEM) {
      MEASUREITEMSTRUCT mis;
      std::memcpy(&mis, bytes, sizeof mis);
      mis.CtlType = ODT_MENU;
      mis.itemID = spoil ? in.ConsumeIntegral<UINT>() : Id();
      std::memcpy(bytes, &mis, sizeof mis);
    }
  }

  void Send(HWND hwnd, UINT msg) {
    const WPARAM wParam = Value();
    const uint8_t lkind = in.ConsumeIntegralInRange(0, 7);
    if (lkind < 3) {
      modPictavo::WindowProc(hwnd, msg, wParam, LPARAM(Value()));
      return;
    }
    alignas(8) unsigned char bytes[64];
    FillStructure(msg, bytes, sizeof bytes);
    // Lent for the whole buffer, for one byte fewer than the message's
    // structure, or given back before the message is sent.
    const size_t need = msg == WM_DRAWITEM ? sizeof(DRAWITEMSTRUCT) : sizeof(MEASUREITEMSTRUCT);
    if (lkind == 7) {
      LPARAM token = 0;
      if (in.ConsumeBool()) {
        pv::LentPointer gone(bytes, sizeof bytes);
        token = gone.token();
      } else {
        pv::LentPointer shorter(bytes, need - 1);
        modPictavo::WindowProc(hwnd, msg, wParam, shorter.token());
        return;
      }
      modPictavo::WindowProc(hwnd, msg, wParam, token);
      return;
    }
    pv::LentPointer lent(bytes, sizeof bytes);
    modPictavo::WindowProc(hwnd, msg, wParam, lent.token());
  }
};

int g_events = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    // Every menu event goes somewhere, so its values are built and read.
    modPictavo::SetMenuEventListener([](HWND, modPictavo::MenuEvent code, const modPictavo::MenuEventValue& v1,
                                        const modPictavo::MenuEventValue&, const modPictavo::MenuEventValue&) {
      g_events += int(code);
      if (const std::string* s = std::get_if<std::string>(&v1)) g_events += int(s->size());
    });
    return true;
  }();
  (void)once;

  FuzzedDataProvider in(data, size);
  pvtest::RecordedCalls().clear();
  const int gdiStart = pv::LiveGdiObjects();
  {
    const uint8_t setup = in.ConsumeIntegral<uint8_t>();
    std::optional<pvtest::MenuWindow> window(std::in_place, Rows());
    std::optional<pvtest::MenuWindow> other;
    std::optional<pvtest::RunningEngine> main(std::in_place, *window);
    std::optional<pvtest::RunningEngine> form1;
    if (!main->started()) std::abort();  // the table above always starts
    Configure(main->engine(), in);
    AddPictures(main->engine());
    if (setup & 2) {
      // The second slot on the same window, or on a window of its own.
      if (setup & 4) other.emplace(Rows(), "Other");
      form1.emplace(setup & 4 ? *other : *window, pvtest::RunningEngine::Slot::Form1);
      Configure(form1->engine(), in);
      if (setup & 1) AddPictures(form1->engine());
    }

    const HWND hwnd = window->hwnd();
    Run run(in);
    // Stale handles of each kind the messages name.
    const HMENU staleMenu = CreatePopupMenu();
    DestroyMenu(staleMenu);
    const HDC staleDC = CreateCompatibleDC(0);
    DeleteDC(staleDC);
    const HWND staleWindow = CreateWindowExA(0, "Gone", "Gone", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                                             pvtest::RecordingProc());
    DestroyWindow(staleWindow);
    // Surfaces to paint on: a memory DC with a bitmap, and the window's DC.
    const HDC memDC = CreateCompatibleDC(0);
    const HBITMAP memBmp = CreateBitmap(320, 240, 1, 32, nullptr);
    const HGDIOBJ oldBmp = SelectObject(memDC, memBmp);
    const HDC windowDC = GetDC(hwnd);
    const HMENU recent = GetSubMenu(window->popup(0), 4);
    run.menus = {window->popup(0), window->popup(1), recent, window->bar(), staleMenu};
    run.dcs = {memDC, windowDC, staleDC, 0};
    run.handles = {0,         hwnd,     window->bar(), window->popup(0), window->popup(1),
                   recent,    staleMenu, staleDC,      staleWindow,      memDC,
                   windowDC,  memBmp,   GetDesktopWindow(), other ? other->hwnd() : 0};

    for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
      const uint8_t op = in.ConsumeIntegral<uint8_t>();
      if (op < 200) {
        const UINT msg = op < 190 ? kMessages[op % std::size(kMessages)] : in.ConsumeIntegral<uint16_t>();
        const HWND target = op % 7 == 0 ? run.Pick(run.handles) : hwnd;
        run.Send(target, msg);
        continue;
      }
      switch (op) {
        case 200: Configure(main->engine(), in); break;
        case 201: if (form1) Configure(form1->engine(), in); break;
        case 202: main->engine().ClearPictures(); break;
        case 203: main->engine().ClearPictureAssignments(); break;
        case 204: main->engine().RemovePicture(in.ConsumeIntegralInRange<Int16>(-1, 3)); break;
        // Menus the item table still names go away or change under it.
        case 205: DestroyMenu(GetSubMenu(window->popup(0), 4)); break;
        case 206: DeleteMenu(window->popup(1), in.ConsumeIntegralInRange(0u, 3u), MF_BYPOSITION); break;
        case 207: {
          // Taken off the bar and destroyed, as a program that drops a menu does.
          const UINT pos = in.ConsumeIntegralInRange(0u, 2u);
          const HMENU sub = GetSubMenu(window->bar(), int(pos));
          RemoveMenu(window->bar(), pos, MF_BYPOSITION);
          if (sub) DestroyMenu(sub);
          break;
        }
        case 208: main->engine().Form_Detach(); break;
        case 209: main->engine().Form_Attach(window->object()); main->engine().START_MENUS(); break;
        case 210: main.reset(); break;  // empties the slot while messages still come
        case 211: DestroyWindow(hwnd); break;
        case 212: if (form1) form1.reset(); break;
        default: run.Send(hwnd, kMessages[op % 14]); break;
      }
      if (!main) main.emplace(*window);
    }

    ReleaseDC(hwnd, windowDC);
    SelectObject(memDC, oldBmp);
    DeleteObject(memBmp);
    DeleteDC(memDC);
    form1.reset();
    main.reset();
    other.reset();
    window.reset();
  }
  const int gdiEnd = pv::LiveGdiObjects();
  if (gdiEnd != gdiStart) {
    std::fprintf(stderr, "GDI objects: %d before the input, %d after\n", gdiStart, gdiEnd);
    std::abort();
  }
  return 0;
}
