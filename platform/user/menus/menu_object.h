// The menu object behind a menu handle: its items with their flags, command
// ids, texts, submenus and item data, and the look-ups every menu call shares.
//
// Rule: menus reach each other only through handles, looked up afresh on
// each use, so a destroyed submenu is simply a handle that no longer
// resolves; nothing ever holds a pointer to a menu across a sent message.
#pragma once

#include <string>
#include <vector>

#include "platform/handle_table.h"
#include "platform/user.h"

namespace pv {

// Item flags an item keeps: its type (string, separator, owner-drawn,
// bitmap, popup opener) and its state (grey, disabled, checked, breaks,
// right-justified, highlighted).
constexpr UINT kItemTypeFlags = MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP | MF_POPUP;
constexpr UINT kItemStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK |
                                 MF_MENUBARBREAK | MF_HELP;
// Texts longer than this are cut when stored; no screen can show more.
constexpr size_t kMaxItemText = 4096;

struct MenuItem {
  UINT flags = 0;      // kItemTypeFlags | kItemStateFlags | MF_HILITE
  UINT id = 0;         // command id; for popup openers the submenu handle
  HMENU submenu = 0;   // popup openers
  std::string text;    // string items (owner-drawn and separators keep none)
  uint32_t data = 0;   // owner-drawn item data, or the bitmap of MF_BITMAP items
  SIZE measured{0, 0}; // owner-drawn menu bar items: the size WM_MEASUREITEM gave

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
  bool IsOwnerDraw() const { return (flags & MF_OWNERDRAW) != 0; }
  // A text item: drawn by the window manager from its string.
  bool IsText() const { return !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP)); }
  // Greyed and disabled items are shown and selectable but never chosen.
  bool IsEnabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
};

struct MenuObj {
  bool popup = false;  // made by CreatePopupMenu
  std::vector<MenuItem> items;
  // Moves on with every change a caller makes, so geometry computed from
  // the menu knows when it is out of date. Highlighting does not count.
  uint32_t version = 0;

  // The menu bar layout last computed for this menu (see menu_bar.cpp).
  struct BarCache {
    uint32_t version = 0xFFFFFFFFu;
    int width = -1;
    std::vector<RECT> items;  // relative to the bar's top-left corner
    int height = 0;
  } bar;
};

HandleTable<MenuObj>& Menus();
inline MenuObj* LookupMenu(HMENU menu) { return Menus().Get(menu); }

// Where an item was found: the menu that holds it and its position there.
struct ItemRef {
  HMENU menu = 0;
  MenuObj* obj = nullptr;
  int index = -1;
  MenuItem& item() const { return obj->items[size_t(index)]; }
};
// Finds an item by position (MF_BYPOSITION in flags) or by command id; a
// search by command goes through the submenus depth first, as the platform
// does. False when there is no such item or the menu handle is bad.
bool FindItem(HMENU menu, UINT item, UINT flags, ItemRef* out);

// True when target is menu itself or a submenu somewhere below it (used to
// refuse menus that would contain themselves).
bool MenuReaches(HMENU menu, HMENU target);

// The character after the item's first single "&" (a doubled "&&" shows a
// plain "&"), or 0 when it has none.
unsigned char MnemonicOf(const std::string& text);
// Windows-1252 upper case, for mnemonic matching.
unsigned char UpperCp1252(unsigned char c);

}  // namespace pv
