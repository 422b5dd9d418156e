// The menu loop's core: the running loop, opening and closing popups,
// selection with its WM_MENUSELECT and repainting, choosing an item, the
// submenu show delay, and the modal pump with the closing notifications.
#include "platform/user/menus/menu_loop.h"

#include <algorithm>
#include <limits>

#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/messages/pump_internal.h"
#include "platform/user/windows/window_internal.h"

namespace pv {
namespace {

MenuLoop* g_active = nullptr;
constexpr uint32_t kShowTimer = 0x7FF0;  // on a popup window: the show delay
constexpr size_t kMaxDepth = 64;         // open popups at most
// WM_MENUSELECT's flags: the item's own 16 bits but MF_MOUSESELECT, which
// says how the item was reached, not what it is.
constexpr UINT kSelectItemFlags = 0xFFFF & ~MF_MOUSESELECT;
// WM_MENUSELECT's flags, with no menu, when the menu closes.
constexpr WORD kMenuClosing = 0xFFFF;
// The platform's default double-click time.
constexpr uint32_t kDoubleClickMs = 500;

WORD SelectFlags(const MenuItem& it, bool mouse, bool sysMenu) {
  return WORD((it.flags & kSelectItemFlags) | MF_HILITE | (mouse ? MF_MOUSESELECT : 0) |
              (sysMenu ? MF_SYSMENU : 0));
}

// WM_MENUSELECT for an item: a command by its id, an opener by its position.
void NotifySelect(MenuLoop& L, HMENU menu, int index, bool mouse) {
  MenuItem it;
  if (!ItemAt(menu, index, &it)) return;
  L.notifiedMenu = menu;
  L.notifiedItem = index;
  Notify(L, WM_MENUSELECT,
         MAKELONG(WORD(it.IsPopup() ? UINT(index) : it.id), SelectFlags(it, mouse, L.sysMenu && menu == L.sysMenu)),
         LPARAM(menu));
}

// Highlighting is the loop's state; it does not count as a change of the
// menu, so layouts stay valid.
void SetHilite(HMENU menu, int index, bool on) {
  MenuObj* m = LookupMenu(menu);
  if (!m || index < 0 || size_t(index) >= m->items.size()) return;
  UINT& f = m->items[size_t(index)].flags;
  f = on ? (f | MF_HILITE) : (f & ~MF_HILITE);
}

void RedrawItem(MenuLoop& L, size_t level, int index, bool selected) {
  if (level >= L.levels.size() || index < 0) return;
  MenuLevel& lvl = L.levels[level];
  if (!IsWindowVisible(lvl.window)) return;  // its first paint is still to come
  HDC hdc = GetDC(lvl.window);
  if (!hdc) return;
  PaintPopupItem(hdc, lvl.layout, index, selected, L.owner, ODA_SELECT);
  ReleaseDC(lvl.window, hdc);
}

struct Anchor {
  enum class Kind { Bar, Submenu, Point } kind;
  RECT item;    // screen: the bar item or the opener item (Point: left/top)
  RECT parent;  // screen: the parent popup (submenus)
};

LONG Clamp(int64_t v, int64_t lo, int64_t hi) { return LONG(std::max(lo, std::min(v, hi))); }

// Keeps the popup on the screen: below the bar item (or above it when there
// is no room), right of the parent popup (or left of it), or at the point.
POINT PlacePopup(const Anchor& a, SIZE size) {
  const int64_t sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const int64_t w = size.cx, h = size.cy;
  int64_t x = a.item.left, y = a.item.top;
  switch (a.kind) {
    case Anchor::Kind::Bar:
      y = a.item.bottom;
      if (y + h > sh && a.item.top - h >= 0) y = a.item.top - h;
      break;
    case Anchor::Kind::Submenu:
      x = int64_t(a.parent.right) - PopupFrame();
      if (x + w > sw) x = int64_t(a.parent.left) - w + PopupFrame();
      y = int64_t(a.item.top) - PopupFrame();
      break;
    case Anchor::Kind::Point:
      if (x + w > sw && x - w >= 0) x -= w;
      if (y + h > sh && y - h >= 0) y -= h;
      break;
  }
  return {Clamp(x, 0, std::max<int64_t>(0, sw - w)), Clamp(y, 0, std::max<int64_t>(0, sh - h))};
}

// Opens menu as a new level; parent is the menu holding its opener (0 for
// TrackPopupMenu's own popup).
bool OpenLevel(MenuLoop& L, HMENU parent, HMENU menu, int opener, const Anchor& anchor,
               bool selectFirst) {
  if (L.levels.size() >= kMaxDepth) return false;
  if (parent && (L.notifiedMenu != parent || L.notifiedItem != opener))
    NotifySelect(L, parent, opener, false);
  if (L.done) return false;
  const BOOL isSysMenu = L.sysMenu && menu == L.sysMenu && !parent;
  Notify(L, WM_INITMENUPOPUP, WPARAM(menu), LPARAM(MAKELONG(WORD(opener), WORD(isSysMenu))));
  if (L.done || !LookupWindow(L.owner) || ItemCount(menu) <= 0) return false;
  MenuLevel lvl;
  lvl.menu = menu;
  lvl.opener = opener;
  lvl.layout = LayoutPopup(menu, L.owner);
  if (L.done || lvl.layout.items.empty()) return false;
  lvl.window = CreateMenuWindow(PlacePopup(anchor, lvl.layout.size), lvl.layout.size);
  if (!lvl.window) return false;
  L.levels.push_back(std::move(lvl));
  const size_t k = L.levels.size() - 1;
  // A popup opened from the keyboard shows its first item selected; the
  // selection is made before the first paint so that paint shows it.
  if (selectFirst) SelectItem(L, k, NextSelectable(menu, -1, 1), false);
  if (k >= L.levels.size()) return false;
  const HWND window = L.levels[k].window;
  ShowWindow(window, SW_SHOWNA);
  UpdateWindow(window);
  return true;
}

// Re-lays out a level whose menu changed while it was open.
void RefreshLevel(MenuLoop& L, size_t k) {
  PopupLayout layout = LayoutPopup(L.levels[k].menu, L.owner);
  if (L.done || k >= L.levels.size()) return;
  MenuLevel& lvl = L.levels[k];
  lvl.layout = std::move(layout);
  if (lvl.selected >= int(lvl.layout.items.size())) lvl.selected = -1;
  const POINT at = LevelOrigin(lvl);
  MoveWindow(lvl.window, at.x, at.y, lvl.layout.size.cx, lvl.layout.size.cy, TRUE);
  InvalidateRect(lvl.window, nullptr, TRUE);
  if (k + 1 < L.levels.size()) {
    MenuItem it;
    const MenuLevel& next = L.levels[k + 1];
    if (!ItemAt(lvl.menu, next.opener, &it) || !it.IsPopup() || it.submenu != next.menu)
      CloseLevelsFrom(L, k + 1);
  }
}

// False when the loop has to end: its owner, its menu bar or one of its
// open menus is gone.
bool CheckLoop(MenuLoop& L) {
  if (L.done || !LookupWindow(L.owner)) return false;
  if (L.bar && GetMenu(L.owner) != L.bar) return false;
  if (L.bar && L.barSel >= ItemCount(L.bar)) L.barSel = -1;
  for (size_t k = 0; k < L.levels.size(); ++k) {
    MenuObj* m = LookupMenu(L.levels[k].menu);
    if (!m) return false;
    if (m->version != L.levels[k].layout.version) RefreshLevel(L, k);
    if (L.done) return false;
  }
  return true;
}

void OnShowTimer(MenuLoop& L, HWND hwnd) {
  KillTimer(hwnd, kShowTimer);
  if (L.hoverLevel < 0 || size_t(L.hoverLevel) >= L.levels.size()) return;
  const size_t k = size_t(L.hoverLevel);
  if (L.levels[k].window != hwnd) return;
  const int item = L.hoverItem;
  CancelHover(L);
  if (L.levels[k].selected == item) OpenSubmenu(L, k, false);
}

bool IsLoopWindow(const MenuLoop& L, HWND hwnd) {
  for (const MenuLevel& lvl : L.levels)
    if (lvl.window == hwnd) return true;
  return false;
}

// Mouse messages carry client coordinates, their non-client forms screen
// coordinates.
POINT ScreenPoint(const MSG& msg) {
  POINT p{SHORT(LOWORD(DWORD(msg.lParam))), SHORT(HIWORD(DWORD(msg.lParam)))};
  if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK) ClientToScreen(msg.hwnd, &p);
  return p;
}

// A press on the caption's icon while the window menu that a click there
// opened is up: within the double-click time of that click it is the
// double click that closes the window, later the click that closes the
// menu.
bool OnSystemIconPress(MenuLoop& L, const MSG& msg) {
  const POINT at = ScreenPoint(msg);
  if (!L.sysMenu || !PointInRect(L.sysIcon, at)) return false;
  if (ClockDistance(L.openedAt, msg.time) <= int32_t(kDoubleClickMs)) {
    L.chosen = true;
    L.command = SC_CLOSE;
    L.chosenByMouse = true;
    L.chosenAt = at;
  }
  L.done = true;
  return true;
}

void HandleMessage(MenuLoop& L, MSG& msg) {
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: OnMouseMove(L, ScreenPoint(msg)); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (!OnSystemIconPress(L, msg)) OnButtonDown(L, ScreenPoint(msg));
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: OnButtonDown(L, ScreenPoint(msg)); break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: OnButtonUp(L, ScreenPoint(msg), false); break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP: OnButtonUp(L, ScreenPoint(msg), true); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK: break;  // eaten while a menu is open
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      TranslateMessage(&msg);
      OnKeyDown(L, UINT(msg.wParam));
      break;
    case WM_CHAR:
    case WM_SYSCHAR: OnChar(L, static_cast<unsigned char>(msg.wParam)); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: break;
    case WM_TIMER:
      if (msg.wParam == kShowTimer && IsLoopWindow(L, msg.hwnd))
        OnShowTimer(L, msg.hwnd);
      else
        DispatchMessageA(&msg);
      break;
    default: DispatchMessageA(&msg); break;
  }
}

