// Composition by changed rectangles: through a scripted run (popups opening
// and closing, the highlight moving, a window repainting part of itself,
// windows moved, hidden, shown, restacked and destroyed, a scheme change,
// drawing on the screen itself), at scales 1 and 3 and in the classic and
// dark schemes, every screen the pump presents equals a full composition
// pixel for pixel, shows no pixel of a backing that was never painted (the
// poison of builds that poison them), every pixel that changed between two
// presented screens lies in a rectangle the presenter was told of, and a
// highlight move composes no more than the two items it repaints; each
// drawing call on a window shows at the next composition; and a full
// composition of overlapping windows, each pixel written once, equals the
// windows copied one over another from the bottom up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour_schemes.h"
#include "platform/presenter.h"
#include "platform/user/drawing/glyph.h"
#include "platform/user/messages/pump_internal.h"
#include "platform/user/windows/introspect.h"
#include "platform/user/windows/window_internal.h"
#include "platform/user/windows/window_ops.h"
#include "platform/win32.h"
#include "tests/support/bitmap_makers.h"
#include "tests/support/memory_presenter.h"
#include "tests/support/menu_window_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

bool Inside(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// A pointer move over the desktop: input, so the pump presents the screen
// after the step before it.
std::string Step(int n) { return "move " + std::to_string(1000 + n % 20) + " 5"; }

long long Area(const std::vector<RECT>& rects) {
  long long a = 0;
  for (const RECT& r : rects) a += (long long)(r.right - r.left) * (r.bottom - r.top);
  return a;
}

// Checks every presented screen against a full composition and against the
// screen presented before it: the screen surface as the pump's default
// composes it, or, for a presenter that keeps its own screen, that screen
// with the pieces copied into it. The pieces must cover each changed pixel
// once and nothing else.
class ComparingPresenter : public pvtest::MemoryPresenter {
 public:
  explicit ComparingPresenter(bool keepsOwnScreen) : keepsOwnScreen_(keepsOwnScreen) {}
  void PresentChanges(const pv::ScreenChanges& changes) override {
    if (!keepsOwnScreen_) return MemoryPresenter::PresentChanges(changes);
    const pv::Surface& screen = pv::ScreenSurface();
    const int w = screen.width(), h = screen.height();
    if (own_.width() != w || own_.height() != h) {
      ASSERT_TRUE(own_.Allocate(w, h, 32));
    }
    std::vector<uint8_t> covered(size_t(w) * h, 0);
    for (const pv::ScreenPiece& p : changes.pieces) {
      pv::DrawScreenPiece(p, own_.row(0), own_.step(), {0, 0});
      for (LONG y = p.dest.top; y < p.dest.bottom; ++y)
        for (LONG x = p.dest.left; x < p.dest.right; ++x) ++covered[size_t(y) * w + x];
    }
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (covered[size_t(y) * w + x] != (Inside(changes.changed, x, y) ? 1 : 0) && wrong++ < 3)
          ADD_FAILURE() << "frame " << checked_ + 1 << ": (" << x << ", " << y << ") is in "
                        << int(covered[size_t(y) * w + x]) << " pieces";
    mismatches_ += wrong;
    PresentRects(own_, changes.changed);
  }
  void PresentRects(const pv::Surface& screen, const std::vector<RECT>& changed) override {
    ++checked_;
    largest_ = std::max(largest_, Area(changed));
    pv::ComposeWholeScreen(full_);
    const int w = screen.width(), h = screen.height();
    int wrong = 0, untold = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t p = screen.Get(x, y);
        if (p != full_.Get(x, y) && wrong++ < 3)
          ADD_FAILURE() << "frame " << checked_ << ": (" << x << ", " << y << ") is " << std::hex << p
                        << ", a full composition gives " << full_.Get(x, y);
        if (p == pv::kBackingPoison && wrong++ < 3)
          ADD_FAILURE() << "frame " << checked_ << ": (" << x << ", " << y << ") was never painted";
        if (!previous_.empty() && previous_[size_t(y) * w + x] != p && !Inside(changed, x, y) &&
            untold++ < 3)
          ADD_FAILURE() << "frame " << checked_ << ": (" << x << ", " << y << ") changed untold";
      }
    mismatches_ += wrong + untold;
    previous_.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) previous_[size_t(y) * w + x] = screen.Get(x, y);
    MemoryPresenter::PresentRects(screen, changed);
  }
  int checked() const { return checked_; }
  // The largest area presented as changed in one frame since the last call.
  long long TakeLargest() { return std::exchange(largest_, 0); }
  int mismatches() const { return mismatches_; }

 private:
  bool keepsOwnScreen_;
  pv::Surface own_, full_;
  std::vector<uint32_t> previous_;
  int checked_ = 0, mismatches_ = 0;
  long long largest_ = 0;
};

