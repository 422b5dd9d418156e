// The menu loop: the message sequence of a mouse and a keyboard opening,
// WM_MENUCHAR replies and their effects, mnemonics, keyboard navigation,
// the submenu show delay on the pump clock, mouse tracking, TrackPopupMenu,
// and owners that destroy things in the middle of the loop.
//
// Input is injected with no presenter and a virtual clock; the test
// window's WM_ENTERIDLE runs the next scripted step, and when no step is
// left the input ends, which ends the loop.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/presenter.h"
#include "platform/display/script.h"
#include "platform/message_params.h"
#include "platform/user/windows/introspect.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/messages/pump_internal.h"
#include "platform/win32.h"
#include "platform/display/menu_names.h"
#include "tests/support/memory_presenter.h"
#include "tests/support/menu_window_fixture.h"
#include "tests/support/ui_driver.h"
#include "tests/support/injected_input.h"

namespace {

using Rec = pvtest::ProcCall;
std::deque<std::function<void()>> g_idle;
LRESULT g_menuCharReply = MNC_IGNORE;

// The messages of the menu loop that the sequences show.
bool Logged(UINT msg) {
  switch (msg) {
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_UNINITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_MENUCHAR:
    case WM_ENTERIDLE:
    case WM_COMMAND:
    case WM_MEASUREITEM:
    case WM_DRAWITEM: return true;
    default: return false;
  }
}

// The calls the sequences are made of, in order.
std::vector<Rec> Log() {
  std::vector<Rec> out;
  for (const Rec& r : pvtest::RecordedCalls())
    if (Logged(r.msg)) out.push_back(r);
  return out;
}
void ClearLog() { pvtest::RecordedCalls().clear(); }

// The test window's own handling, behind the recording procedure: the next
// scripted step at each idle, the WM_MENUCHAR reply, owner-drawn items
// 90 by 20 whose owner scribbles over the whole DC (the window manager
// clips to the item).
void HandleMenuMessages() {
  pvtest::SetHandler(WM_ENTERIDLE, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT {
    if (!g_idle.empty()) {
      auto step = std::move(g_idle.front());
      g_idle.pop_front();
      step();
    }
    return 0;
  });
  pvtest::SetHandler(WM_MENUCHAR, [](HWND, UINT, WPARAM, LPARAM) { return g_menuCharReply; });
  pvtest::SetHandler(WM_MEASUREITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    auto* mis = static_cast<MEASUREITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(MEASUREITEMSTRUCT)));
    if (!mis) return FALSE;
    mis->itemWidth = 90;
    mis->itemHeight = 20;
    return TRUE;
  });
  pvtest::SetHandler(WM_DRAWITEM, [](HWND, UINT, WPARAM, LPARAM l) -> LRESULT {
    auto* dis = static_cast<DRAWITEMSTRUCT*>(pv::PointerFromParam(l, sizeof(DRAWITEMSTRUCT)));
    if (!dis) return FALSE;
    RECT all{-1000, -1000, 1000, 1000};
    FillRect(dis->hDC, &all, GetSysColorBrush(COLOR_BTNSHADOW));
    return TRUE;
  });
}

std::string Hex(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%x", v);
  return buf;
}

// Input as a person gives it, in the headless script's words.
void Input(const std::string& line) { pvtest::InjectLine(line); }