void FinishLoop(MenuLoop& L) {
  CancelHover(L);
  if (GetCapture() == L.owner) ReleaseCapture();
  for (size_t k = L.levels.size(); k-- > 0;) ShowWindow(L.levels[k].window, SW_HIDE);
  SetHilite(L.bar, L.barSel, false);
  const int wasSelected = L.barSel;
  L.barSel = -1;
  L.dropped = false;
  if (L.bar) {
    NoteBarItemChanged(L, wasSelected);
    PaintChangedBarItems(L);
  }
  Notify(L, WM_MENUSELECT, MAKELONG(0, kMenuClosing), 0);
  CloseLevelsFrom(L, 0);
  g_active = nullptr;
  Notify(L, WM_EXITMENULOOP, (L.bar || L.sysMenu) ? FALSE : TRUE, 0);
  if (!L.chosen || (L.tpmFlags & TPM_RETURNCMD) || !LookupWindow(L.owner)) return;
  if (L.sysMenu) {
    // The mouse position when the mouse chose it, else 0 (a key).
    const LPARAM where = L.chosenByMouse ? LPARAM(MAKELONG(WORD(L.chosenAt.x), WORD(L.chosenAt.y))) : 0;
    PostMessageA(L.owner, WM_SYSCOMMAND, WPARAM(L.command), where);
  } else {
    PostMessageA(L.owner, WM_COMMAND, WPARAM(LOWORD(L.command)), 0);
  }
}

}  // namespace

