// Menu objects and their calls (items by position and by command, state,
// strings, owner-drawn conversion, removal, bad handles, deep trees, long
// captions), the menu bar in a window's frame, and how popups and the bar
// are painted.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/gdi/objects/objects.h"
#include "platform/presenter.h"
#include "platform/display/script.h"
#include "platform/message_params.h"
#include "platform/user/menus/popup_layout.h"
#include "platform/user/windows/introspect.h"
#include "platform/user/messages/pump_internal.h"
#include "platform/win32.h"
#include "tests/support/menu_window_fixture.h"

namespace {

constexpr UINT kBad = 0xFFFFFFFFu;

int LiveMenus() { return pv::LiveObjects(pv::ObjectKind::Menu); }

std::string MenuString(HMENU menu, UINT item, UINT flags) {
  char buf[512];
  std::memset(buf, 'x', sizeof buf);
  const int n = GetMenuStringA(menu, item, buf, int(sizeof buf), flags);
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// File: New (10), a separator, More (a submenu holding the disabled Deep,
// 20), Quit (12, greyed and checked); the bar: File and Go (30).
struct Tree {
  HMENU bar, file, sub;
  Tree() {
    sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING | MF_DISABLED, 20, "&Deep");
    file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 10, "&New\tCtrl+N");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_POPUP, sub, "&More");
    AppendMenuA(file, MF_STRING | MF_GRAYED | MF_CHECKED, 12, "&Quit");
    bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, file, "&File");
    AppendMenuA(bar, MF_STRING, 30, "&Go");
  }
  ~Tree() { DestroyMenu(bar); }
};

class MenuApiTest : public ::testing::Test {
 protected:
  void SetUp() override { base_ = LiveMenus(); }
  void TearDown() override { EXPECT_EQ(LiveMenus(), base_); }
  int base_ = 0;
};

TEST_F(MenuApiTest, QueriesByPositionAndByCommand) {
  Tree t;
  struct Case {
    const char* name;
    HMENU menu;
    UINT item, flags;
    UINT state;
    std::string text;
  };
  const Case cases[] = {
      {"string", t.file, 0, MF_BYPOSITION, MF_STRING, "&New\tCtrl+N"},
      {"separator", t.file, 1, MF_BYPOSITION, MF_SEPARATOR, ""},
      {"opener: count in the high byte", t.file, 2, MF_BYPOSITION, (1u << 8) | MF_POPUP, "&More"},
      {"greyed and checked", t.file, 3, MF_BYPOSITION, MF_GRAYED | MF_CHECKED, "&Quit"},
      {"by command in the menu", t.file, 12, MF_BYCOMMAND, MF_GRAYED | MF_CHECKED, "&Quit"},
      {"by command two levels down", t.bar, 20, MF_BYCOMMAND, MF_DISABLED, "&Deep"},
      {"position past the end", t.file, 4, MF_BYPOSITION, kBad, ""},
      {"unknown command", t.bar, 99, MF_BYCOMMAND, kBad, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetMenuState(c.menu, c.item, c.flags), c.state);
    EXPECT_EQ(MenuString(c.menu, c.item, c.flags), c.text);
  }
  EXPECT_EQ(GetMenuItemCount(t.file), 4);
  EXPECT_EQ(GetMenuItemID(t.file, 0), 10u);
  EXPECT_EQ(GetMenuItemID(t.file, 2), kBad);   // an opener
  EXPECT_EQ(GetMenuItemID(t.file, 4), kBad);
  EXPECT_EQ(GetMenuItemID(t.file, -1), kBad);
  EXPECT_EQ(GetSubMenu(t.file, 2), t.sub);
  EXPECT_EQ(GetSubMenu(t.file, 0), 0u);
  EXPECT_EQ(GetSubMenu(t.file, -3), 0u);
}

