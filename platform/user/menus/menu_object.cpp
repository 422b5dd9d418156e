// The menu table and the look-ups shared by every menu call: items by
// position or command, reachability between menus, mnemonics.
#include "platform/user/menus/menu_object.h"

#include <unordered_set>

namespace pv {

HandleTable<MenuObj>& Menus() {
  static HandleTable<MenuObj>* table = new HandleTable<MenuObj>(HandleKind::Menu);
  return *table;
}

bool FindItem(HMENU menu, UINT item, UINT flags, ItemRef* out) {
  MenuObj* root = LookupMenu(menu);
  if (!root || !out) return false;
  if (flags & MF_BYPOSITION) {
    if (item >= root->items.size()) return false;
    *out = {menu, root, int(item)};
    return true;
  }
  auto matches = [item](const MenuItem& it) { return it.id == item && !it.IsSeparator(); };
  // The menu's own items up to its first submenu come first in the search
  // order: most look-ups end there, with nothing allocated.
  for (size_t i = 0; i < root->items.size() && !root->items[i].IsPopup(); ++i)
    if (matches(root->items[i])) {
      *out = {menu, root, int(i)};
      return true;
    }
  // Depth first with an explicit stack: trees may be deep, and a submenu
  // shared by several openers is searched once.
  struct Frame {
    HMENU menu;
    size_t next;
  };
  std::vector<Frame> stack{{menu, 0}};
  std::unordered_set<HMENU> seen{menu};
  while (!stack.empty()) {
    Frame& f = stack.back();
    MenuObj* m = LookupMenu(f.menu);
    if (!m || f.next >= m->items.size()) {
      stack.pop_back();
      continue;
    }
    const size_t i = f.next++;
    const MenuItem& it = m->items[i];
    if (matches(it)) {
      *out = {f.menu, m, int(i)};
      return true;
    }
    if (it.IsPopup() && LookupMenu(it.submenu) && seen.insert(it.submenu).second)
      stack.push_back({it.submenu, 0});  // f is not used after this
  }
  return false;
}

bool MenuReaches(HMENU menu, HMENU target) {
  if (!LookupMenu(menu)) return false;
  std::vector<HMENU> todo{menu};
  std::unordered_set<HMENU> seen{menu};
  while (!todo.empty()) {
    const HMENU h = todo.back();
    todo.pop_back();
    if (h == target) return true;
    MenuObj* m = LookupMenu(h);
    if (!m) continue;
    for (const MenuItem& it : m->items)
      if (it.IsPopup() && seen.insert(it.submenu).second) todo.push_back(it.submenu);
  }
  return false;
}

unsigned char MnemonicOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    if (text[i + 1] == '\t') return 0;  // a stray "&" before the shortcut
    return static_cast<unsigned char>(text[i + 1]);
  }
  return 0;
}

unsigned char UpperCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
  }
}

}  // namespace pv
