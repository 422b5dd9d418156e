// The window table, tree walks over it, the z-order of top-level windows,
// the window manager's live-object counts and the hooks through which the
// desktop's calls reach the windows.
//
// Rule: slot 0 of the table is the desktop; it is never freed, never counted
// and never found by LookupWindow.
#include <algorithm>

#include "platform/user/desktop/hooks.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/windows/window_ops.h"

namespace pv {

// Defined with the painting code.
HDC WindowDCHook(HWND hwnd, bool client);
void SysColorsChangedHook();
int LiveAcceleratorTables();
BOOL RedrawWindowHook(HWND hwnd, const RECT* update, UINT flags);

int LiveWindowManagerObjects(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Window: return Windows().Live() - 1;
    case ObjectKind::Menu: return LiveMenus();
    case ObjectKind::AcceleratorTable: return LiveAcceleratorTables();
    default: return 0;
  }
}

namespace {

bool InstallHooks() {
  WindowManagerHooks& h = Hooks();
  h.windowDC = WindowDCHook;
  h.sysColorsChanged = SysColorsChangedHook;
  h.redrawWindow = RedrawWindowHook;
  SetBeforeScreenUse(ComposeScreenForUse);
  return true;
}

// Installed at start so that colour changes reach the window manager even
// before the first window exists.
[[maybe_unused]] const bool g_hooksInstalled = InstallHooks();

std::vector<HWND>& ZOrder() {
  static std::vector<HWND> z;
  return z;
}

bool IsTopmost(HWND hwnd) {
  WindowObj* w = LookupWindow(hwnd);
  return w && (w->exStyle & WS_EX_TOPMOST);
}

// Puts hwnd at the top of its band.
void PlaceOnTop(HWND hwnd) {
  auto& z = ZOrder();
  z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
  if (IsTopmost(hwnd)) {
    z.push_back(hwnd);
    return;
  }
  auto firstTopmost = std::find_if(z.begin(), z.end(), IsTopmost);
  z.insert(firstTopmost, hwnd);
}

void RaiseOwned(HWND owner, int depth) {
  if (depth > 64) return;
  std::vector<HWND> owned;
  for (HWND h : ZOrder()) {
    WindowObj* w = LookupWindow(h);
    if (w && w->owner == owner && w->visible) owned.push_back(h);
  }
  for (HWND h : owned) {
    PlaceOnTop(h);
    RaiseOwned(h, depth + 1);
  }
}

}  // namespace

HandleTable<WindowObj>& Windows() {
  static HandleTable<WindowObj>* table = [] {
    auto* t = new HandleTable<WindowObj>(HandleKind::Window);
    auto desktop = std::make_unique<WindowObj>();
    desktop->className = "#32769";
    desktop->style = WS_POPUP | WS_VISIBLE;
    desktop->visible = true;
    t->Add(std::move(desktop));  // slot 0, generation 1: kDesktopWindow
    InstallHooks();
    return t;
  }();
  return *table;
}

WindowObj* LookupWindow(HWND hwnd) {
  if (hwnd == kDesktopWindow) return nullptr;
  return Windows().Get(hwnd);
}

HWND TopLevelOf(HWND hwnd) {
  WindowObj* w = LookupWindow(hwnd);
  int guard = 0;
  while (w && w->parent && guard++ < 10000) {
    hwnd = w->parent;
    w = LookupWindow(hwnd);
  }
  return w ? hwnd : 0;
}

bool IsSelfOrDescendant(HWND hwnd, HWND ancestor) {
  if (!ancestor) return false;
  int guard = 0;
  while (hwnd && guard++ < 10000) {
    if (hwnd == ancestor) return true;
    WindowObj* w = LookupWindow(hwnd);
    if (!w) return false;
    hwnd = w->parent;
  }
  return false;
}

bool IsShowing(HWND hwnd) {
  WindowObj* w = LookupWindow(hwnd);
  int guard = 0;
  while (w && guard++ < 10000) {
    if (!w->visible) return false;
    if (!w->parent) return true;
    w = LookupWindow(w->parent);
  }
  return false;
}

bool IsNoActivate(const WindowObj& w) {
  if (w.className == "#32768") return true;
  if (w.exStyle & WS_EX_NOACTIVATE) return true;
  return (w.exStyle & WS_EX_TOOLWINDOW) && (w.style & WS_POPUP);
}

