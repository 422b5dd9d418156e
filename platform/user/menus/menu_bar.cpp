// A window's menu bar: item layout in rows, painting in the classic look
// (sunken thin edge on the open item, raised on a selected closed one),
// hit-testing and measuring owner-drawn bar items.
#include "platform/user/menus/menu_bar.h"

#include <algorithm>

#include "platform/message_params.h"
#include "platform/user/menus/menu_draw.h"
#include "platform/user/menus/menu_internal.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/menu_loop.h"
#include "platform/user/windows/window_internal.h"

namespace pv {
namespace {


// Item rectangles relative to the bar's top-left corner for a bar of the
// given width, kept in the menu until it changes.
const MenuObj::BarCache* BarItems(HMENU menu, int width) {
  MenuObj* m = LookupMenu(menu);
  if (!m) return nullptr;
  MenuObj::BarCache& c = m->bar;
  if (c.version == m->version && c.width == width) return &c;
  const int rowHeight = GetSystemMetrics(SM_CYMENU);
  c.items.assign(m->items.size(), RECT{0, 0, 0, 0});
  MeasureDC mdc;
  int x = 0, row = 0;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    int w = BarItemPad();  // separators: a gap
    if (it.IsOwnerDraw() && !it.IsSeparator())
      w = int(std::clamp<LONG>(it.measured.cx, 0, kMaxOwnerDrawSide));
    else if (it.IsText())
      w = TextWidth(mdc.dc(), SplitItemText(it.text).label) + 2 * BarItemPad();
    else if (!it.IsSeparator())
      w = rowHeight;  // bitmap items
    const bool forced = (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
    if (x > 0 && (forced || x + w > width) && row + 1 < kMaxBarRows) {
      ++row;
      x = 0;
    }
    c.items[i] = {x, row * rowHeight, x + w, (row + 1) * rowHeight};
    x = std::min(x + w, 1 << 24);
  }
  c.height = (row + 1) * rowHeight;
  c.version = m->version;
  c.width = width;
  return &c;
}

}  // namespace

int MenuBarHeight(HWND hwnd) {
  WindowObj* w = LookupWindow(hwnd);
  if (!w || (w->style & WS_CHILD) || !LookupMenu(w->menu)) return 0;
  const int width = (w->rect.right - w->rect.left) - 2 * FrameWidthOf(*w);
  const MenuObj::BarCache* c = BarItems(w->menu, width);
  return c ? c->height : 0;
}

bool GetBarLayout(HWND hwnd, BarLayout* out) {
  const HMENU menu = GetMenu(hwnd);
  RECT bar;
  if (!menu || !out || !MenuBarRect(hwnd, &bar)) return false;
  const MenuObj::BarCache* c = BarItems(menu, bar.right - bar.left);
  if (!c) return false;
  out->menu = menu;
  out->bar = bar;
  out->items.clear();
  for (RECT r : c->items) {
    r = {r.left + bar.left, r.top + bar.top, r.right + bar.left, r.bottom + bar.top};
    if (r.bottom > bar.bottom) r = {0, 0, 0, 0};  // a row that does not fit
    out->items.push_back(r);
  }
  return true;
}

int BarItemAt(HWND hwnd, POINT screen) {
  BarLayout bl;
  RECT wr;
  if (!GetBarLayout(hwnd, &bl) || !WindowRectOnScreen(hwnd, &wr)) return kOffBar;
  const POINT p{screen.x - wr.left, screen.y - wr.top};
  if (!PointInRect(bl.bar, p)) return kOffBar;
  for (size_t i = 0; i < bl.items.size(); ++i)
    if (PointInRect(bl.items[i], p)) return int(i);
  return kOnBarNoItem;
}

bool BarItemScreenRect(HWND hwnd, int index, RECT* out) {
  BarLayout bl;
  RECT wr;
  if (!out || !GetBarLayout(hwnd, &bl) || !WindowRectOnScreen(hwnd, &wr)) return false;
  if (index < 0 || size_t(index) >= bl.items.size()) return false;
  const RECT r = bl.items[size_t(index)];
  *out = {r.left + wr.left, r.top + wr.top, r.right + wr.left, r.bottom + wr.top};
  return true;
}

namespace {

// The bar painted inside part (the whole bar when null), in the DC's
// coordinates: the fill and the items that reach into it, clipped to it.
void PaintBar(HWND hwnd, HDC hdc, const RECT& barRect, const RECT* part) {
  BarLayout bl;
  if (!GetBarLayout(hwnd, &bl)) return;
  const LONG dx = barRect.left - bl.bar.left, dy = barRect.top - bl.bar.top;
  RECT area = barRect;
  if (part && !ClipRect(&area, *part)) return;
  int selected = -1;
  bool open = false;
  if (const MenuLoop* L = ActiveLoop(); L && L->owner == hwnd && L->bar == bl.menu) {
    selected = L->barSel;
    open = L->dropped;
  }
  const bool hideAccel = MenuHidesAccel(hwnd);
  ClipScope clip(hdc, area);
  FillSys(hdc, area, COLOR_MENU);
  MenuFontScope font(hdc);
  SetBkMode(hdc, TRANSPARENT);
  for (size_t i = 0; i < bl.items.size(); ++i) {
    RECT r = bl.items[i];
    if (r.right <= r.left) continue;
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    if (RECT reach = r; part && !ClipRect(&reach, area)) continue;
    MenuItem it;
    if (!ItemAt(bl.menu, int(i), &it)) break;
    const bool sel = int(i) == selected;
    if (it.IsOwnerDraw() && !it.IsSeparator()) {
      SendDrawItem(hwnd, bl.menu, int(i), hdc, r, sel, ODA_DRAWENTIRE);
      continue;
    }
    if (!it.IsText()) continue;
    const bool sunken = sel && open;
    if (sel) {
      RECT e = r;
      DrawEdge(hdc, &e, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    ItemText t = SplitItemText(it.text);
    if (hideAccel) t.mnemonic = -1;
    const int shift = sunken ? 1 : 0;
    const int x = r.left + (r.right - r.left - TextWidth(hdc, t.label)) / 2 + shift;
    const int y = r.top + (r.bottom - r.top - font.height()) / 2 + shift;
    if (it.IsEnabled())
      DrawLabel(hdc, x, y, font.ascent(), t, COLOR_MENUTEXT);
    else
      DrawGreyLabel(hdc, x, y, font.ascent(), t);
  }
}

}  // namespace

void PaintMenuBar(HWND hwnd, HDC hdc, const RECT& barRect) { PaintBar(hwnd, hdc, barRect, nullptr); }

void RepaintMenuBar(HWND hwnd) {
  RECT bar;
  if (!MenuBarRect(hwnd, &bar)) return;
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  PaintMenuBar(hwnd, hdc, bar);
  ReleaseDC(hwnd, hdc);
}

void RepaintMenuBarItems(HWND hwnd, std::initializer_list<int> items) {
  BarLayout bl;
  if (!GetBarLayout(hwnd, &bl)) return;
  RECT part{0, 0, 0, 0};
  for (int i : items) {
    if (i < 0 || size_t(i) >= bl.items.size()) continue;
    const RECT& r = bl.items[size_t(i)];
    if (r.right <= r.left || r.bottom <= r.top) continue;
    part = part.right > part.left ? RECT{std::min(part.left, r.left), std::min(part.top, r.top),
                                         std::max(part.right, r.right), std::max(part.bottom, r.bottom)}
                                  : r;
  }
  if (part.right <= part.left) return;
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  PaintBar(hwnd, hdc, bl.bar, &part);
  ReleaseDC(hwnd, hdc);
}

void MeasureOwnerDrawnBarItems(HWND hwnd) {
  const HMENU menu = GetMenu(hwnd);
  for (size_t i = 0;; ++i) {
    MenuObj* m = LookupMenu(menu);
    if (!m || i >= m->items.size()) return;
    const MenuItem& it = m->items[i];
    if (!it.IsOwnerDraw() || it.IsSeparator()) continue;
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, it.id, 0, 0, it.data};
    {
      LentPointer lent(&mis, sizeof mis);
      SendMessageA(hwnd, WM_MEASUREITEM, 0, lent.token());
    }
    m = LookupMenu(menu);
    if (!m || i >= m->items.size()) return;
    m->items[i].measured = {LONG(std::min<UINT>(mis.itemWidth, kMaxOwnerDrawSide)),
                            LONG(std::min<UINT>(mis.itemHeight, kMaxOwnerDrawSide))};
    ++m->version;
  }
}

}  // namespace pv