POINT Center(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
std::string At(const char* verb, POINT p) {
  return std::string(verb) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

void Pump() {
  MSG m;
  int guard = 0;
  while (GetMessageA(&m, 0, 0, 0) > 0 && ++guard < 100000) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

class MenuLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetPresenter(nullptr);
    pv::SetVirtualClock(true);
    pv::ResetMessageQueue();
    pvtest::ResetRecorder();
    HandleMenuMessages();
    g_idle.clear();
    g_menuCharReply = MNC_IGNORE;
    baseMenus_ = pv::LiveObjects(pv::ObjectKind::Menu);

    recent_ = CreatePopupMenu();
    AppendMenuA(recent_, MF_STRING, 201, "&One");
    AppendMenuA(recent_, MF_STRING, 202, "&Two");
    file_ = CreatePopupMenu();
    AppendMenuA(file_, MF_STRING, 101, "&New\tCtrl+N");
    AppendMenuA(file_, MF_STRING, 102, "&Open...\tCtrl+O");
    AppendMenuA(file_, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file_, MF_POPUP, recent_, "&Recent");
    AppendMenuA(file_, MF_STRING | MF_GRAYED, 104, "&Print");
    AppendMenuA(file_, MF_STRING, 106, "&Properties");
    AppendMenuA(file_, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file_, MF_STRING, 103, "E&xit");
    // The first item as the engine makes it: owner-drawn, same id, no text.
    ModifyMenuA(file_, 0, MF_BYPOSITION | MF_OWNERDRAW, 101, "");
    edit_ = CreatePopupMenu();
    AppendMenuA(edit_, MF_STRING, 301, "&Undo");
    AppendMenuA(edit_, MF_STRING, 302, "&Copy");
    bar_ = CreateMenu();
    AppendMenuA(bar_, MF_POPUP, file_, "&File");
    AppendMenuA(bar_, MF_POPUP, edit_, "&Edit");
    AppendMenuA(bar_, MF_STRING, 401, "&Go");
    hwnd_ = CreateWindowExA(0, "MenuLoopTest", "Menu loop", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                            100, 400, 300, 0, 0, pvtest::RecordingProc());
    ASSERT_TRUE(SetMenu(hwnd_, bar_));
    Pump();  // first paints
    pv::ResetMessageQueue();
    ClearLog();
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    pv::ResetMessageQueue();
    pvtest::ResetRecorder();
    EXPECT_EQ(pv::LiveObjects(pv::ObjectKind::Menu), baseMenus_);
  }

  std::string Name(uint32_t h) const {
    if (h == bar_) return "bar";
    if (h == file_) return "file";
    if (h == edit_) return "edit";
    if (h == recent_) return "recent";
    return Hex(h);
  }
  std::string Describe(const Rec& r) const {
    const WPARAM w = r.wParam;
    const LPARAM l = r.lParam;
    switch (r.msg) {
      case WM_ENTERMENULOOP: return "ENTERMENULOOP " + std::to_string(w);
      case WM_EXITMENULOOP: return "EXITMENULOOP " + std::to_string(w);
      case WM_INITMENU: return "INITMENU " + Name(w);
      case WM_INITMENUPOPUP:
        return "INITMENUPOPUP " + Name(w) + " " + std::to_string(LOWORD(DWORD(l)));
      case WM_UNINITMENUPOPUP: return "UNINIT " + Name(w);
      case WM_MENUSELECT:
        if (HIWORD(w) == 0xFFFF && l == 0) return "MENUSELECT close";
        return "MENUSELECT " + Name(DWORD(l)) + " " + std::to_string(LOWORD(w)) + " " + Hex(HIWORD(w));
      case WM_MENUCHAR:
        return "MENUCHAR " + std::string(1, char(LOWORD(w))) + " " + Hex(HIWORD(w)) + " " + Name(DWORD(l));
      case WM_ENTERIDLE: return "IDLE";
      case WM_COMMAND: return "COMMAND " + std::to_string(w);
      case WM_MEASUREITEM: return r.measure ? "MEASUREITEM " + std::to_string(r.measure->itemID) : "MEASUREITEM ?";
      case WM_DRAWITEM:
        if (!r.draw) return "DRAWITEM ?";
        return "DRAWITEM " + std::to_string(r.draw->itemID) + " " + std::to_string(r.draw->itemAction) + " " +
               std::to_string(r.draw->itemState);
      default: return "?";
    }
  }
  std::vector<std::string> Sequence(bool withIdle = true) const {
    std::vector<std::string> out;
    for (const Rec& r : Log())
      if (withIdle || r.msg != WM_ENTERIDLE) out.push_back(Describe(r));
    return out;
  }
  std::vector<UINT> Commands() const {
    std::vector<UINT> out;
    for (const Rec& r : Log())
      if (r.msg == WM_COMMAND) out.push_back(UINT(r.wParam));
    return out;
  }
  POINT BarItem(int i) const { return Center(pv::MenuBarItems(hwnd_).at(size_t(i)).rect); }
  // The centre of an item of an open popup (level 0 = outermost).
  static POINT PopupItem(size_t level, size_t i) {
    const auto popups = pv::OpenPopups();
    if (level >= popups.size() || i >= popups[level].items.size()) return {-1, -1};
    return Center(popups[level].items[i].rect);
  }
  // Text of the highlighted item of the deepest popup ("" for none, "-" for
  // no popup).
  static std::string Highlighted() {
    const auto popups = pv::OpenPopups();
    if (popups.empty()) return "-";
    for (const auto& it : popups.back().items)
      if (it.highlighted) return it.ownerDraw ? "<owner>" : it.text;
    return "";
  }
  // Runs the program from a click on a bar item, with steps at each idle.
  void ClickBar(int item, std::vector<std::function<void()>> steps) {
    for (auto& s : steps) g_idle.push_back(std::move(s));
    Input(At("click", BarItem(item)));
    Pump();
    g_idle.clear();  // steps the loop never reached
  }
  void Keys(const std::vector<std::string>& lines, std::vector<std::function<void()>> steps = {}) {
    for (auto& s : steps) g_idle.push_back(std::move(s));
    for (const std::string& l : lines) Input(l);
    Pump();
    g_idle.clear();
  }

  HWND hwnd_ = 0;
  HMENU bar_ = 0, file_ = 0, edit_ = 0, recent_ = 0;
  int baseMenus_ = 0;
};

TEST_F(MenuLoopTest, MouseOpeningSendsTheDocumentedSequence) {
  RECT drawnOnScreen{0, 0, 0, 0};
  HWND idlePopup = 0;
  ClickBar(0, {[&] {
    const auto popups = pv::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    idlePopup = popups[0].window;
    drawnOnScreen = popups[0].items[0].rect;
    Input(At("click", PopupItem(0, 1)));
  }});
  const std::vector<std::string> expected = {
      "ENTERMENULOOP 0", "INITMENU bar", "MENUSELECT bar 0 8090", "INITMENUPOPUP file 0",
      "MEASUREITEM 101", "DRAWITEM 101 1 0", "IDLE", "MENUSELECT file 102 8080",
      "MENUSELECT close", "UNINIT file", "EXITMENULOOP 0", "COMMAND 102"};
  EXPECT_EQ(Sequence(), expected);

  // WM_ENTERIDLE names the popup; WM_DRAWITEM the menu and the item's place
  // in the popup's own coordinates, where OpenPopups() shows it.
  const std::vector<Rec> log = Log();
  const Rec* idle = nullptr;
  const Rec* draw = nullptr;
  for (const Rec& r : log) {
    if (r.msg == WM_ENTERIDLE) idle = &r;
    if (r.msg == WM_DRAWITEM && !draw) draw = &r;
  }
  ASSERT_TRUE(idle && draw && draw->draw);
  EXPECT_EQ(idle->wParam, MSGF_MENU);
  EXPECT_EQ(HWND(idle->lParam), idlePopup);
  EXPECT_EQ(draw->draw->hwndItem, file_);
  EXPECT_EQ(draw->draw->rcItem.right - draw->draw->rcItem.left, drawnOnScreen.right - drawnOnScreen.left);
  EXPECT_EQ(draw->draw->rcItem.bottom - draw->draw->rcItem.top, 20);
  EXPECT_TRUE(pv::OpenPopups().empty());
}

TEST_F(MenuLoopTest, KeyboardOpeningSendsTheDocumentedSequence) {
  Keys({"key Alt", "key Down", "key Down", "key Return"});
  const std::vector<std::string> expected = {
      "ENTERMENULOOP 0", "INITMENU bar", "MENUSELECT bar 0 90", "INITMENUPOPUP file 0",
      "MEASUREITEM 101", "MENUSELECT file 101 180", "DRAWITEM 101 1 1", "MENUSELECT file 102 80",
      "DRAWITEM 101 2 0", "MENUSELECT close", "UNINIT file", "EXITMENULOOP 0", "COMMAND 102"};
  EXPECT_EQ(Sequence(), expected);

  // A popup opens right after its opener was named, even when the last
  // selection named something in a submenu closed since: owners find the
  // popup to measure through it.
  ClearLog();
  Keys({"key Alt", "key Down", "key Down", "key Down", "key Right", "key Left", "key Right"});
  std::vector<std::string> tail;
  bool seen = false;
  for (const std::string& d : Sequence())
    if ((seen |= d == "MENUSELECT file 3 90") && d.rfind("MENUSELECT close", 0) != 0 &&
        (d.rfind("MENUSELECT", 0) == 0 || d.rfind("INITMENUPOPUP", 0) == 0 || d.rfind("UNINIT", 0) == 0))
      tail.push_back(d);
  const std::vector<std::string> expectedTail = {
      "MENUSELECT file 3 90",   "INITMENUPOPUP recent 3", "MENUSELECT recent 201 80",
      "UNINIT recent",          "MENUSELECT file 3 90",   "INITMENUPOPUP recent 3",
      "MENUSELECT recent 201 80", "UNINIT recent",        "UNINIT file"};
  EXPECT_EQ(tail, expectedTail);
}

TEST_F(MenuLoopTest, MenuCharRepliesActAsDocumented) {
  struct Case {
    const char* name;
    LRESULT reply;
    std::vector<UINT> commands;
    size_t popupsAfter;  // open at the next idle; 0 when the loop ended
    std::string highlighted;
  };
  const Case cases[] = {
      {"ignore", MNC_IGNORE, {}, 1, "<owner>"},
      {"close", LRESULT(MAKELONG(0, MNC_CLOSE)), {}, 0, "-"},
      {"execute owner-drawn New", LRESULT(MAKELONG(0, MNC_EXECUTE)), {101}, 0, "-"},
      {"execute greyed Print", LRESULT(MAKELONG(4, MNC_EXECUTE)), {}, 1, "&Print"},
      {"execute opener", LRESULT(MAKELONG(3, MNC_EXECUTE)), {}, 2, "&One"},
      {"execute separator", LRESULT(MAKELONG(2, MNC_EXECUTE)), {}, 1, "<owner>"},
      {"execute past the end", LRESULT(MAKELONG(99, MNC_EXECUTE)), {}, 1, "<owner>"},
      {"select", LRESULT(MAKELONG(5, MNC_SELECT)), {}, 1, "&Properties"},
      {"unknown reply", LRESULT(MAKELONG(1, 7)), {}, 1, "<owner>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    g_menuCharReply = c.reply;
    size_t popups = 0;
    std::string highlighted = "-";
    bool checked = false;
    // "n" belongs to New, which is owner-drawn now and so has no text: the
    // owner is asked.
    Keys({"key Alt", "key Down", "key N"}, {[&] {
           popups = pv::OpenPopups().size();
           highlighted = Highlighted();
           checked = true;
         }});
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(checked ? popups : 0u, c.popupsAfter);
    EXPECT_EQ(checked ? highlighted : "-", c.highlighted);
    std::vector<std::string> chars;
    for (const Rec& r : Log())
      if (r.msg == WM_MENUCHAR) chars.push_back(Describe(r));
    EXPECT_EQ(chars, std::vector<std::string>{"MENUCHAR n 10 file"});
  }
}

TEST_F(MenuLoopTest, MenuCharOnTheBarAndAnAltKeyWithoutMatch) {
  // Alt+Q matches no bar item: the owner is asked with flags 0; an execute
  // reply opens that bar item's popup.
  g_menuCharReply = LRESULT(MAKELONG(1, MNC_EXECUTE));
  HMENU open = 0;
  Keys({"key Alt+Q"}, {[&] { open = pv::OpenPopups().empty() ? 0 : pv::OpenPopups()[0].menu; }});
  EXPECT_EQ(open, edit_);
  bool sawChar = false;
  for (const Rec& r : Log())
    if (r.msg == WM_MENUCHAR) {
      EXPECT_EQ(Describe(r), "MENUCHAR q 0 bar");
      sawChar = true;
    }
  EXPECT_TRUE(sawChar);

  // Ignored, the key leaves no menu open.
  ClearLog();
  g_menuCharReply = MNC_IGNORE;
  bool idled = false;
  Keys({"key Alt+Q"}, {[&] { idled = true; }});
  EXPECT_FALSE(idled);
  EXPECT_EQ(Sequence().back(), "EXITMENULOOP 0");
}

TEST_F(MenuLoopTest, Mnemonics) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<UINT> commands;
    std::string highlighted;  // at the idle after the keys
  };
  const Case cases[] = {
      {{"key Alt+F", "key O"}, {102}, "-"},            // unique: executes
      {{"key Alt+F", "key X"}, {103}, "-"},            // "E&xit": not the first letter
      {{"key Alt+F", "key R"}, {}, "&One"},            // an opener opens
      {{"key Alt+F", "key P"}, {}, "&Print"},          // two share "p": select the first,
      {{"key Alt+F", "key P", "key P"}, {}, "&Properties"},  // then the next
      {{"key Alt+F", "key P", "key P", "key P"}, {}, "&Print"},  // and round again
      {{"key Alt+E", "key C"}, {302}, "-"},
      {{"key Alt+G"}, {401}, "-"},  // a command on the bar itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.back());
    ClearLog();
    std::string highlighted = "-";
    Keys(c.keys, {[&] { highlighted = Highlighted(); }});
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(highlighted, c.highlighted);
  }
  // A unique mnemonic of a greyed item only selects it.
  EnableMenuItem(file_, 106, MF_BYCOMMAND | MF_GRAYED);
  ModifyMenuA(file_, 4, MF_BYPOSITION | MF_STRING | MF_GRAYED, 104, "Print");
  ClearLog();
  std::string highlighted;
  Keys({"key Alt+F", "key P"}, {[&] { highlighted = Highlighted(); }});
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(highlighted, "&Properties");
}