// Client areas painted in a colour that changes with every paint, so that
// a repaint shows.
int g_paints = 0;
LRESULT PaintStripes(HWND hwnd, UINT, WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  const HBRUSH b = CreateSolidBrush(RGB(40 + (g_paints * 37) % 200, 90, 200 - (g_paints * 23) % 150));
  ++g_paints;
  FillRect(dc, &ps.rcPaint, b);
  DeleteObject(b);
  EndPaint(hwnd, &ps);
  return 0;
}

class Composition : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::ResetMessageQueue();
    pvtest::ResetRecorder();
    pvtest::SetHandler(WM_PAINT, PaintStripes);
    pv::ApplyColourScheme(pv::ColourScheme::Standard);
  }
  void TearDown() override {
    pv::ApplyColourScheme(pv::ColourScheme::Standard);
    pvtest::ResetRecorder();
    EXPECT_TRUE(pv::SetDesktopScale(1));
  }
};

long long AreaOf(const RECT& r) { return (long long)(r.right - r.left) * (r.bottom - r.top); }

// The highlighted item of the innermost popup; empty when none is.
RECT HighlightedItem() {
  const std::vector<pv::PopupInfo> open = pv::OpenPopups();
  if (!open.empty())
    for (const pv::PopupItemInfo& it : open.back().items)
      if (it.highlighted) return it.rect;
  return RECT{};
}

struct Run {
  int scale;
  pv::ColourScheme scheme;
  bool keepsOwnScreen;  // the presenter copies the pieces into a screen of its own
};
class ComposedRuns : public Composition, public ::testing::WithParamInterface<Run> {};

