// The menu loop's keyboard handling: arrows (wrapping, skipping
// separators, between bar items and into and out of submenus), Enter, Esc,
// Alt/F10, mnemonics, and WM_MENUCHAR with its replies.
#include <vector>

#include "platform/user/menus/menu_loop.h"

namespace pv {
namespace {

// Characters below this, and DEL, are control characters, which reach the
// loop as keys.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// Text items of a menu whose mnemonic is ch, in order.
std::vector<int> MatchMnemonic(HMENU menu, unsigned char ch) {
  std::vector<int> out;
  MenuObj* m = LookupMenu(menu);
  if (!m) return out;
  const unsigned char key = UpperCp1252(ch);
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    if (!it.IsText()) continue;
    const unsigned char mn = MnemonicOf(it.text);
    if (mn && UpperCp1252(mn) == key) out.push_back(int(i));
  }
  return out;
}

// Moves to the neighbouring bar item and opens its popup.
void MoveAlongBar(MenuLoop& L, int dir) {
  const int n = ItemCount(L.bar);
  if (n <= 0) return;
  const int from = L.barSel < 0 ? 0 : L.barSel;
  const int j = ((from + dir) % n + n) % n;
  CloseLevelsFrom(L, 0);
  SelectBarItem(L, j, false);
  if (L.done || !L.dropped) return;
  OpenBarPopup(L, true);
}

void SelectIn(MenuLoop& L, int level, int index) {
  if (level < 0)
    SelectBarItem(L, index, false);
  else
    SelectItem(L, size_t(level), index, false);
}

void ApplyMenuCharReply(MenuLoop& L, int level, HMENU menu, LRESULT reply) {
  if (L.done) return;
  if (level >= 0 && (size_t(level) >= L.levels.size() || L.levels[size_t(level)].menu != menu))
    return;
  const int pos = LOWORD(DWORD(reply));
  MenuItem it;
  const bool valid = ItemAt(menu, pos, &it) && !it.IsSeparator();
  switch (HIWORD(DWORD(reply))) {
    case MNC_CLOSE: L.done = true; return;
    case MNC_EXECUTE:
      // Executes an enabled command or opens an enabled opener; a disabled
      // or greyed item is at most selected.
      if (!valid) return;
      if (level < 0) {
        ChooseBarItem(L, pos, false);
      } else {
        SelectItem(L, size_t(level), pos, false);
        ChooseItem(L, size_t(level), pos, false);
      }
      return;
    case MNC_SELECT:
      if (valid) SelectIn(L, level, pos);
      return;
    default: return;  // MNC_IGNORE
  }
}

void KeyInBar(MenuLoop& L, UINT vk) {
  MenuItem it;
  switch (vk) {
    case VK_LEFT: MoveAlongBar(L, -1); return;
    case VK_RIGHT: MoveAlongBar(L, 1); return;
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
      if (!ItemAt(L.bar, L.barSel, &it)) return;
      if (it.IsPopup() || vk == VK_RETURN) ChooseBarItem(L, L.barSel, false);
      return;
    case VK_ESCAPE: L.done = true; return;
    default: return;
  }
}

}  // namespace

void OnKeyDown(MenuLoop& L, UINT vk) {
  if (vk == VK_MENU || vk == VK_F10) {
    L.done = true;
    return;
  }
  if (L.levels.empty()) {
    if (L.bar)
      KeyInBar(L, vk);
    else
      L.done = true;
    return;
  }
  const size_t k = L.levels.size() - 1;
  const HMENU menu = L.levels[k].menu;
  const int sel = L.levels[k].selected;
  MenuItem it;
  switch (vk) {
    case VK_UP:
    case VK_DOWN: {
      const int j = NextSelectable(menu, sel, vk == VK_DOWN ? 1 : -1);
      if (j < 0) return;
      CancelHover(L);
      SelectItem(L, k, j, false);
      return;
    }
    case VK_HOME:
    case VK_END: {
      const int j = NextSelectable(menu, -1, vk == VK_HOME ? 1 : -1);
      if (j >= 0) SelectItem(L, k, j, false);
      return;
    }
    case VK_RIGHT:
      if (ItemAt(menu, sel, &it) && it.IsPopup() && it.IsEnabled())
        OpenSubmenu(L, k, true);
      else if (L.bar)
        MoveAlongBar(L, 1);
      return;
    case VK_LEFT:
      if (k > 0)
        CloseLevelsFrom(L, k);
      else if (L.bar)
        MoveAlongBar(L, -1);
      return;
    case VK_RETURN:
      if (sel >= 0) ChooseItem(L, k, sel, false);
      return;
    case VK_ESCAPE:
      if (k > 0) {
        CloseLevelsFrom(L, k);
      } else if (L.bar) {
        // Back to the bar selection, the item shown raised again.
        CloseLevelsFrom(L, 0);
        L.dropped = false;
        SelectBarItem(L, L.barSel, false);
      } else {
        L.done = true;
      }
      return;
    default: return;
  }
}

void OnChar(MenuLoop& L, unsigned char ch) {
  if (ch < kFirstPrintable || ch == kDelete) return;  // Enter, Esc, Tab... came as keys
  HandleMnemonic(L, L.levels.empty() ? -1 : int(L.levels.size() - 1), ch);
}

void HandleMnemonic(MenuLoop& L, int level, unsigned char ch) {
  if (level >= 0 && size_t(level) >= L.levels.size()) return;
  const HMENU menu = level < 0 ? L.bar : L.levels[size_t(level)].menu;
  if (!menu) return;
  const std::vector<int> matches = MatchMnemonic(menu, ch);
  if (matches.size() == 1) {
    const int j = matches[0];
    if (level < 0) {
      ChooseBarItem(L, j, false);
    } else {
      SelectItem(L, size_t(level), j, false);
      ChooseItem(L, size_t(level), j, false);
    }
    return;
  }
  if (matches.size() > 1) {
    // Several items share the letter: each press selects the next one.
    const int cur = level < 0 ? L.barSel : L.levels[size_t(level)].selected;
    int next = matches[0];
    for (int j : matches)
      if (j > cur) {
        next = j;
        break;
      }
    if (level < 0) {
      SelectBarItem(L, next, false);
      if (!L.done && L.dropped) OpenBarPopup(L, true);
    } else {
      SelectItem(L, size_t(level), next, false);
    }
    return;
  }
  const LRESULT reply = Notify(L, WM_MENUCHAR, MAKELONG(ch, WORD(level < 0 ? 0 : MF_POPUP)),
                               LPARAM(menu));
  ApplyMenuCharReply(L, level, menu, reply);
}

}  // namespace pv
