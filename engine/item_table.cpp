// The item table: reading a window's menu tree into records, the width
// pass that gives every popup item its measured width and shortcut column,
// and the public queries on the table.
//
// Rule: records are only appended, in depth-first order of the tree, and
// never beyond kMaxMenuItems; the per-popup index lists every record of a
// popup in table order, so a popup's lookups never scan the whole table.
#include <algorithm>
#include <unordered_set>

#include "engine/cPictavo.h"

namespace {

// Text of a menu item by position: at most kMaxCaptionLength characters,
// cut at the first NUL; empty when the call fails.
std::string MenuItemText(HMENU hMenu, Int32 position) {
  char buffer[kMaxCaptionLength + 1] = {};
  if (position < 0) return std::string();
  GetMenuStringA(hMenu, UINT(position), buffer, kMaxCaptionLength + 1, MF_BYPOSITION);
  buffer[kMaxCaptionLength] = '\0';
  return std::string(buffer);
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

bool cPictavo::AppendMenuRecord(HMENU hMenu, Int32 Position, Bool16 OnMenuBar) {
  if (MenuItemCount_ >= kMaxMenuItems) return false;
  MenuItemRecord r;
  r.mCaption = MenuItemText(hMenu, Position);
  r.mParentMenu = hMenu;
  r.mHandle = GetSubMenu(hMenu, Position);
  r.mPosition = Position;
  r.mID_Num = Int32(GetMenuItemID(hMenu, Position));
  const UINT state = GetMenuState(hMenu, UINT(Position), MF_BYPOSITION);
  // A failed call reads as 0, not as "every flag set".
  r.mState = state == UINT(-1) ? 0 : Int32(state);
  // An opener's state carries its popup's item count in the high byte; read
  // as flags, a popup of eight items would make its opener a separator.
  const Int32 flags = r.mHandle ? (r.mState & 0xFF) : r.mState;
  r.mSeperator = ToBool16(flags & MF_SEPARATOR);
  r.mChecked = ToBool16(flags & MF_CHECKED);
  r.mDisabled = ToBool16(flags & (MF_DISABLED | MF_GRAYED));
  r.mMainMenuItem = OnMenuBar;
  r.mSubMenuCount = std::max(0, GetMenuItemCount(r.mHandle));

  const Int16 index = MenuItemCount_;
  MenuItems_.push_back(std::move(r));
  ItemPictures_.clear();
  PopupRecords_[hMenu].push_back(index);
  ++MenuItemCount_;
  return true;
}

bool cPictavo::WalkSubMenu(HMENU hMenu, Int32 ItemCount) {
  // Depth first with an explicit stack, so a deep tree cannot exhaust the
  // call stack; a popup already on the path (a menu that contains itself)
  // is recorded as an opener but not entered again.
  struct Frame {
    HMENU menu;
    Int32 count;
    Int32 next;
  };
  std::vector<Frame> path{{hMenu, ItemCount, 0}};
  std::unordered_set<HMENU> onPath{hMenu, hMainMenu_};
  bool full = false;
  while (!path.empty()) {
    Frame& f = path.back();
    if (full || f.next >= f.count) {
      // Every record of this popup and its descendants is in: its widths.
      ApplyPopupWidths(f.menu);
      onPath.erase(f.menu);
      path.pop_back();
      continue;
    }
    const HMENU menu = f.menu;
    const Int32 pos = f.next++;
    if (!AppendMenuRecord(menu, pos, False16)) {
      full = true;
      continue;
    }
    const MenuItemRecord& r = MenuItems_.back();
    if (r.mSubMenuCount > 0 && onPath.insert(r.mHandle).second)
      path.push_back({r.mHandle, r.mSubMenuCount, 0});
  }
  return !full;
}

void cPictavo::ApplyPopupWidths(HMENU hMenu) {
  Bool16 hasTab = False16, hasSeparator = False16;
  const Int32 widest = MeasurePopupText(hMenu, hasTab, hasSeparator);
  const Int32 n = Scale_;  // the room beside the text grows with the factor
  Int32 itemWidth = widest + 26 * n;
  if (hasTab) itemWidth = hasSeparator ? widest + 47 * n : widest + 68 * n;
  SetPopupWidths(hMenu, widest + 26 * n, itemWidth);
}

Int32 cPictavo::MeasurePopupText(HMENU hMenu, Bool16& HasTab, Bool16& HasSeparator) {
  const std::vector<Int16>* records = RecordsOf(hMenu);
  if (!records) return 0;
  // One measuring DC for the whole popup; the widths are those GetTextWidth
  // gives with the menu font (or its temporary stand-in).
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  const HDC dc = screen ? CreateCompatibleDC(screen) : 0;
  ReleaseDC(desktop, screen);
  const HFONT temporary = hMenuFont_ ? 0 : modPictavo::CreateMenuFont(False16);
  const HFONT font = hMenuFont_ ? hMenuFont_ : temporary;
  const HGDIOBJ oldFont = (dc && font) ? SelectObject(dc, font) : 0;
  const bool canMeasure = dc && font;

  Int32 widest = 0;
  for (Int16 i : *records) {
    const MenuItemRecord& r = MenuItems_[size_t(i)];
    if (r.mSeperator) HasSeparator = True16;
    if (IsBlank(r.mCaption)) continue;
    std::string text = r.mCaption;
    const size_t tab = text.find('\t');
    if (tab != std::string::npos) {
      HasTab = True16;
      text.resize(tab);
    }
    if (canMeasure) widest = std::max(widest, modPictavo::GetTextWidthDC(dc, text));
  }

  if (oldFont) SelectObject(dc, oldFont);
  if (dc) DeleteDC(dc);
  if (temporary) DeleteObject(temporary);
  return widest;
}

Bool16 cPictavo::SetPopupWidths(HMENU hMenu, Int32 ShortcutX, Int32 ItemWidth) {
  if (MenuItemCount_ <= 0) return False16;
  if (const std::vector<Int16>* records = RecordsOf(hMenu)) {
    for (Int16 i : *records) {
      MenuItems_[size_t(i)].mShortcutX = ShortcutX;
      MenuItems_[size_t(i)].mItemWidth = ItemWidth;
    }
  }
  return True16;
}

const std::vector<Int16>* cPictavo::RecordsOf(HMENU hMenu) const {
  const auto it = PopupRecords_.find(hMenu);
  return it == PopupRecords_.end() ? nullptr : &it->second;
}

void cPictavo::ClearItemTable() {
  MenuItems_.clear();
  MenuItems_.shrink_to_fit();
  PopupRecords_.clear();
  ConvertedItems_.clear();
  MenuItemCount_ = 0;
  ItemPictures_.clear();
}

// ---- public queries ------------------------------------------------------------

std::string cPictavo::MenuItemCaption(Int16 Index) const {
  if (Index < 0 || Index >= MenuItemCount_) return std::string();
  const std::string& caption = MenuItems_[size_t(Index)].mCaption;
  return caption.substr(0, caption.find('\t'));
}

Bool16 cPictavo::GetMenuItemInfo(Int16 MenuArrayIndex, Int32 MenuItemID,
                                 HMENU& Return_mParentMenu, std::string& Return_mCaption,
                                 HMENU& Return_mHandle, Int32& Return_mState,
                                 Int32& Return_mID_Num, Int32& Return_mPosition,
                                 Int32& Return_mSubMenuCount, Bool16& Return_mSeperator,
                                 Bool16& Return_mMainMenuItem, Bool16& Return_mChecked,
                                 Bool16& Return_mDisabled) const {
  if (MenuItemCount_ <= 0) return False16;
  const MenuItemRecord* found = nullptr;
  if (MenuArrayIndex >= 0) {
    if (MenuArrayIndex >= MenuItemCount_) return False16;
    found = &MenuItems_[size_t(MenuArrayIndex)];
  } else {
    if (MenuItemID < 0) return False16;
    const auto it = std::find_if(MenuItems_.begin(), MenuItems_.end(),
                                 [&](const MenuItemRecord& r) { return r.mID_Num == MenuItemID; });
    if (it == MenuItems_.end()) return False16;
    found = &*it;
  }
  Return_mParentMenu = found->mParentMenu;
  Return_mCaption = found->mCaption;
  Return_mHandle = found->mHandle;
  Return_mState = found->mState;
  Return_mID_Num = found->mID_Num;
  Return_mPosition = found->mPosition;
  Return_mSubMenuCount = found->mSubMenuCount;
  Return_mSeperator = found->mSeperator;
  Return_mMainMenuItem = found->mMainMenuItem;
  Return_mChecked = found->mChecked;
  Return_mDisabled = found->mDisabled;
  return True16;
}