MenuLoop* ActiveLoop() { return g_active; }
bool InMenuLoop() { return g_active != nullptr; }

void CancelMenuLoopFor(HWND hwnd) {
  if (!g_active || g_active->owner != hwnd) return;
  g_active->done = true;
  g_active->chosen = false;
}

const MenuLevel* LevelOfWindow(HWND popup) {
  if (!g_active || !popup) return nullptr;
  for (const MenuLevel& lvl : g_active->levels)
    if (lvl.window == popup) return &lvl;
  return nullptr;
}

LRESULT Notify(MenuLoop& L, UINT msg, WPARAM wParam, LPARAM lParam) {
  return L.notify ? SendMessageA(L.owner, msg, wParam, lParam) : 0;
}

bool ItemAt(HMENU menu, int index, MenuItem* out) {
  MenuObj* m = LookupMenu(menu);
  if (!m || index < 0 || size_t(index) >= m->items.size()) return false;
  *out = m->items[size_t(index)];
  return true;
}

int ItemCount(HMENU menu) {
  MenuObj* m = LookupMenu(menu);
  return m ? int(std::min<size_t>(m->items.size(), size_t(std::numeric_limits<int>::max()))) : -1;
}

POINT LevelOrigin(const MenuLevel& lvl) {
  RECT r;
  if (GetWindowRect(lvl.window, &r)) return {r.left, r.top};
  return {0, 0};
}