TEST_F(MenuLoopTest, KeyboardNavigation) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after Alt
    size_t popups;
    HMENU deepest;  // resolved below: 0 = none
    std::string highlighted;
    int barSel;
  };
  std::vector<Case> cases = {
      {"Alt selects the first bar item", {}, 0, 0, "-", 0},
      {"Down opens with the first item", {"key Down"}, 1, file_, "<owner>", 0},
      {"Up wraps to the last", {"key Down", "key Up"}, 1, file_, "E&xit", 0},
      {"Down skips the separator", {"key Down", "key Down", "key Down"}, 1, file_, "&Recent", 0},
      {"Down passes greyed items", {"key Down", "key Down", "key Down", "key Down"}, 1, file_,
       "&Print", 0},
      {"Down wraps to the first", {"key Down", "key Up", "key Down"}, 1, file_, "<owner>", 0},
      {"Right opens a submenu", {"key Down", "key Down", "key Down", "key Right"}, 2, recent_,
       "&One", 0},
      {"Left closes it", {"key Down", "key Down", "key Down", "key Right", "key Left"}, 1, file_,
       "&Recent", 0},
      {"Esc closes one level", {"key Down", "key Down", "key Down", "key Right", "key Escape"}, 1,
       file_, "&Recent", 0},
      {"Right elsewhere moves along the bar", {"key Down", "key Right"}, 1, edit_, "&Undo", 1},
      {"Left from the first wraps to the last", {"key Down", "key Left"}, 0, 0, "-", 2},
      {"Right on the bar selects without opening", {"key Right"}, 0, 0, "-", 1},
      {"Esc from a popup goes back to the bar", {"key Down", "key Escape"}, 0, 0, "-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    std::vector<std::string> keys{"key Alt"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    std::vector<pv::PopupInfo> popups;
    std::string highlighted;
    int barSel = -1;
    Keys(keys, {[&] {
           popups = pv::OpenPopups();
           highlighted = Highlighted();
           const auto bar = pv::MenuBarItems(hwnd_);
           for (size_t i = 0; i < bar.size(); ++i)
             if (bar[i].highlighted) barSel = int(i);
         }});
    EXPECT_EQ(popups.size(), c.popups);
    if (!popups.empty()) {
      EXPECT_EQ(popups.back().menu, c.deepest);
    }
    EXPECT_EQ(highlighted, c.highlighted);
    EXPECT_EQ(barSel, c.barSel);
    EXPECT_TRUE(Commands().empty());
  }
  // Esc from the bar selection ends the loop; F10 enters like Alt.
  ClearLog();
  bool idled = false;
  Keys({"key F10", "key Escape"}, {[&] { idled = true; }});
  EXPECT_FALSE(idled);
  EXPECT_EQ(Sequence().front(), "ENTERMENULOOP 0");
  EXPECT_EQ(Sequence().back(), "EXITMENULOOP 0");
}

