// The geometry of one popup menu, computed once when it opens: the popup
// window's size and every item's rectangle, in popup window coordinates.
// The same rectangles serve painting, hit-testing and OpenPopups().
//
// Rule: a layout is a snapshot; its menu may change or go while it is
// shown, so every user of it checks the menu and the item index again.
#pragma once

#include <vector>

#include "platform/diagnostics.h"
#include "platform/user.h"

namespace pv {

// Classic popup metrics, in pixels at 96 dots per inch times the desktop scale.
inline int PopupFrame() { return 3 * DesktopScale(); }     // raised edge (2) and one pixel of menu colour
inline int CheckColumn() { return 18 * DesktopScale(); }   // left margin holding the check mark
inline int ArrowColumn() { return 18 * DesktopScale(); }   // right margin holding the submenu arrow
inline int ShortcutGap() { return 12 * DesktopScale(); }   // between the widest label and the shortcuts
inline int ColumnBarGap() { return 4 * DesktopScale(); }   // MF_MENUBARBREAK: room for the etched line
constexpr int kMaxOwnerDrawSide = 4096;  // larger WM_MEASUREITEM answers are cut

struct PopupLayout {
  HMENU menu = 0;
  uint32_t version = 0;           // the menu's version the layout was made from
  SIZE size{0, 0};                // the popup window, frame included
  std::vector<RECT> items;        // one per item
  std::vector<int> shortcutX;     // one per item: where its shortcut text starts
  std::vector<int> columnLines;   // x of the etched line before MF_MENUBARBREAK columns
};

// Lays the menu's items out in columns: text items one SM_CYMENU high,
// separators half that, owner-drawn items as WM_MEASUREITEM (sent to owner)
// answers. A column that would not fit on the screen breaks into the next.
// The window is at most the screen's size. Empty layout for a bad menu.
PopupLayout LayoutPopup(HMENU menu, HWND owner);

// Paints the whole popup (frame, background, every item; owner-drawn items
// get WM_DRAWITEM with ODA_DRAWENTIRE) into a DC on the popup window.
void PaintPopup(HDC hdc, const PopupLayout& layout, int selected, HWND owner);
// Paints one item again after its selection changed (ODA_SELECT).
void PaintPopupItem(HDC hdc, const PopupLayout& layout, int index, bool selected, HWND owner,
                    UINT action);

// A hidden "#32768" popup window that shows the level LevelOfWindow finds
// for it; it never takes activation.
HWND CreateMenuWindow(POINT at, SIZE size);

// Sends WM_DRAWITEM for an owner-drawn menu item with the DC clipped to the
// item's rectangle (rc in the DC's coordinates).
void SendDrawItem(HWND owner, HMENU menu, int index, HDC hdc, const RECT& rc, bool selected,
                  UINT action);

}  // namespace pv