TEST_P(ComposedRuns, EveryPresentedScreenEqualsAFullComposition) {
  ASSERT_TRUE(pv::SetDesktopScale(GetParam().scale));
  pv::ApplyColourScheme(GetParam().scheme);
  ComparingPresenter screen(GetParam().keepsOwnScreen);
  pvtest::MenuWindow main({{0, "&File"},
                           {1, "&New", 101},
                           {1, "&Open", 102},
                           {1, "&Recent"},
                           {2, "&One", 111},
                           {2, "&Two", 112},
                           {1, "E&xit", 103},
                           {0, "&Edit"},
                           {1, "&Undo", 201}});
  pvtest::MenuWindow other({}, "Other");
  MoveWindow(other.hwnd(), 300, 200, 300, 200, TRUE);
  ShowWindow(other.hwnd(), SW_SHOW);
  ShowWindow(main.hwnd(), SW_SHOW);
  SetActiveWindow(main.hwnd());
  SetFocus(main.hwnd());
  HWND third = 0;

  // Each move of the highlight: the largest area presented in its frame,
  // and the areas of the item left and the item reached.
  struct Move {
    long long composed, items;
  };
  std::vector<Move> moves;
  RECT from{};
  pvtest::UiDriver ui(screen);
  ui.Script("key Alt+F");  // a popup opens with its first item selected
  for (const char* key : {"Down", "Down", "Up", "Down", "Down", "Down", "Up"})
    ui.Then([&] {
        from = HighlightedItem();
        screen.TakeLargest();
      })
        .Script(std::string("key ") + key)
        .Then([&] { moves.push_back({screen.TakeLargest(), AreaOf(from) + AreaOf(HighlightedItem())}); });
  ui.Script("key Escape\nkey Escape")
      .Script("key Alt+F\nkey Down\nkey Down\nkey Right\nkey Down\nkey Escape\nkey Escape\nkey Escape")  // a submenu
      .OpenMenu("&Edit")
      .WaitPopup()
      .Script("key Escape\nkey Escape")
      .Then([&] {
        // Part of a window repaints itself; then the whole of another.
        const RECT part{30, 20, 90, 60};
        InvalidateRect(main.hwnd(), &part, TRUE);
        InvalidateRect(other.hwnd(), nullptr, TRUE);
      })
      .Script(Step(1))
      .Then([&] { MoveWindow(other.hwnd(), 120, 90, 260, 180, TRUE); })
      .Script(Step(2))
      .Then([&] { ShowWindow(other.hwnd(), SW_HIDE); })
      .Script(Step(3))
      .Then([&] {
        ShowWindow(other.hwnd(), SW_SHOW);
        SetActiveWindow(other.hwnd());  // above the main window now
      })
      .Script(Step(4))
      .Then([&] {
        third = CreateWindowExA(0, "EngineTestWindow", "Third", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500,
                                400, 200, 150, 0, 0, pvtest::RecordingProc());
      })
      .Script(Step(5))
      .Then([&] { pv::ApplyColourScheme(pv::ColourScheme::Dark); })  // the desktop colour too
      .Script(Step(6))
      .Then([&] {
        // Drawing on the screen itself lasts only until the next composition.
        const HDC dc = GetDC(0);
        const RECT r{5, 700, 60, 760};
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        ReleaseDC(0, dc);
      })
      .Script(Step(7))
      .Then([&] { DestroyWindow(third); })
      .Script(Step(99) + "\nkey Alt+F\nkey Escape\nkey Escape");
  ui.Run();

  EXPECT_GT(screen.checked(), 15);
  EXPECT_EQ(screen.mismatches(), 0);
  // A move of the highlight composes the two items it repaints, not the
  // popup or the screen.
  ASSERT_EQ(moves.size(), 7u);
  for (const Move& m : moves) {
    EXPECT_GT(m.composed, 0);
    EXPECT_LE(m.composed, m.items);
  }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndSchemes, ComposedRuns,
                         ::testing::Values(Run{1, pv::ColourScheme::Standard, false},
                                           Run{3, pv::ColourScheme::Standard, false},
                                           Run{1, pv::ColourScheme::Dark, false},
                                           Run{3, pv::ColourScheme::Dark, false},
                                           Run{1, pv::ColourScheme::Standard, true},
                                           Run{3, pv::ColourScheme::Dark, true}),
                         [](const ::testing::TestParamInfo<Run>& info) {
                           return "Scale" + std::to_string(info.param.scale) +
                                  (info.param.scheme == pv::ColourScheme::Dark ? "Dark" : "Classic") +
                                  (info.param.keepsOwnScreen ? "Pieces" : "");
                         });

