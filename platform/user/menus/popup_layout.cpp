// Measuring a popup menu's items and laying them out in columns.
#include "platform/user/menus/popup_layout.h"

#include <algorithm>

#include "platform/message_params.h"
#include "platform/user/menus/menu_draw.h"
#include "platform/user/menus/menu_object.h"

namespace pv {
namespace {

struct ItemSize {
  int label = 0;     // text items: label width
  int shortcut = 0;  // text items: shortcut width
  SIZE owner{0, 0};  // owner-drawn items: the measured size
};

struct Column {
  size_t first = 0, end = 0;
  int height = 0;
  int label = 0, shortcut = 0, owner = 0;
  bool hasText = false;
  bool barBreak = false;
  int width() const {
    int w = owner;
    if (hasText)
      w = std::max(w, CheckColumn() + label + (shortcut ? ShortcutGap() + shortcut : 0) + ArrowColumn());
    return w;
  }
};

LONG ClampSide(UINT v) { return LONG(std::min<UINT>(v, kMaxOwnerDrawSide)); }

// Asks the owner for the size of every owner-drawn item. The owner may
// change or destroy the menu meanwhile, so the menu is looked up again
// after each message.
bool MeasureOwnerDrawn(HMENU menu, HWND owner, std::vector<ItemSize>* sizes) {
  for (size_t i = 0;; ++i) {
    MenuObj* m = LookupMenu(menu);
    if (!m) return false;
    if (i >= m->items.size()) break;
    const MenuItem& it = m->items[i];
    if (!it.IsOwnerDraw() || it.IsSeparator()) continue;
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, it.id, 0, 0, it.data};
    {
      LentPointer lent(&mis, sizeof mis);
      SendMessageA(owner, WM_MEASUREITEM, 0, lent.token());
    }
    if (sizes->size() <= i) sizes->resize(i + 1);
    // The platform widens every owner-drawn item by a check mark's width
    // (less the pixel it shares with the item), so owners that answer their
    // content's width keep room for a check or a shortcut.
    const LONG checkRoom = std::max(0, GetSystemMetrics(SM_CXMENUCHECK) - 1);
    (*sizes)[i].owner = {ClampSide(mis.itemWidth) + checkRoom, ClampSide(mis.itemHeight)};
  }
  return true;
}

}  // namespace

PopupLayout LayoutPopup(HMENU menu, HWND owner) {
  PopupLayout out;
  std::vector<ItemSize> sizes;
  if (!MeasureOwnerDrawn(menu, owner, &sizes)) return out;
  MenuObj* m = LookupMenu(menu);
  const size_t n = m->items.size();
  sizes.resize(n);
  out.menu = menu;
  out.version = m->version;

  {
    MeasureDC mdc;
    for (size_t i = 0; i < n; ++i) {
      const MenuItem& it = m->items[i];
      if (!it.IsText()) continue;
      const ItemText t = SplitItemText(it.text);
      sizes[i].label = TextWidth(mdc.dc(), t.label);
      sizes[i].shortcut = TextWidth(mdc.dc(), t.shortcut);
    }
  }

  const int rowHeight = GetSystemMetrics(SM_CYMENU);
  const int screenW = std::max(1, GetSystemMetrics(SM_CXSCREEN));
  const int screenH = std::max(1, GetSystemMetrics(SM_CYSCREEN));
  const int maxColumn = std::max(rowHeight, screenH - 2 * PopupFrame());

  std::vector<int> heights(n);
  std::vector<Column> columns;
  for (size_t i = 0; i < n; ++i) {
    const MenuItem& it = m->items[i];
    int h = rowHeight;
    if (it.IsSeparator()) h = rowHeight / 2;
    else if (it.IsOwnerDraw()) h = sizes[i].owner.cy;
    heights[i] = h;
    const bool forced = (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
    if (columns.empty() || (columns.back().end > columns.back().first &&
                            (forced || columns.back().height + h > maxColumn))) {
      Column c;
      c.first = c.end = i;
      c.barBreak = !columns.empty() && (it.flags & MF_MENUBARBREAK);
      columns.push_back(c);
    }
    Column& c = columns.back();
    c.end = i + 1;
    c.height += h;
    if (it.IsOwnerDraw() && !it.IsSeparator()) {
      c.owner = std::max<int>(c.owner, sizes[i].owner.cx);
    } else if (!it.IsSeparator()) {
      c.hasText = true;
      c.label = std::max(c.label, sizes[i].label);
      c.shortcut = std::max(c.shortcut, sizes[i].shortcut);
    }
  }

  out.items.resize(n);
  out.shortcutX.resize(n);
  int x = PopupFrame();
  int tallest = 0;
  for (const Column& c : columns) {
    if (c.barBreak) {
      out.columnLines.push_back(x + 1);
      x += ColumnBarGap();
    }
    const int w = c.width();
    int y = PopupFrame();
    for (size_t i = c.first; i < c.end; ++i) {
      out.items[i] = {x, y, x + w, y + heights[i]};
      out.shortcutX[i] = x + CheckColumn() + c.label + ShortcutGap();
      y += heights[i];
    }
    tallest = std::max(tallest, c.height);
    // Columns past any screen's width are laid out but never shown.
    x = int(std::min<int64_t>(int64_t(x) + w, 1 << 24));
  }
  out.size = {std::min(x + PopupFrame(), screenW), std::min(tallest + 2 * PopupFrame(), screenH)};
  return out;
}

}  // namespace pv
