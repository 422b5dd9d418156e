// Painting a popup menu in the classic look: the raised frame, text items
// (check mark, label with its mnemonic, shortcut column, submenu arrow,
// embossed grey text), separators, and owner-drawn items through
// WM_DRAWITEM, whose submenu arrow the window manager still draws.
#include <algorithm>
#include <vector>

#include "platform/gdi/objects/objects.h"
#include "platform/gdi/raster/raster.h"
#include "platform/gdi/surface/held_fill.h"
#include "platform/message_params.h"
#include "platform/user/drawing/edge_rows.h"
#include "platform/user/menus/menu_draw.h"
#include "platform/user/menus/menu_loop.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/popup_layout.h"

namespace pv {
namespace {

// Moves a window DC's origin for the length of a scope.
class OriginShift {
 public:
  OriginShift(HDC hdc, POINT by) : hdc_(hdc), by_(by) {
    if (DCObj* dc = LookupDC(hdc_); dc && dc->kind != DCKind::Memory) {
      dc->origin.x += by_.x;
      dc->origin.y += by_.y;
      active_ = true;
    }
  }
  ~OriginShift() {
    if (!active_) return;
    if (DCObj* dc = LookupDC(hdc_)) {
      dc->origin.x -= by_.x;
      dc->origin.y -= by_.y;
    }
  }
  OriginShift(const OriginShift&) = delete;
  OriginShift& operator=(const OriginShift&) = delete;