int NextSelectable(HMENU menu, int from, int dir) {
  MenuObj* m = LookupMenu(menu);
  if (!m || m->items.empty()) return -1;
  const int64_t n = int64_t(m->items.size());
  const int64_t start = (from < 0 || from >= n) ? (dir > 0 ? n - 1 : 0) : from;
  for (int64_t step = 1; step <= n; ++step) {
    const int64_t i = ((start + dir * step) % n + n) % n;
    if (!m->items[size_t(i)].IsSeparator()) return int(i);
  }
  return -1;
}

void SelectBarItem(MenuLoop& L, int index, bool mouse) {
  if (!L.bar) return;
  SetHilite(L.bar, L.barSel, false);
  SetHilite(L.bar, index, true);
  const int wasSelected = L.barSel;
  L.barSel = index;
  NotifySelect(L, L.bar, index, mouse);
  if (!L.done) {
    NoteBarItemChanged(L, wasSelected);
    NoteBarItemChanged(L, index);
  }
}

void NoteBarItemChanged(MenuLoop& L, int item) {
  if (item < 0 || item == L.barChanged[0] || item == L.barChanged[1]) return;
  if (L.barChanged[0] >= 0 && L.barChanged[1] >= 0) PaintChangedBarItems(L);
  L.barChanged[L.barChanged[0] < 0 ? 0 : 1] = item;
}

void PaintChangedBarItems(MenuLoop& L) {
  const int a = L.barChanged[0], b = L.barChanged[1];
  L.barChanged[0] = L.barChanged[1] = -1;
  if (L.bar && (a >= 0 || b >= 0)) RepaintMenuBarItems(L.owner, {a, b});
}

bool OpenBarPopup(MenuLoop& L, bool selectFirst) {
  CloseLevelsFrom(L, 0);
  MenuItem it;
  RECT item;
  bool opened = false;
  if (ItemAt(L.bar, L.barSel, &it) && it.IsPopup() && it.IsEnabled() &&
      BarItemScreenRect(L.owner, L.barSel, &item))
    opened = OpenLevel(L, L.bar, it.submenu, L.barSel, {Anchor::Kind::Bar, item, {}}, selectFirst);
  if (!L.done) NoteBarItemChanged(L, L.barSel);
  return opened;
}

bool OpenRootPopup(MenuLoop& L, HMENU menu, POINT at) {
  return OpenLevel(L, 0, menu, 0, {Anchor::Kind::Point, {at.x, at.y, at.x, at.y}, {}}, false);
}

bool OpenSystemPopup(MenuLoop& L, RECT anchor, bool selectFirst) {
  return OpenLevel(L, 0, L.sysMenu, 0, {Anchor::Kind::Bar, anchor, {}}, selectFirst);
}

void SelectItem(MenuLoop& L, size_t level, int index, bool mouse) {
  if (level >= L.levels.size()) return;
  const int old = L.levels[level].selected;
  if (old == index) return;
  const HMENU menu = L.levels[level].menu;
  SetHilite(menu, old, false);
  SetHilite(menu, index, true);
  L.levels[level].selected = index;
  NotifySelect(L, menu, index, mouse);
  RedrawItem(L, level, old, false);
  RedrawItem(L, level, index, true);
}