// Each drawing call on a window DC notes what it drew: a composition made
// right after it, with nothing else drawn, shows it as a full one does.
TEST_F(Composition, EveryDrawingCallOnAWindowShowsAtTheNextComposition) {
  pvtest::MenuWindow main({{0, "&File"}, {1, "&New", 101}});
  MoveWindow(main.hwnd(), 50, 40, 400, 300, TRUE);
  ShowWindow(main.hwnd(), SW_SHOW);
  UpdateWindow(main.hwnd());
  const HBITMAP bmp = pvtest::MakeBitmap(24, 24, [](int x, int y) { return RGB(200, BYTE(10 * x), BYTE(10 * y)); });
  const HICON icon = pvtest::MakeIcon(16, 16, RGB(30, 160, 40));
  const HICON alphaIcon = pvtest::MakeAlphaIcon(16, RGB(200, 40, 90));
  const HDC source = CreateCompatibleDC(0);
  const HGDIOBJ oldBmp = SelectObject(source, bmp);
  const HPEN pen = CreatePen(PS_SOLID, 3, RGB(10, 10, 200));
  const struct {
    const char* name;
    std::function<void(HDC)> draw;
  } calls[] = {
      {"FillRect", [](HDC dc) { const RECT r{10, 10, 60, 40}; FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT)); }},
      {"FrameRect", [](HDC dc) { const RECT r{70, 10, 120, 40}; FrameRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT)); }},
      {"TextOutA", [](HDC dc) { SetBkMode(dc, TRANSPARENT); TextOutA(dc, 130, 12, "Text", 4); }},
      {"TextOutA opaque", [](HDC dc) { SetBkMode(dc, OPAQUE); SetBkColor(dc, RGB(250, 250, 0)); TextOutA(dc, 180, 12, "Opaque", 6); }},
      {"BitBlt", [&](HDC dc) { BitBlt(dc, 10, 60, 24, 24, source, 0, 0, SRCCOPY); }},
      {"PatBlt", [](HDC dc) { PatBlt(dc, 40, 60, 20, 20, DSTINVERT); }},
      {"StretchBlt", [&](HDC dc) { StretchBlt(dc, 70, 60, 48, 30, source, 0, 0, 24, 24, SRCCOPY); }},
      {"SetPixel", [](HDC dc) { SetPixel(dc, 130, 70, RGB(0, 0, 0)); }},
      {"DrawIconEx", [&](HDC dc) { DrawIconEx(dc, 140, 60, icon, 16, 16, 0, 0, DI_NORMAL); }},
      {"Rectangle", [&](HDC dc) { const HGDIOBJ o = SelectObject(dc, pen); Rectangle(dc, 170, 60, 210, 90); SelectObject(dc, o); }},
      {"LineTo", [&](HDC dc) { const HGDIOBJ o = SelectObject(dc, pen); MoveToEx(dc, 220, 60, nullptr); LineTo(dc, 280, 95); SelectObject(dc, o); }},
      {"DrawEdge", [](HDC dc) { RECT r{10, 100, 80, 140}; DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE); }},
      {"a glyph", [](HDC dc) { pv::PaintGlyph(dc, pv::kCheckMarkGlyph, 100, 110, RGB(0, 0, 0), 2); }},
      {"AlphaBlend", [&](HDC dc) { AlphaBlend(dc, 220, 100, 24, 24, source, 0, 0, 24, 24, {AC_SRC_OVER, 0, 128, 0}); }},
      {"AlphaBlend stretched", [&](HDC dc) { AlphaBlend(dc, 250, 100, 40, 30, source, 0, 0, 24, 24, {AC_SRC_OVER, 0, 90, 0}); }},
      {"DrawIconEx with alpha", [&](HDC dc) { DrawIconEx(dc, 300, 110, alphaIcon, 16, 16, 0, 0, DI_NORMAL); }},
  };
  pv::Surface full;
  pv::ComposeScreen();
  for (const auto& call : calls) {
    SCOPED_TRACE(call.name);
    const HDC dc = GetDC(main.hwnd());
    call.draw(dc);
    ReleaseDC(main.hwnd(), dc);
    const pv::Surface& screen = pv::ComposeScreen();
    pv::ComposeWholeScreen(full);
    int wrong = 0;
    for (int y = 0; y < screen.height() && wrong == 0; ++y)
      for (int x = 0; x < screen.width(); ++x)
        if (screen.Get(x, y) != full.Get(x, y)) {
          ++wrong;
          ADD_FAILURE() << "(" << x << ", " << y << ") drawn but not composed";
          break;
        }
  }
  SelectObject(source, oldBmp);
  DeleteDC(source);
  DeleteObject(bmp);
  DestroyIcon(icon);
  DestroyIcon(alphaIcon);
  DeleteObject(pen);
}

// Builds that poison the backings they leave uncleared do poison them (so
// that the runs above would see an unpainted pixel reach the screen).
TEST_F(Composition, UnclearedPopupBackingsArePoisonedUntilPainted) {
  if (!pv::BackingsPoisoned()) GTEST_SKIP() << "this build leaves uncleared backings as they are";
  const HWND popup = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "#32768", "", WS_POPUP, 10, 10,
                                     40, 30, 0, 0, pvtest::RecordingProc());
  ASSERT_TRUE(popup);
  const pv::WindowObj* w = pv::LookupWindow(popup);
  ASSERT_TRUE(w && !w->backing.empty());
  EXPECT_EQ(w->backing.Get(0, 0), pv::kBackingPoison);
  EXPECT_EQ(w->backing.Get(39, 29), pv::kBackingPoison);
  DestroyWindow(popup);
}