 private:
  HDC hdc_;
  POINT by_;
  bool active_ = false;
};

bool Visible(const PopupLayout& l, const RECT& r) {
  return r.left < l.size.cx && r.top < l.size.cy && r.right > r.left && r.bottom > r.top;
}

void PaintSeparator(HDC hdc, const RECT& r) {
  RECT line{r.left, r.top + (r.bottom - r.top - 2) / 2, r.right, 0};
  line.bottom = line.top + 2;
  DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
}

// fresh: the whole popup has just been filled with the menu colour, so an
// item that is not selected needs no fill of its own.
void PaintTextItem(HDC hdc, const MenuFontScope& font, const PopupLayout& l, size_t i,
                   const MenuItem& it, bool selected, bool hideAccel, bool fresh) {
  const RECT& r = l.items[i];
  if (selected || !fresh) FillSys(hdc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  if (!it.IsText()) return;  // bitmap items show an empty cell
  const bool grey = !it.IsEnabled();
  const int fg = grey ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  if (it.flags & MF_CHECKED)
    DrawCheckGlyph(hdc, {r.left, r.top, r.left + CheckColumn(), r.bottom}, fg);
  ItemText t = SplitItemText(it.text);
  if (hideAccel) t.mnemonic = -1;
  const int y = r.top + (r.bottom - r.top - font.height()) / 2;
  const int x = r.left + CheckColumn();
  const ItemText shortcut{t.shortcut, -1, {}};
  if (grey && !selected) {
    DrawGreyLabel(hdc, x, y, font.ascent(), t);
    DrawGreyLabel(hdc, l.shortcutX[i], y, font.ascent(), shortcut);
  } else {
    DrawLabel(hdc, x, y, font.ascent(), t, fg);
    DrawLabel(hdc, l.shortcutX[i], y, font.ascent(), shortcut, fg);
  }
  if (it.IsPopup()) DrawArrowGlyph(hdc, {r.right - ArrowColumn(), r.top, r.right, r.bottom}, fg);
}

void PaintItem(HDC hdc, const MenuFontScope& font, const PopupLayout& l, size_t i, bool selected,
               HWND owner, UINT action, bool fresh) {
  MenuObj* m = LookupMenu(l.menu);
  if (!m || i >= m->items.size() || i >= l.items.size() || !Visible(l, l.items[i])) return;
  const MenuItem it = m->items[i];  // a copy: WM_DRAWITEM may change the menu
  const RECT& r = l.items[i];
  if (it.IsSeparator()) {
    if (action != ODA_DRAWENTIRE) FillSys(hdc, r, COLOR_MENU);
    PaintSeparator(hdc, r);
  } else if (it.IsOwnerDraw()) {
    SendDrawItem(owner, l.menu, int(i), hdc, r, selected, action);
    if (it.IsPopup()) {
      const int fg = !it.IsEnabled() ? COLOR_GRAYTEXT
                     : selected      ? COLOR_HIGHLIGHTTEXT
                                     : COLOR_MENUTEXT;
      DrawArrowGlyph(hdc, {r.right - ArrowColumn(), r.top, r.right, r.bottom}, fg);
    }
  } else {
    PaintTextItem(hdc, font, l, i, it, selected, MenuHidesAccel(owner), fresh);
  }
}

}  // namespace

void SendDrawItem(HWND owner, HMENU menu, int index, HDC hdc, const RECT& rc, bool selected,
                  UINT action) {
  MenuObj* m = LookupMenu(menu);
  if (!m || index < 0 || size_t(index) >= m->items.size()) return;
  const MenuItem& it = m->items[size_t(index)];
  UINT state = selected ? ODS_SELECTED : 0;
  if (it.flags & MF_GRAYED) state |= ODS_GRAYED;
  if (it.flags & MF_DISABLED) state |= ODS_DISABLED;
  if (it.flags & MF_CHECKED) state |= ODS_CHECKED;
  if (MenuHidesAccel(owner)) state |= ODS_NOACCEL;
  // The owner sees the popup's client area, whose origin lies inside the
  // frame: items of the first column start at x = 0, as on the platform.
  const RECT client{rc.left - PopupFrame(), rc.top - PopupFrame(), rc.right - PopupFrame(),
                    rc.bottom - PopupFrame()};
  DRAWITEMSTRUCT dis{ODT_MENU, 0, it.id, action, state, menu, hdc, client, it.data};

  SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  SetBkColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  // The owner paints inside its item only; the frame and the other items
  // stay the window manager's.
  ClipScope clip(hdc, rc);
  OriginShift shift(hdc, {PopupFrame(), PopupFrame()});
  LentPointer lent(&dis, sizeof dis);
  SendMessageA(owner, WM_DRAWITEM, 0, lent.token());
}

namespace {

// The popup's raised edge, each line as wide as the scale.
void DrawFrame(HDC hdc, RECT all) {
  if (DesktopScale() == 1) {
    DrawEdge(hdc, &all, EDGE_RAISED, BF_RECT);
    return;
  }
  for (UINT edge : {UINT(BDR_RAISEDOUTER), UINT(BDR_RAISEDINNER)})
    for (int k = 0; k < DesktopScale(); ++k) DrawEdge(hdc, &all, edge, BF_RECT | BF_ADJUST);
}

// The owner-drawn items whose backgrounds are held back: visible ones
// inside the frame, none where the items do not run down the column one
// below the other (the bands leave the held rectangles out row by row).
std::vector<char> HeldItems(const PopupLayout& l, const RECT& inside) {
  std::vector<char> held(l.items.size(), 0);
  const MenuObj* m = LookupMenu(l.menu);
  if (!m) return held;
  LONG below = 0;
  for (size_t i = 0; i < l.items.size(); ++i) {
    const RECT& r = l.items[i];
    if (r.top < below) return std::vector<char>(l.items.size(), 0);
    below = std::max(below, r.bottom);
    if (i >= m->items.size() || !Visible(l, r)) continue;
    const MenuItem& it = m->items[i];
    held[i] = it.IsOwnerDraw() && !it.IsSeparator() && r.left >= inside.left && r.top >= inside.top &&
              r.right <= inside.right && r.bottom <= inside.bottom;
  }
  return held;
}

}  // namespace

void PaintPopup(HDC hdc, const PopupLayout& l, int selected, HWND owner) {
  RECT all{0, 0, l.size.cx, l.size.cy};
  // One column of items is filled a band at a time, each band just before
  // the items it holds paint, so they find its pixels still in the cache;
  // the pixels are those of one fill first, since an item paints nothing
  // outside its own rectangle (an owner-drawn one is clipped to it). The
  // frame lies outside every item: its rows go with each band.
  const int frame = PopupFrame();
  const RECT inside{frame, frame, l.size.cx - frame, l.size.cy - frame};
  const bool banded = l.columnLines.empty() && inside.right > inside.left && inside.bottom > inside.top;
  if (!banded) {
    FillSys(hdc, all, COLOR_MENU);
    DrawFrame(hdc, all);
  }
  for (int x : l.columnLines) {
    RECT line{x, PopupFrame(), x + 2, l.size.cy - PopupFrame()};
    DrawEdge(hdc, &line, EDGE_ETCHED, BF_LEFT);
  }
  MenuFontScope font(hdc);
  // The frame's rows are written with each band where they can be (a probe
  // of no rows says so), else its edges are drawn at the end.
  const bool frameRows = banded && DrawEdgeRows(hdc, all, EDGE_RAISED, DesktopScale(), 0, 0);
  // On a 32-bit target the bands leave out the owner-drawn items, whose
  // owners mostly fill them whole first: each is filled only if its owner
  // does not (held_fill.h).
  DCObj* dc = LookupDC(hdc);
  DrawTarget t{};
  const bool direct = banded && dc && TargetOf(*dc, &t) && t.surf->bpp() == 32;
  const std::vector<char> held = direct ? HeldItems(l, inside) : std::vector<char>(l.items.size(), 0);
  const COLORREF menu = GetSysColor(COLOR_MENU);
  auto fillPart = [&](LONG left, LONG top, LONG right, LONG bottom) {
    const RECT r{left + t.origin.x, top + t.origin.y, right + t.origin.x, bottom + t.origin.y};
    FillSolid(*t.surf, r, t.clip, menu);
  };
  // Rows [top, bottom) but for the held items' rectangles.
  auto fillRows = [&](int top, int bottom) {
    if (!direct) return FillSys(hdc, {0, top, l.size.cx, bottom}, COLOR_MENU);
    LONG y = top;
    for (size_t i = 0; i < l.items.size() && y < bottom; ++i) {
      const RECT& r = l.items[i];
      if (!held[i] || r.bottom <= y || r.top >= bottom) continue;
      const LONG from = std::max<LONG>(r.top, y), to = std::min<LONG>(r.bottom, bottom);
      if (from > y) fillPart(0, y, l.size.cx, from);
      fillPart(0, from, r.left, to);
      fillPart(r.right, from, l.size.cx, to);
      y = to;
    }
    if (y < bottom) fillPart(0, y, l.size.cx, bottom);
    NoteDrawn(t, RECT{t.origin.x, top + t.origin.y, l.size.cx + t.origin.x, bottom + t.origin.y});
  };
  // A band is at least about 128 KiB, so a small popup takes a few fills.
  const int bandRows = std::max(1, (128 << 10) / std::max(1, 4 * l.size.cx));
  int filled = 0;  // the popup is filled above this row
  auto fillTo = [&](int bottom) {
    if (!banded || bottom <= filled) return;
    bottom = std::min<int>(std::max(bottom, filled + bandRows), l.size.cy);
    fillRows(filled, bottom);
    if (frameRows) DrawEdgeRows(hdc, all, EDGE_RAISED, DesktopScale(), filled, bottom);
    filled = bottom;
  };
  for (size_t i = 0; i < l.items.size(); ++i) {
    fillTo(l.items[i].bottom);
    // A held item's background is filled by the first drawing on the
    // popup, or after the item's paint, however that went (the owner may
    // have changed the menu), unless a fill of all of it makes it needless.
    if (held[i]) {
      const RECT& r = l.items[i];
      RECT background{r.left + t.origin.x, r.top + t.origin.y, r.right + t.origin.x, r.bottom + t.origin.y};
      if (ClipRect(&background, t.clip)) HoldBackFill(t.surf, background, ToPixel(menu));
    }
    PaintItem(hdc, font, l, i, int(i) == selected, owner, ODA_DRAWENTIRE, true);
    DoHeldBackFill();
  }
  fillTo(l.size.cy);
  if (banded && !frameRows) DrawFrame(hdc, all);
}

void PaintPopupItem(HDC hdc, const PopupLayout& l, int index, bool selected, HWND owner,
                    UINT action) {
  if (index < 0) return;
  MenuFontScope font(hdc);
  PaintItem(hdc, font, l, size_t(index), selected, owner, action, false);
}

}  // namespace pv