bool OpenSubmenu(MenuLoop& L, size_t level, bool selectFirst) {
  if (level >= L.levels.size()) return false;
  const int sel = L.levels[level].selected;
  MenuItem it;
  if (!ItemAt(L.levels[level].menu, sel, &it) || !it.IsPopup() || !it.IsEnabled()) return false;
  if (level + 1 < L.levels.size() && L.levels[level + 1].opener == sel &&
      L.levels[level + 1].menu == it.submenu) {
    if (selectFirst && L.levels[level + 1].selected < 0)
      SelectItem(L, level + 1, NextSelectable(it.submenu, -1, 1), false);
    return true;  // already open
  }
  CloseLevelsFrom(L, level + 1);
  CancelHover(L);
  const MenuLevel& parent = L.levels[level];
  RECT pr;
  if (!GetWindowRect(parent.window, &pr) || size_t(sel) >= parent.layout.items.size())
    return false;
  const RECT& r = parent.layout.items[size_t(sel)];
  const RECT item{pr.left + r.left, pr.top + r.top, pr.left + r.right, pr.top + r.bottom};
  return OpenLevel(L, parent.menu, it.submenu, sel, {Anchor::Kind::Submenu, item, pr}, selectFirst);
}

void CloseLevelsFrom(MenuLoop& L, size_t first) {
  if (L.hoverLevel >= 0 && size_t(L.hoverLevel) >= first) CancelHover(L);
  while (L.levels.size() > first) {
    MenuLevel lvl = std::move(L.levels.back());
    L.levels.pop_back();
    SetHilite(lvl.menu, lvl.selected, false);
    DestroyWindow(lvl.window);
    Notify(L, WM_UNINITMENUPOPUP, WPARAM(lvl.menu), 0);
  }
}

void ChooseItem(MenuLoop& L, size_t level, int index, bool mouse) {
  MenuItem it;
  if (level >= L.levels.size() || !ItemAt(L.levels[level].menu, index, &it)) return;
  if (it.IsSeparator() || !it.IsEnabled()) return;  // never chosen, whatever asked
  if (it.IsPopup()) {
    SelectItem(L, level, index, mouse);
    OpenSubmenu(L, level, !mouse);
    return;
  }
  L.chosen = true;
  L.command = it.id;
  L.chosenByMouse = mouse;
  L.chosenAt = CursorPos();
  L.done = true;
}

void ChooseBarItem(MenuLoop& L, int index, bool mouse) {
  MenuItem it;
  if (!ItemAt(L.bar, index, &it) || it.IsSeparator()) return;
  if (L.barSel != index) SelectBarItem(L, index, mouse);
  if (L.done || !it.IsEnabled()) return;
  if (it.IsPopup()) {
    L.dropped = true;
    OpenBarPopup(L, !mouse);
    return;
  }
  L.chosen = true;
  L.command = it.id;
  L.done = true;
}

void StartHover(MenuLoop& L, size_t level, int index) {
  CancelHover(L);
  if (level >= L.levels.size()) return;
  if (L.showDelay == 0) {
    OpenSubmenu(L, level, false);
    return;
  }
  L.hoverLevel = int(level);
  L.hoverItem = index;
  SetTimer(L.levels[level].window, kShowTimer, L.showDelay, nullptr);
}

void CancelHover(MenuLoop& L) {
  if (L.hoverLevel >= 0 && size_t(L.hoverLevel) < L.levels.size())
    KillTimer(L.levels[size_t(L.hoverLevel)].window, kShowTimer);
  L.hoverLevel = L.hoverItem = -1;
}

bool BeginMenuLoop(MenuLoop& L, HMENU initMenu, BOOL popupMode) {
  if (g_active) return false;
  g_active = &L;
  DWORD delay = kDefaultShowDelayMs;
  if (SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0)) L.showDelay = delay;
  Notify(L, WM_ENTERMENULOOP, WPARAM(popupMode), 0);
  Notify(L, WM_INITMENU, WPARAM(initMenu), 0);
  return true;
}

void RunMenuLoop(MenuLoop& L) {
  if (!L.done) SetCapture(L.owner);
  while (CheckLoop(L)) {
    PaintChangedBarItems(L);
    MSG msg;
    if (!PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE)) {
      const HWND top = L.levels.empty() ? 0 : L.levels.back().window;
      Notify(L, WM_ENTERIDLE, MSGF_MENU, LPARAM(top));
      if (!CheckLoop(L)) break;
    }
    if (!GetMessageA(&msg, 0, 0, 0)) {
      // A quit the program posted is passed on to the loop outside; the end
      // of input reaches every loop by itself.
      if (!InputEnded()) PostQuitMessage(int(msg.wParam));
      break;
    }
    HandleMessage(L, msg);
  }
  FinishLoop(L);
}

}  // namespace pv