TEST_F(MenuLoopTest, EnterRunsEnabledItemsOnly) {
  // Greyed Print: Enter does nothing; then Exit runs.
  Keys({"key Alt", "key Down", "key Down", "key Down", "key Down", "key Return", "key Up",
        "key Return"});
  EXPECT_TRUE(Commands().empty());
  ClearLog();
  Keys({"key Alt", "key Down", "key Up", "key Return"});
  EXPECT_EQ(Commands(), std::vector<UINT>{103});
}

TEST_F(MenuLoopTest, SubmenuShowDelayRunsOnThePumpClock) {
  size_t at399 = 0, at400 = 0;
  DWORD start = 0;
  ClickBar(0, {
                  [&] {
                    start = GetTickCount();
                    Input(At("move", PopupItem(0, 3)));  // onto Recent
                  },
                  [&] {
                    pv::AdvancePumpClock(399);
                    Input(At("move", PopupItem(0, 3)));  // something to do meanwhile
                  },
                  [&] {
                    at399 = pv::OpenPopups().size();
                    pv::AdvancePumpClock(1);  // the timer falls due
                  },
                  [&] { at400 = pv::OpenPopups().size(); },
              });
  EXPECT_EQ(at399, 1u);
  EXPECT_EQ(at400, 2u);
  EXPECT_EQ(GetTickCount() - start, 400u);

  // A click on the opener opens it at once, with nothing selected in it.
  size_t afterClick = 0;
  std::string highlighted;
  ClickBar(0, {[&] { Input(At("click", PopupItem(0, 3))); },
               [&] {
                 afterClick = pv::OpenPopups().size();
                 highlighted = Highlighted();
               }});
  EXPECT_EQ(afterClick, 2u);
  EXPECT_EQ(highlighted, "");
}