TEST_F(MenuApiTest, GetMenuStringCopiesAtMostMaxMinusOne) {
  Tree t;
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(GetMenuStringA(t.file, 0, buf, 5, MF_BYPOSITION), 4);
  EXPECT_STREQ(buf, "&New");
  EXPECT_EQ(buf[5], 'x');  // nothing past max
  EXPECT_EQ(GetMenuStringA(t.file, 0, buf, 1, MF_BYPOSITION), 0);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(GetMenuStringA(t.file, 0, nullptr, 0, MF_BYPOSITION), 11);  // the length needed
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(GetMenuStringA(t.file, 1, buf, 8, MF_BYPOSITION), 0);  // separator
}

TEST_F(MenuApiTest, InsertAppendAndRemove) {
  Tree t;
  EXPECT_TRUE(InsertMenuA(t.file, 1, MF_BYPOSITION | MF_STRING, 11, "&Open"));
  EXPECT_TRUE(InsertMenuA(t.file, kBad, MF_BYPOSITION | MF_STRING, 13, "&Last"));  // -1 appends
  EXPECT_TRUE(InsertMenuA(t.bar, 20, MF_BYCOMMAND | MF_STRING, 19, "&Before"));  // into the submenu
  EXPECT_FALSE(InsertMenuA(t.bar, 77, MF_BYCOMMAND | MF_STRING, 1, "x"));
  EXPECT_EQ(MenuString(t.file, 1, MF_BYPOSITION), "&Open");
  EXPECT_EQ(GetMenuItemID(t.file, 5), 13u);
  EXPECT_EQ(GetMenuItemID(t.sub, 0), 19u);
  EXPECT_EQ(GetMenuItemID(t.sub, 1), 20u);

  // RemoveMenu leaves the submenu alive, DeleteMenu destroys it.
  EXPECT_TRUE(RemoveMenu(t.file, 3, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(t.sub));
  EXPECT_TRUE(AppendMenuA(t.file, MF_POPUP, t.sub, "&More"));
  EXPECT_TRUE(DeleteMenu(t.bar, 19, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(t.sub), 1);
  EXPECT_TRUE(DeleteMenu(t.file, 5, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(t.sub));
  EXPECT_FALSE(DeleteMenu(t.file, 5, MF_BYPOSITION));
}

TEST_F(MenuApiTest, ModifyToOwnerDrawKeepsIdAndState) {
  Tree t;
  // As the engine converts an item: its state, by position, owner-drawn,
  // the same id and an empty text.
  const UINT state = GetMenuState(t.file, 3, MF_BYPOSITION);
  EXPECT_TRUE(ModifyMenuA(t.file, 3, state | MF_BYPOSITION | MF_OWNERDRAW, 12, ""));
  EXPECT_EQ(GetMenuItemID(t.file, 3), 12u);
  EXPECT_EQ(GetMenuState(t.file, 3, MF_BYPOSITION), MF_OWNERDRAW | MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(MenuString(t.file, 3, MF_BYPOSITION), "");
  EXPECT_EQ(GetMenuStringA(t.file, 3, nullptr, 0, MF_BYPOSITION), 0);
  // By command, through the submenu.
  EXPECT_TRUE(ModifyMenuA(t.bar, 20, MF_BYCOMMAND | MF_STRING, 21, "&Renamed"));
  EXPECT_EQ(GetMenuState(t.bar, 21, MF_BYCOMMAND), MF_STRING);
  // Replacing an opener destroys its submenu; pointing it at a menu that
  // holds the item is refused.
  EXPECT_FALSE(ModifyMenuA(t.file, 2, MF_BYPOSITION | MF_POPUP, t.file, "loop"));
  EXPECT_TRUE(ModifyMenuA(t.file, 2, MF_BYPOSITION | MF_STRING, 14, "&Plain"));
  EXPECT_FALSE(IsMenu(t.sub));
}

TEST_F(MenuApiTest, EnableAndCheckGiveThePreviousState) {
  Tree t;
  EXPECT_EQ(EnableMenuItem(t.file, 10, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(t.file, 10, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(t.bar, 20, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
  EXPECT_EQ(GetMenuState(t.sub, 0, MF_BYPOSITION), MF_STRING);
  EXPECT_EQ(EnableMenuItem(t.file, 9, MF_BYPOSITION | MF_GRAYED), kBad);
  EXPECT_EQ(CheckMenuItem(t.file, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(t.file, 0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(t.file, 55, MF_BYCOMMAND | MF_CHECKED), kBad);
}

TEST_F(MenuApiTest, BadHandlesFailWithTheDocumentedValues) {
  const HMENU stale = CreatePopupMenu();
  DestroyMenu(stale);
  const HWND window = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0,
                                      RegisterWindowProc(DefWindowProcA));
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  const HMENU good = CreatePopupMenu();
  AppendMenuA(good, MF_STRING, 1, "One");
  const HMENU bads[] = {0, stale, window, bitmap, 0xDEADBEEF, (9u << 27) | (1u << 18) | 5000u};
  for (HMENU h : bads) {
    SCOPED_TRACE(h);
    char buf[4] = "abc";
    EXPECT_FALSE(IsMenu(h));
    EXPECT_FALSE(DestroyMenu(h));
    EXPECT_FALSE(AppendMenuA(h, MF_STRING, 1, "x"));
    EXPECT_FALSE(InsertMenuA(h, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(ModifyMenuA(h, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(DeleteMenu(h, 0, MF_BYPOSITION));
    EXPECT_FALSE(RemoveMenu(h, 0, MF_BYPOSITION));
    EXPECT_EQ(GetSubMenu(h, 0), 0u);
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(GetMenuItemID(h, 0), kBad);
    EXPECT_EQ(GetMenuState(h, 0, MF_BYPOSITION), kBad);
    EXPECT_EQ(GetMenuStringA(h, 0, buf, 4, MF_BYPOSITION), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(EnableMenuItem(h, 0, MF_BYPOSITION), kBad);
    EXPECT_EQ(CheckMenuItem(h, 0, MF_BYPOSITION), kBad);
    EXPECT_FALSE(TrackPopupMenu(h, TPM_RETURNCMD, 0, 0, 0, window, nullptr));
    EXPECT_FALSE(AppendMenuA(good, MF_POPUP, h, "opener"));
    if (h) {
      EXPECT_FALSE(SetMenu(window, h));
    }
    if (h == window) continue;
    // As window handles.
    EXPECT_EQ(GetMenu(h), 0u);
    EXPECT_FALSE(SetMenu(h, good));
    EXPECT_FALSE(DrawMenuBar(h));
    EXPECT_FALSE(TrackPopupMenu(good, TPM_RETURNCMD, 0, 0, 0, h, nullptr));
  }
  EXPECT_EQ(GetMenuItemCount(good), 1);
  DestroyMenu(good);
  DeleteObject(bitmap);
  DestroyWindow(window);
}

TEST_F(MenuApiTest, DeepTreesAndCycles) {
  // A chain 100 menus deep with the only command at the bottom.
  std::vector<HMENU> chain(100);
  for (HMENU& m : chain) m = CreatePopupMenu();
  AppendMenuA(chain.back(), MF_STRING, 999, "&Bottom");
  for (size_t i = chain.size() - 1; i > 0; --i)
    ASSERT_TRUE(AppendMenuA(chain[i - 1], MF_POPUP, chain[i], "&Down"));
  EXPECT_EQ(GetMenuState(chain[0], 999, MF_BYCOMMAND), MF_STRING);
  EXPECT_EQ(MenuString(chain[0], 999, MF_BYCOMMAND), "&Bottom");
  EXPECT_EQ(CheckMenuItem(chain[0], 999, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  // No menu can come to hold itself, however far down.
  EXPECT_FALSE(AppendMenuA(chain.back(), MF_POPUP, chain[0], "up"));
  EXPECT_FALSE(AppendMenuA(chain[5], MF_POPUP, chain[5], "self"));
  EXPECT_FALSE(InsertMenuA(chain[0], 999, MF_BYCOMMAND | MF_POPUP, chain[3], "up"));
  // A submenu shared by two openers is searched and destroyed once.
  EXPECT_TRUE(AppendMenuA(chain[0], MF_POPUP, chain[50], "&Shortcut"));
  EXPECT_EQ(GetMenuState(chain[0], 999, MF_BYCOMMAND), MF_STRING | MF_CHECKED);
  EXPECT_EQ(LiveMenus(), base_ + 100);
  EXPECT_TRUE(DestroyMenu(chain[0]));  // the whole tree goes
  for (HMENU m : chain) EXPECT_FALSE(IsMenu(m));
}

TEST_F(MenuApiTest, LongCaptionsAndStrayAmpersands) {
  const std::string longText = std::string(300, 'W') + "&";
  const HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, 1, longText.c_str());
  AppendMenuA(m, MF_STRING, 2, "&");
  AppendMenuA(m, MF_STRING, 3, "a&&b&");
  char buf[261];
  EXPECT_EQ(GetMenuStringA(m, 0, buf, 261, MF_BYPOSITION), 260);
  EXPECT_EQ(std::string(buf), longText.substr(0, 260));
  EXPECT_EQ(GetMenuStringA(m, 0, nullptr, 0, MF_BYPOSITION), 301);
  EXPECT_EQ(MenuString(m, 2, MF_BYPOSITION), "a&&b&");
  DestroyMenu(m);
}

// ---- menus in windows and on the screen --------------------------------------

std::function<void()> g_onIdle;

// The test window's own handling, behind the recording procedure: a step at
// the first idle, fixed sizes for owner-drawn items, and an owner that
// paints far outside its item.
void HandleMenuMessages() {
  pvtest::SetHandler(WM_ENTERIDLE, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT {
    if (g_onIdle) {
      auto f = std::move(g_onIdle);
      g_onIdle = nullptr;
      f();
    }
    return 0;
  });
  pvtest::SetHandler(WM_MEASUREITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    if (auto* mis = static_cast<MEASUREITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(MEASUREITEMSTRUCT)))) {
      mis->itemWidth = 60;
      mis->itemHeight = 16;
    }
    return TRUE;
  });
  pvtest::SetHandler(WM_DRAWITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    if (auto* dis = static_cast<DRAWITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(DRAWITEMSTRUCT)))) {
      RECT all{-5000, -5000, 5000, 5000};
      FillRect(dis->hDC, &all, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    return TRUE;
  });
}

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetPresenter(nullptr);
    pv::SetVirtualClock(true);
    pv::ResetMessageQueue();
    base_ = LiveMenus();
    pvtest::ResetRecorder();
    HandleMenuMessages();
    hwnd_ = CreateWindowExA(0, "MenuPaint", "Paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 500,
                            300, 0, 0, pvtest::RecordingProc());
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    pv::ResetMessageQueue();
    g_onIdle = nullptr;
    pvtest::ResetRecorder();
    EXPECT_EQ(LiveMenus(), base_);
  }
  static COLORREF Sys(int i) { return GetSysColor(i); }
  // Opens the popup at (200, 150), runs f at the first idle, then ends.
  void WithPopup(HMENU menu, const std::vector<std::string>& keys, std::function<void()> f) {
    g_onIdle = std::move(f);
    for (const std::string& k : keys) {
      pv::KeyChord chord;
      ASSERT_TRUE(pv::ParseKeyChord(k, &chord));
      pv::InjectInput({pv::InputEvent::Type::KeyDown, 0, 0, 0, chord.vk});
      pv::InjectInput({pv::InputEvent::Type::KeyUp, 0, 0, 0, chord.vk});
    }
    TrackPopupMenu(menu, TPM_RETURNCMD, 200, 150, 0, hwnd_, nullptr);
    g_onIdle = nullptr;
  }
  HWND hwnd_ = 0;
  int base_ = 0;
};

TEST_F(MenuWindowTest, MenuBarTakesItsRowsFromTheFrame) {
  RECT before, with, narrow;
  GetClientRect(hwnd_, &before);
  Tree t;
  const HMENU bar = CreateMenu();
  for (int i = 0; i < 12; ++i) AppendMenuA(bar, MF_STRING, UINT(100 + i), "&Command");
  ASSERT_TRUE(SetMenu(hwnd_, bar));
  EXPECT_EQ(GetMenu(hwnd_), bar);
  GetClientRect(hwnd_, &with);
  const int rows = (before.bottom - with.bottom) / GetSystemMetrics(SM_CYMENU);
  EXPECT_EQ((before.bottom - with.bottom) % GetSystemMetrics(SM_CYMENU), 0);
  EXPECT_GE(rows, 2);  // twelve items do not fit in one row of 500 pixels
  MoveWindow(hwnd_, 50, 50, 200, 300, TRUE);
  GetClientRect(hwnd_, &narrow);
  EXPECT_LT(narrow.bottom, with.bottom);  // more rows when narrower
  const auto items = pv::MenuBarItems(hwnd_);
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(items[0].rect.top, items[1].rect.top);
  EXPECT_GT(items[11].rect.top, items[0].rect.top);

  ASSERT_TRUE(SetMenu(hwnd_, 0));
  MoveWindow(hwnd_, 50, 50, 500, 300, TRUE);
  GetClientRect(hwnd_, &with);
  EXPECT_EQ(with.bottom, before.bottom);
  DestroyMenu(bar);

  // Child windows have no menu bar.
  const HWND child = CreateWindowExA(0, "Child", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hwnd_, 0,
                                     RegisterWindowProc(DefWindowProcA));
  EXPECT_FALSE(SetMenu(child, t.bar));
  EXPECT_EQ(GetMenu(child), 0u);
  // The window destroys its menu bar with itself.
  const HMENU owned = CreateMenu();
  SetMenu(child, 0);
  SetMenu(hwnd_, owned);
  DestroyWindow(hwnd_);
  EXPECT_FALSE(IsMenu(owned));
  hwnd_ = CreateWindowExA(0, "MenuPaint", "Paint", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, 0, 0,
                          pvtest::RecordingProc());
}


// A pixel of the screen as last composed.
COLORREF Pixel(int x, int y) {
  const pv::Surface& s = pv::ScreenSurface();
  return s.Contains(x, y) ? pv::ToColorRef(s.Get(x, y)) : CLR_INVALID;
}

// The pixels of one item, relative to its top-left corner.
struct ItemPixels {
  RECT r;
  COLORREF at(int x, int y) const { return Pixel(r.left + x, r.top + y); }
  int Count(COLORREF c, int x0 = 0, int x1 = -1) const {
    if (x1 < 0) x1 = r.right - r.left;
    int n = 0;
    for (int y = 0; y < r.bottom - r.top; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) == c;
    return n;
  }
  // Where the shortcut column starts: the first text pixel after a gap of
  // at least 8 empty columns that follows the label.
  int ShortcutX(COLORREF background) const {
    int gap = 0;
    bool seenText = false;
    for (int x = 18; x < r.right - r.left; ++x) {
      bool text = false;
      for (int y = 0; y < r.bottom - r.top; ++y) text |= at(x, y) != background;
      if (text && seenText && gap >= 8) return x;
      if (text) seenText = true, gap = 0;
      else ++gap;
    }
    return -1;
  }
};

TEST_F(MenuWindowTest, PopupPaintsTheClassicLook) {
  const HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 1, "One");
  const HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, 1, "&Word\tCtrl+W");
  AppendMenuA(m, MF_STRING, 2, "Word\tCtrl+W");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING | MF_GRAYED, 3, "&Greyed");
  AppendMenuA(m, MF_POPUP, sub, "&Sub");
  AppendMenuA(m, MF_OWNERDRAW, 4, reinterpret_cast<LPCSTR>(uintptr_t(0x1234)));
  AppendMenuA(m, MF_STRING | MF_CHECKED, 5, "Much longer label\tZ");
  std::vector<pv::PopupInfo> popups;
  // Up selects the last item.
  WithPopup(m, {"Up"}, [&] {
    pv::ComposeScreen();
    popups = pv::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    const RECT R = popups[0].rect;
    auto px = Pixel;
    // The raised frame.
    EXPECT_EQ(px(R.left, R.top), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(px(R.left + 1, R.top + 1), Sys(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(px(R.right - 1, R.bottom - 1), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(px(R.right - 2, R.bottom - 2), Sys(COLOR_3DSHADOW));
    EXPECT_EQ(px(R.left + 2, R.top + 2), Sys(COLOR_MENU));

    std::vector<ItemPixels> it;
    for (const auto& i : popups[0].items) it.push_back({i.rect});
    // The mnemonic underline is the one row in which "&Word" and "Word" differ.
    std::vector<int> rows;
    for (int y = 0; y < it[0].r.bottom - it[0].r.top; ++y)
      for (int x = 0; x < it[0].r.right - it[0].r.left; ++x)
        if (it[0].at(x, y) != it[1].at(x, y)) {
          if (rows.empty() || rows.back() != y) rows.push_back(y);
        }
    EXPECT_EQ(rows.size(), 1u);
    // Shortcuts start at one x for all items.
    EXPECT_GT(it[0].ShortcutX(Sys(COLOR_MENU)), 0);
    EXPECT_EQ(it[0].ShortcutX(Sys(COLOR_MENU)), it[6].ShortcutX(Sys(COLOR_HIGHLIGHT)));
    // The etched separator: a shadow line over a highlight line.
    int shadowRow = -1;
    for (int y = 0; y < it[2].r.bottom - it[2].r.top; ++y)
      if (it[2].at(10, y) == Sys(COLOR_3DSHADOW)) shadowRow = y;
    ASSERT_GE(shadowRow, 0);
    EXPECT_EQ(it[2].at(10, shadowRow + 1), Sys(COLOR_3DHIGHLIGHT));
    // Greyed text is embossed and has no ordinary text pixels.
    EXPECT_GT(it[3].Count(Sys(COLOR_GRAYTEXT)), 10);
    EXPECT_GT(it[3].Count(Sys(COLOR_3DHIGHLIGHT)), 10);
    EXPECT_EQ(it[3].Count(Sys(COLOR_MENUTEXT)), 0);
    // The submenu arrow: 16 pixels in the right margin.
    const int w = it[4].r.right - it[4].r.left;
    EXPECT_EQ(it[4].Count(Sys(COLOR_MENUTEXT), w - 18, w), 16);
    // The owner paints its item only: the frame and the item above keep
    // their colours.
    EXPECT_EQ(it[5].at(2, 2), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(px(it[5].r.left - 1, it[5].r.top + 2), Sys(COLOR_MENU));
    EXPECT_EQ(it[4].at(2, it[4].r.bottom - it[4].r.top - 1), Sys(COLOR_MENU));
    EXPECT_EQ(it[5].r.bottom - it[5].r.top, 16);
    // The selected, checked item: highlight colours and the 21-pixel check.
    EXPECT_EQ(it[6].at(1, 1), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(it[6].Count(Sys(COLOR_HIGHLIGHTTEXT), 0, 18), 21);
    EXPECT_GT(it[6].Count(Sys(COLOR_HIGHLIGHTTEXT), 18), 20);
  });
  ASSERT_EQ(popups.size(), 1u);
  const std::vector<pvtest::ProcCall> measured = pvtest::CallsOf(hwnd_, WM_MEASUREITEM);
  ASSERT_EQ(measured.size(), 1u);
  ASSERT_TRUE(measured[0].measure);
  EXPECT_EQ(measured[0].measure->CtlType, ODT_MENU);
  EXPECT_EQ(measured[0].measure->itemID, 4u);
  EXPECT_EQ(measured[0].measure->itemData, 0x1234u);
  DestroyMenu(m);
}

// An owner-drawn item stands on the menu colour whatever its owner does
// first: nothing, a fill of part of it, a read of its pixels, or a fill of
// all of it, which is what shows then.
TEST_F(MenuWindowTest, OwnersFindTheirItemsInTheMenuColour) {
  static COLORREF read;
  read = CLR_INVALID;
  pvtest::SetHandler(WM_DRAWITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    auto* dis = static_cast<DRAWITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(DRAWITEMSTRUCT)));
    if (!dis) return TRUE;
    const RECT& r = dis->rcItem;
    const HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    const RECT left{r.left, r.top, (r.left + r.right) / 2, r.bottom}, dot{r.left, r.top, r.left + 4, r.top + 4};
    switch (dis->itemID) {
      case 2: FillRect(dis->hDC, &left, red); break;
      case 3:
        read = GetPixel(dis->hDC, r.left + 30, r.top + 8);
        FillRect(dis->hDC, &dot, red);
        break;
      case 4: FillRect(dis->hDC, &r, red); break;
      default: break;  // item 1 draws nothing
    }
    DeleteObject(red);
    return TRUE;
  });
  const HMENU m = CreatePopupMenu();
  for (UINT id = 1; id <= 4; ++id) AppendMenuA(m, MF_OWNERDRAW, id, nullptr);
  std::vector<ItemPixels> it;
  WithPopup(m, {}, [&] {
    pv::ComposeScreen();
    const std::vector<pv::PopupInfo> popups = pv::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    for (const auto& i : popups[0].items) it.push_back({i.rect});
  });
  ASSERT_EQ(it.size(), 4u);
  const COLORREF menu = Sys(COLOR_MENU), red = RGB(200, 0, 0);
  const int w = it[0].r.right - it[0].r.left, h = it[0].r.bottom - it[0].r.top;
  EXPECT_EQ(it[0].Count(menu), w * h);
  EXPECT_EQ(it[1].Count(red, 0, w / 2), (w / 2) * h);
  EXPECT_EQ(it[1].Count(menu, w / 2), (w - w / 2) * h);
  EXPECT_EQ(read, menu);
  EXPECT_EQ(it[2].Count(red), 16);
  EXPECT_EQ(it[2].Count(menu), w * h - 16);
  EXPECT_EQ(it[3].Count(red), w * h);
  DestroyMenu(m);
}

// A popup painted into a memory DC: what an owner draws there stays, and
// an item that its owner deletes while the popup paints (an earlier item's
// WM_DRAWITEM) still stands on the menu colour in that paint.
TEST_F(MenuWindowTest, APopupPaintedIntoAMemoryDCKeepsWhatOwnersDrawAndFillsADeletedItem) {
  pvtest::SetHandler(WM_DRAWITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    auto* dis = static_cast<DRAWITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(DRAWITEMSTRUCT)));
    if (!dis) return TRUE;
    if (dis->itemID == 1) DeleteMenu(HMENU(dis->hwndItem), 3, MF_BYCOMMAND);
    const RECT& r = dis->rcItem;
    if (dis->itemID == 2) SetPixel(dis->hDC, (r.left + r.right) / 2, (r.top + r.bottom) / 2, RGB(200, 0, 0));
    return TRUE;
  });
  const HMENU m = CreatePopupMenu();
  for (UINT id = 1; id <= 3; ++id) AppendMenuA(m, MF_OWNERDRAW, id, nullptr);
  const pv::PopupLayout l = pv::LayoutPopup(m, hwnd_);
  ASSERT_EQ(l.items.size(), 3u);
  const HDC screen = GetDC(0);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bmp = CreateCompatibleBitmap(screen, l.size.cx, l.size.cy);
  ReleaseDC(0, screen);
  const HGDIOBJ old = SelectObject(dc, bmp);
  const HBRUSH stale = CreateSolidBrush(RGB(1, 2, 3));  // what the memory held
  const RECT all{0, 0, l.size.cx, l.size.cy};
  FillRect(dc, &all, stale);
  pv::PaintPopup(dc, l, -1, hwnd_);
  const RECT& gone = l.items[2];
  int wrong = 0;
  for (LONG y = gone.top; y < gone.bottom; ++y)
    for (LONG x = gone.left; x < gone.right; ++x) wrong += GetPixel(dc, x, y) != Sys(COLOR_MENU);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(GetMenuItemCount(m), 2);
  // The owner's rcItem is in client coordinates, inside the frame; a
  // memory DC is not moved to them.
  const RECT& second = l.items[1];
  const int f = pv::PopupFrame();
  EXPECT_EQ(GetPixel(dc, (second.left + second.right) / 2 - f, (second.top + second.bottom) / 2 - f),
            RGB(200, 0, 0));
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteObject(stale);
  DeleteDC(dc);
  DestroyMenu(m);
}

TEST_F(MenuWindowTest, MenuBarShowsTheSelection) {
  const HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 1, "&Open");
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, file, "&File");
  AppendMenuA(bar, MF_STRING | MF_GRAYED, 2, "&Off");
  SetMenu(hwnd_, bar);
  UpdateWindow(hwnd_);
  struct Edge {
    COLORREF topLeft, bottomRight;
  } raised{}, sunken{};
  int greyText = 0, blackText = 0;
  auto edge = [](const RECT& r) {
    pv::ComposeScreen();
    return Edge{Pixel(r.left, r.top), Pixel(r.right - 1, r.bottom - 1)};
  };
  // Alt selects File without opening (raised), Down opens it (sunken).
  g_onIdle = [&] {
    const auto items = pv::MenuBarItems(hwnd_);
    raised = edge(items[0].rect);  // composes the screen
    const ItemPixels off{items[1].rect};
    greyText = off.Count(Sys(COLOR_GRAYTEXT));
    blackText = off.Count(Sys(COLOR_MENUTEXT));
    g_onIdle = [&] { sunken = edge(pv::MenuBarItems(hwnd_)[0].rect); };
    pv::InjectInput({pv::InputEvent::Type::KeyDown, 0, 0, 0, VK_DOWN});
  };
  pv::InjectInput({pv::InputEvent::Type::KeyDown, 0, 0, 0, VK_MENU});
  pv::InjectInput({pv::InputEvent::Type::KeyUp, 0, 0, 0, VK_MENU});
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(raised.topLeft, Sys(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(raised.bottomRight, Sys(COLOR_3DSHADOW));
  EXPECT_EQ(sunken.topLeft, Sys(COLOR_3DSHADOW));
  EXPECT_EQ(sunken.bottomRight, Sys(COLOR_3DHIGHLIGHT));
  EXPECT_GT(greyText, 5);
  EXPECT_EQ(blackText, 0);
  // Closed again, the bar shows no edge.
  const Edge after = edge(pv::MenuBarItems(hwnd_)[0].rect);
  EXPECT_EQ(after.topLeft, Sys(COLOR_MENU));
  EXPECT_EQ(after.bottomRight, Sys(COLOR_MENU));
}

TEST_F(MenuWindowTest, HugeAndOddPopupsStayOnTheScreen) {
  struct Case {
    const char* name;
    std::function<HMENU()> make;
    int x, y;
  };
  const Case cases[] = {
      {"5000-character caption", [] {
         const HMENU m = CreatePopupMenu();
         AppendMenuA(m, MF_STRING, 1, (std::string(5000, 'M') + "&").c_str());
         return m;
       }, 10, 10},
      {"3000 items", [] {
         const HMENU m = CreatePopupMenu();
         for (int i = 0; i < 3000; ++i) AppendMenuA(m, MF_STRING, UINT(i + 1), "&Item");
         return m;
       }, 0, 0},
      {"huge owner-drawn item", [] {
         const HMENU m = CreatePopupMenu();
         AppendMenuA(m, MF_OWNERDRAW, 1, nullptr);
         return m;
       }, 2000000000, -2000000000},
      {"only separators", [] {
         const HMENU m = CreatePopupMenu();
         AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
         AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
         return m;
       }, -50, 700},
  };
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HMENU m = c.make();
    RECT rect{-1, -1, -1, -1};
    g_onIdle = [&] {
      rect = pv::OpenPopups().at(0).rect;
      // Keys that walk round the ends of the menu.
      for (UINT vk : {VK_UP, VK_DOWN, VK_END, VK_RETURN})
        pv::InjectInput({pv::InputEvent::Type::KeyDown, 0, 0, 0, vk});
    };
    TrackPopupMenu(m, TPM_RETURNCMD, c.x, c.y, 0, hwnd_, nullptr);
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, sw);
    EXPECT_LE(rect.bottom, sh);
    DestroyMenu(m);
  }
}

}  // namespace