TEST_F(Composition, OverlappingWindowsShowAsIfCopiedFromTheBottomUp) {
  pvtest::MenuWindow a({}, "A"), b({}, "B"), c({}, "C");
  MoveWindow(a.hwnd(), 100, 100, 300, 200, TRUE);
  MoveWindow(b.hwnd(), 200, 150, 300, 200, TRUE);  // over A's lower right
  MoveWindow(c.hwnd(), 150, 50, 100, 400, TRUE);   // across both, taller than each
  for (HWND h : {a.hwnd(), b.hwnd(), c.hwnd()}) {
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
  }
  const pv::Surface& screen = pv::ScreenSurface();
  pv::Surface composed, reference;
  pv::ComposeWholeScreen(composed);
  ASSERT_TRUE(reference.Allocate(screen.width(), screen.height(), 32));
  const uint32_t desktop = pv::ToPixel(GetSysColor(COLOR_DESKTOP));
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x) reference.row32(y)[x] = desktop;
  for (HWND h : pv::TopLevelZOrder()) {
    const pv::WindowObj* w = pv::LookupWindow(h);
    if (!w || !w->visible) continue;
    for (int y = 0; y < w->backing.height(); ++y)
      for (int x = 0; x < w->backing.width(); ++x) {
        const int sx = w->rect.left + x, sy = w->rect.top + y;
        if (sx < w->rect.right && sy < w->rect.bottom && reference.Contains(sx, sy))
          reference.row32(sy)[sx] = w->backing.Get(x, y);
      }
  }
  int wrong = 0;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x)
      if (composed.Get(x, y) != reference.Get(x, y) && wrong++ < 3)
        ADD_FAILURE() << "(" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
}

// The screen surface is composed only when it is used: a screen DC reads
// what shows, though nothing composed it since a window drew, and what it
// draws stays until the pump shows the screen again.
TEST_F(Composition, AScreenDCReadsWhatShowsAndKeepsWhatItDraws) {
  pvtest::MenuWindow main({}, "Main");
  MoveWindow(main.hwnd(), 100, 100, 300, 200, TRUE);
  ShowWindow(main.hwnd(), SW_SHOW);
  UpdateWindow(main.hwnd());
  pv::ComposeScreen();
  POINT o{0, 0};  // the client area's top left on the screen
  ClientToScreen(main.hwnd(), &o);
  const HDC window = GetDC(main.hwnd());
  const HBRUSH red = CreateSolidBrush(RGB(200, 10, 10));
  const RECT all{0, 0, 300, 200};
  FillRect(window, &all, red);
  ReleaseDC(main.hwnd(), window);
  (void)pv::TakeScreenChanges();  // what the pump takes leaves the surface as it was

  const HDC screen = GetDC(0);
  EXPECT_EQ(GetPixel(screen, o.x + 50, o.y + 50), RGB(200, 10, 10));
  const RECT a{o.x + 10, o.y + 10, o.x + 20, o.y + 20}, b{o.x + 30, o.y + 10, o.x + 40, o.y + 20};
  FillRect(screen, &a, GetSysColorBrush(COLOR_HIGHLIGHT));
  FillRect(screen, &b, GetSysColorBrush(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetPixel(screen, o.x + 15, o.y + 15), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetPixel(screen, o.x + 35, o.y + 15), GetSysColor(COLOR_HIGHLIGHT));
  ReleaseDC(0, screen);
  DeleteObject(red);
  // Shown again, the screen is the windows' once more.
  EXPECT_EQ(pv::ToColorRef(pv::ComposeScreen().Get(o.x + 15, o.y + 15)), RGB(200, 10, 10));
}

// With nothing changed nothing is composed again; a first composition, or
// one after the screen colour changed, composes the whole screen.
TEST_F(Composition, NothingChangedComposesNothing) {
  pvtest::MenuWindow main({{0, "&File"}, {1, "&New", 101}});
  ShowWindow(main.hwnd(), SW_SHOW);
  UpdateWindow(main.hwnd());
  pv::ComposeScreen();
  pv::ComposeScreen();
  EXPECT_TRUE(pv::LastComposedRects().empty());
  pv::ApplyColourScheme(pv::ColourScheme::HighContrastBlack);
  UpdateWindow(main.hwnd());
  const pv::Surface& s = pv::ComposeScreen();
  ASSERT_EQ(pv::LastComposedRects().size(), 1u);
  const RECT all = pv::LastComposedRects()[0];
  EXPECT_EQ(all.right - all.left, s.width());
  EXPECT_EQ(all.bottom - all.top, s.height());
}

}  // namespace