TEST_F(MenuLoopTest, MouseTracking) {
  // Sliding along the bar switches popups.
  HMENU slid = 0;
  ClickBar(0, {[&] { Input(At("move", BarItem(1))); },
               [&] { slid = pv::OpenPopups().empty() ? 0 : pv::OpenPopups()[0].menu; }});
  EXPECT_EQ(slid, edit_);
  EXPECT_TRUE(Commands().empty());

  // Sliding from an open popup to a command item of the bar and clicking it
  // runs that command.
  ClearLog();
  ClickBar(0, {[&] { Input(At("move", BarItem(2))); }, [&] { Input(At("click", BarItem(2))); }});
  EXPECT_EQ(Commands(), std::vector<UINT>{401});

  // A click outside every menu ends the loop and is not passed on.
  ClearLog();
  bool idledAgain = false;
  ClickBar(0, {[&] {
                 RECT wr;
                 GetWindowRect(hwnd_, &wr);
                 Input(At("click", {wr.right - 20, wr.bottom - 20}));  // the client area
               },
               [&] { idledAgain = true; }});
  EXPECT_FALSE(idledAgain);
  EXPECT_TRUE(pvtest::CallsOf(hwnd_, WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(Commands().empty());

  // A click on a greyed item runs nothing and leaves the menu open; a click
  // on the open bar item closes it.
  ClearLog();
  size_t open = 0;
  ClickBar(0, {[&] { Input(At("click", PopupItem(0, 4))); },
               [&] {
                 open = pv::OpenPopups().size();
                 Input(At("click", BarItem(0)));
               },
               [&] { idledAgain = true; }});
  EXPECT_EQ(open, 1u);
  EXPECT_FALSE(idledAgain);
  EXPECT_TRUE(Commands().empty());

  // Press on the bar, drag to an item, release there: it runs.
  ClearLog();
  g_idle.push_back([&] {
    Input(At("move", PopupItem(0, 7)));
    Input("up");
  });
  Input(At("move", BarItem(0)));
  Input("down");
  Pump();
  g_idle.clear();
  EXPECT_EQ(Commands(), std::vector<UINT>{103});
}

TEST_F(MenuLoopTest, OpenPopupsRectanglesAreTheHitTestRectangles) {
  // The pointer visits two corner pixels of every item as OpenPopups()
  // reports it, then a pixel of the frame below the last item; each visit is
  // checked at the next idle (and the next visit made then).
  struct Visit {
    POINT p;
    int expect;  // the item that must be highlighted, -1 for none
  };
  std::vector<Visit> visits;
  std::vector<std::string> wrong;
  size_t next = 0;
  std::function<void()> step = [&] {
    const auto popups = pv::OpenPopups();
    if (next > 0) {
      int got = -1;
      for (size_t i = 0; i < popups.at(0).items.size(); ++i)
        if (popups[0].items[i].highlighted) got = int(i);
      if (got != visits[next - 1].expect)
        wrong.push_back("at " + std::to_string(visits[next - 1].p.x) + "," +
                        std::to_string(visits[next - 1].p.y) + ": " + std::to_string(got));
    }
    if (next == visits.size()) return;
    Input(At("move", visits[next++].p));
    g_idle.push_back(step);
  };
  g_idle.push_back([&] {
    const auto popup = pv::OpenPopups().at(0);
    for (size_t i = 0; i < popup.items.size(); ++i) {
      const RECT& r = popup.items[i].rect;
      const int expect = popup.items[i].separator ? -1 : int(i);
      visits.push_back({{r.left, r.top}, expect});
      visits.push_back({{r.right - 1, r.bottom - 1}, expect});
    }
    const RECT& last = popup.items.back().rect;
    visits.push_back({{last.left, last.bottom}, -1});
    ASSERT_LT(last.bottom, popup.rect.bottom);
    step();
  });
  Input(At("click", BarItem(0)));
  Pump();
  g_idle.clear();
  EXPECT_GT(visits.size(), 10u);
  EXPECT_EQ(next, visits.size());
  EXPECT_TRUE(wrong.empty()) << wrong.front();
}

TEST_F(MenuLoopTest, TrackPopupMenuReturnsOrPostsTheCommand) {
  // With TPM_RETURNCMD the id comes back and nothing is posted.
  g_idle.push_back([&] { Input(At("click", PopupItem(0, 1))); });
  EXPECT_EQ(TrackPopupMenu(file_, TPM_RETURNCMD, 150, 150, 0, hwnd_, nullptr), 102);
  Pump();
  EXPECT_TRUE(Commands().empty());
  const std::vector<std::string> expected = {
      "ENTERMENULOOP 1", "INITMENU file", "INITMENUPOPUP file 0", "MEASUREITEM 101",
      "DRAWITEM 101 1 0", "IDLE", "MENUSELECT file 102 8080", "MENUSELECT close", "UNINIT file",
      "EXITMENULOOP 1"};
  EXPECT_EQ(Sequence(), expected);

  // Without it: TRUE, and WM_COMMAND arrives through the queue.
  ClearLog();
  g_idle.push_back([&] { Input("key X"); });
  EXPECT_EQ(TrackPopupMenu(file_, 0, 150, 150, 0, hwnd_, nullptr), TRUE);
  Pump();
  EXPECT_EQ(Commands(), std::vector<UINT>{103});

  // Cancelled: 0 with TPM_RETURNCMD; TPM_NONOTIFY keeps the notifications
  // away but still asks the owner to measure and draw.
  ClearLog();
  g_idle.push_back([&] { Input("key Escape"); });
  EXPECT_EQ(TrackPopupMenu(file_, TPM_RETURNCMD | TPM_NONOTIFY, 150, 150, 0, hwnd_, nullptr), 0);
  EXPECT_EQ(Sequence(), (std::vector<std::string>{"MEASUREITEM 101", "DRAWITEM 101 1 0"}));

  // Not while another menu is open; not for an empty menu.
  BOOL nested = -1;
  g_idle.push_back([&] { nested = TrackPopupMenu(edit_, TPM_RETURNCMD, 0, 0, 0, hwnd_, nullptr); });
  Input(At("click", BarItem(0)));
  Pump();
  g_idle.clear();
  EXPECT_EQ(nested, FALSE);
  const HMENU empty = CreatePopupMenu();
  EXPECT_EQ(TrackPopupMenu(empty, 0, 0, 0, 0, hwnd_, nullptr), FALSE);
  DestroyMenu(empty);
}

TEST_F(MenuLoopTest, OwnersThatDestroyThingsMidLoop) {
  struct Case {
    const char* name;
    UINT when;  // the message that triggers it
    std::function<void()> act;
  };
  const Case cases[] = {
      {"destroys the open popup's menu", WM_INITMENUPOPUP, [&] { DestroyMenu(file_); }},
      {"empties the popup", WM_INITMENUPOPUP,
       [&] {
         while (GetMenuItemCount(file_) > 0) DeleteMenu(file_, 0, MF_BYPOSITION);
       }},
      {"destroys the menu while measuring", WM_MEASUREITEM, [&] { DestroyMenu(file_); }},
      {"removes items while drawing", WM_DRAWITEM,
       [&] {
         while (GetMenuItemCount(file_) > 1) DeleteMenu(file_, 1, MF_BYPOSITION);
       }},
      {"replaces the menu bar", WM_MENUSELECT, [&] { SetMenu(hwnd_, 0); }},
      {"destroys the window", WM_MENUSELECT, [&] { DestroyWindow(hwnd_); }},
      {"destroys the window while drawing", WM_DRAWITEM, [&] { DestroyWindow(hwnd_); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    bool fired = false;
    pvtest::SetCallHook([&](HWND, UINT msg, WPARAM, LPARAM) {
      if (msg != c.when || fired) return;
      fired = true;
      c.act();
    });
    // Open File by keyboard (selecting New), move down, hover Recent.
    Keys({"key Alt", "key Down", "key Down", "key Down", "key Down"},
         {[&] { Input(At("move", PopupItem(0, 3))); }, [&] { pv::AdvancePumpClock(1000); }});
    pvtest::SetCallHook(nullptr);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(pv::OpenPopups().empty());
    if (!IsWindow(hwnd_)) hwnd_ = 0;
    if (GetMenu(hwnd_) != bar_) DestroyMenu(bar_);
  }
}

// The test driver's by-name actions: a person's clicks found by caption,
// through submenus, with the real loop's messages; and its failures.
TEST_F(MenuLoopTest, TheDriverActsByCaption) {
  pvtest::MemoryPresenter input;
  pvtest::UiDriver ui(input);
  std::vector<pv::PopupInfo> hovered;
  ui.Choose("&File/&Recent/&Two")
      .Hover("File/Recent")
      .Then([&] { hovered = pv::OpenPopups(); })
      .Script("key Escape\nkey Escape")
      .OpenMenu("&Edit")
      .WaitPopup()
      .Choose("&Edit/Copy")
      .Choose("&Go");
  ui.Run();
  EXPECT_EQ(Commands(), (std::vector<UINT>{202, 302, 401}));
  ASSERT_EQ(hovered.size(), 2u) << "hover waits for the submenu";
  EXPECT_EQ(hovered[1].menu, recent_);
  EXPECT_TRUE(hovered[0].items[3].highlighted);
  EXPECT_TRUE(input.errors().empty());
  const std::vector<std::string> opened = {"ENTERMENULOOP 0", "INITMENU bar", "MENUSELECT bar 0 8090",
                                           "INITMENUPOPUP file 0"};
  const std::vector<std::string> seq = Sequence();
  ASSERT_GE(seq.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(seq.begin(), seq.begin() + 4), opened) << "a mouse opening";

  // Owner-drawn items read by the caption their owner gives.
  ClearLog();
  pv::SetCaptionSource([&](HMENU menu, int pos) { return menu == file_ && pos == 0 ? "&New\tCtrl+N" : ""; });
  ui.Choose("&File/New");
  ui.Run();
  pv::SetCaptionSource(nullptr);
  EXPECT_EQ(Commands(), std::vector<UINT>{101});
}

TEST_F(MenuLoopTest, TheDriverFailsWithTheMissingName) {
  pvtest::MemoryPresenter input;
  pvtest::UiDriver ui(input);
  struct Case {
    std::function<void()> act;
    const char* says;
  };
  const Case cases[] = {
      {[&] { ui.WaitPopup(300); }, "wait-popup: no popup opened within 300 ms"},
      {[&] { ui.Choose("&File/&Nope"); }, "menu: no item '&Nope' in '&File' (it has '&Open...', '&Recent'"},
      {[&] { ui.Choose("&File/&Open.../Deeper"); }, "menu: '&Open...' opens no submenu"},
      {[&] { ui.OpenMenu("&Fiel"); }, "menu: no menu-bar item '&Fiel' (the bar has '&File', '&Edit', '&Go')"},
  };
  for (const Case& c : cases) {
    EXPECT_NONFATAL_FAILURE(
        {
          c.act();
          ui.Script("key Escape\nkey Escape");
          ui.Run();
        },
        c.says);
  }
  EXPECT_EQ(input.errors().size(), 4u);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuLoopTest, AMenuChangedWhileOpenIsLaidOutAgain) {
  size_t before = 0, after = 0;
  std::string highlighted;
  ClickBar(0, {[&] {
                 before = pv::OpenPopups().at(0).items.size();
                 AppendMenuA(file_, MF_STRING, 107, "&Added");
                 Input("key End");
               },
               [&] {
                 after = pv::OpenPopups().at(0).items.size();
                 highlighted = Highlighted();
               }});
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(highlighted, "&Added");
}

// The loop repaints only the bar items whose look changed; what the bar
// shows must be what a whole repaint of it shows, at every step and after
// the loop.
TEST_F(MenuLoopTest, TheBarShowsWhatAWholeRepaintShows) {
  RECT wr;
  ASSERT_TRUE(GetWindowRect(hwnd_, &wr));
  const int w = wr.right - wr.left, h = wr.bottom - wr.top;
  auto window = [&] {
    const HDC wdc = GetWindowDC(hwnd_), mem = CreateCompatibleDC(wdc);
    const HBITMAP bm = CreateCompatibleBitmap(wdc, w, h);
    const HGDIOBJ old = SelectObject(mem, bm);
    BitBlt(mem, 0, 0, w, h, wdc, 0, 0, SRCCOPY);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    GetBitmapBits(bm, LONG(px.size() * 4), px.data());
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    ReleaseDC(hwnd_, wdc);
    return px;
  };
  int checks = 0, differing = 0;
  auto check = [&] {
    const auto shown = window();
    pv::RepaintMenuBar(hwnd_);
    ++checks;
    if (shown != window()) ++differing;
  };
  // A key at each idle, after the check of what the last one showed.
  const std::vector<std::string> keys{"key Right", "key Right", "key Left", "key Down", "key Left",
                                      "key Right", "key Escape", "key Left", "key Escape"};
  std::vector<std::function<void()>> steps;
  for (const std::string& k : keys)
    steps.push_back([&check, k] {
      check();
      Input(k);
    });
  Keys({"key Alt"}, steps);
  check();  // after the loop
  EXPECT_EQ(checks, int(keys.size()) + 1);
  EXPECT_EQ(differing, 0);
}

}  // namespace