RECT ClientRectInWindow(const WindowObj& w) {
  const LONG width = w.rect.right - w.rect.left;
  const LONG height = w.rect.bottom - w.rect.top;
  RECT r{w.ncInset.left, w.ncInset.top, width - w.ncInset.right, height - w.ncInset.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

POINT OffsetInTopLevel(HWND hwnd) {
  POINT p{0, 0};
  WindowObj* w = LookupWindow(hwnd);
  int guard = 0;
  while (w && w->parent && guard++ < 10000) {
    WindowObj* parent = LookupWindow(w->parent);
    if (!parent) break;
    p.x += w->rect.left + parent->ncInset.left;
    p.y += w->rect.top + parent->ncInset.top;
    w = parent;
  }
  return p;
}

RECT VisibleRectInTopLevel(HWND hwnd, bool client) {
  WindowObj* w = LookupWindow(hwnd);
  if (!w) return {0, 0, 0, 0};
  const POINT off = OffsetInTopLevel(hwnd);
  RECT r = client ? ClientRectInWindow(*w)
                  : RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  r.left += off.x;
  r.right += off.x;
  r.top += off.y;
  r.bottom += off.y;
  // Cut by each ancestor's client area.
  int guard = 0;
  while (w && w->parent && guard++ < 10000) {
    HWND parentHandle = w->parent;
    WindowObj* parent = LookupWindow(parentHandle);
    if (!parent) break;
    const POINT po = OffsetInTopLevel(parentHandle);
    RECT pc = ClientRectInWindow(*parent);
    pc.left += po.x;
    pc.right += po.x;
    pc.top += po.y;
    pc.bottom += po.y;
    if (!ClipRect(&r, pc)) return {0, 0, 0, 0};
    w = parent;
  }
  if (r.right < r.left || r.bottom < r.top) return {0, 0, 0, 0};
  return r;
}

bool WindowRectOnScreen(HWND hwnd, RECT* out) {
  if (!out) return false;
  if (hwnd == kDesktopWindow) {
    const Surface& s = ScreenSurface();
    *out = {0, 0, s.width(), s.height()};
    return true;
  }
  WindowObj* w = LookupWindow(hwnd);
  if (!w) return false;
  const HWND top = TopLevelOf(hwnd);
  WindowObj* t = LookupWindow(top);
  if (!t) return false;
  const POINT off = OffsetInTopLevel(hwnd);
  const LONG x = t->rect.left + off.x;
  const LONG y = t->rect.top + off.y;
  *out = {x, y, x + (w->rect.right - w->rect.left), y + (w->rect.bottom - w->rect.top)};
  return true;
}

bool ClientRectOnScreen(HWND hwnd, RECT* out) {
  if (!out) return false;
  if (hwnd == kDesktopWindow) return WindowRectOnScreen(hwnd, out);
  RECT wr;
  WindowObj* w = LookupWindow(hwnd);
  if (!w || !WindowRectOnScreen(hwnd, &wr)) return false;
  RECT c = ClientRectInWindow(*w);
  *out = {wr.left + c.left, wr.top + c.top, wr.left + c.right, wr.top + c.bottom};
  return true;
}

std::vector<HWND> TopLevelZOrder() { return ZOrder(); }

void AddToZOrder(HWND hwnd) { PlaceOnTop(hwnd); }

void RemoveFromZOrder(HWND hwnd) {
  auto& z = ZOrder();
  z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
}

void BringToTop(HWND hwnd) {
  if (!LookupWindow(hwnd)) return;
  PlaceOnTop(hwnd);
  RaiseOwned(hwnd, 0);
}

void SendToBottom(HWND hwnd) {
  if (!LookupWindow(hwnd)) return;
  auto& z = ZOrder();
  // The window and those it owns keep their order among themselves.
  std::vector<HWND> group;
  for (HWND h : z) {
    const WindowObj* w = LookupWindow(h);
    if (h == hwnd || (w && w->owner == hwnd)) group.push_back(h);
  }
  for (HWND h : group) z.erase(std::remove(z.begin(), z.end(), h), z.end());
  const bool topmost = IsTopmost(hwnd);
  auto at = topmost ? std::find_if(z.begin(), z.end(), IsTopmost) : z.begin();
  z.insert(at, group.begin(), group.end());
}

}  // namespace pv
