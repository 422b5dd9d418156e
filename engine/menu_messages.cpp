// The engine's answer to the fourteen menu messages of its window (item
// sizes, selection tracking, typed accelerator keys and the menu events) and
// to WM_SYSCOLORCHANGE.
//
// Rule: every message is passed on to the previous procedure after the
// engine's own work, except a typed key in a popup, which the engine
// answers alone. Structures behind lParam are reached only through
// pv::PointerFromParam (a token check on the stand-in) and copied in and out
// by bytes. The fourteen are listed once, in kMenuMessages, each with the
// engine's step for it; the window procedure's test is made from that list.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/cPictavo.h"
#include "engine/caption_text.h"
#include "seam/message_params.h"

using modPictavo::HiWord;
using modPictavo::LoWord;
using modPictavo::MakeLong;
using modPictavo::MenuEvent;
using modPictavo::RaiseMenuEvent;

using caption_text::TrimBlanks;
using caption_text::UpperAnsi;

template <MenuEvent Event>
std::optional<LRESULT> cPictavo::PopupMouseStep(cPictavo& e, WPARAM wParam, LPARAM lParam) {
  if (e.InMenuLoop_ == True16)
    RaiseMenuEvent(e.FormHandle_, Event, Int32(wParam), LoWord(Int32(lParam)),
                   HiWord(Int32(lParam)));  // the point: lParam's low 32 bits
  return std::nullopt;
}

constexpr cPictavo::MenuMessage cPictavo::kMenuMessages[14] = {
    {WM_DRAWITEM,
     [](cPictavo& e, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
       e.OnDrawItem(lParam);
       return std::nullopt;
     }},
    {WM_MEASUREITEM,
     [](cPictavo& e, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
       e.OnMeasureItem(lParam);
       return std::nullopt;
     }},
    {WM_INITMENUPOPUP,
     [](cPictavo& e, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
       RaiseMenuEvent(e.FormHandle_, MenuEvent::PopupActivate, Int32(wParam));
       return std::nullopt;
     }},
    {WM_MENUSELECT,
     [](cPictavo& e, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
       e.OnMenuSelect(wParam, lParam);
       return std::nullopt;
     }},
    // Only a key typed in a popup is the engine's to answer; system-menu
    // keys and flag combinations go to the previous procedure.
    {WM_MENUCHAR,
     [](cPictavo& e, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
       if (HiWord(Int32(wParam)) == Int16(MF_POPUP)) return e.MenuCharReply(wParam, lParam);
       return std::nullopt;
     }},
    {WM_ENTERIDLE,
     [](cPictavo& e, WPARAM, LPARAM) -> std::optional<LRESULT> {
       RaiseMenuEvent(e.FormHandle_, MenuEvent::PopupMouseMove);
       return std::nullopt;
     }},
    {WM_LBUTTONDOWN, &PopupMouseStep<MenuEvent::PopupMouseDown>},
    {WM_RBUTTONDOWN, &PopupMouseStep<MenuEvent::PopupMouseDown>},
    {WM_MBUTTONDOWN, &PopupMouseStep<MenuEvent::PopupMouseDown>},
    {WM_LBUTTONUP, &PopupMouseStep<MenuEvent::PopupMouseUp>},
    {WM_RBUTTONUP, &PopupMouseStep<MenuEvent::PopupMouseUp>},
    {WM_MBUTTONUP, &PopupMouseStep<MenuEvent::PopupMouseUp>},
    {WM_ENTERMENULOOP,
     [](cPictavo& e, WPARAM, LPARAM) -> std::optional<LRESULT> {
       e.InMenuLoop_ = True16;
       RaiseMenuEvent(e.FormHandle_, MenuEvent::MenuInitialize);
       return std::nullopt;
     }},
    {WM_EXITMENULOOP,
     [](cPictavo& e, WPARAM, LPARAM) -> std::optional<LRESULT> {
       e.InMenuLoop_ = False16;
       RaiseMenuEvent(e.FormHandle_, MenuEvent::MenuTerminate);
       return std::nullopt;
     }},
};

const cPictavo::MenuMessage* cPictavo::FindMenuMessage(UINT uMsg) {
  for (const MenuMessage& m : kMenuMessages)
    if (m.id == uMsg) return &m;
  return nullptr;
}

bool modPictavo::IsMenuMessage(UINT uMsg) {
  // The table as bits, made once when the program is compiled: this test
  // runs on every message the window gets. Every menu message lies below
  // WM_USER.
  constexpr UINT kLimit = 0x400;
  static constexpr std::array<uint64_t, kLimit / 64> kBits = [] {
    std::array<uint64_t, kLimit / 64> bits{};
    for (const cPictavo::MenuMessage& m : cPictavo::kMenuMessages) {
      if (m.id >= kLimit) throw "a menu message past the bit set";
      bits[m.id / 64] |= uint64_t(1) << (m.id % 64);
    }
    return bits;
  }();
  return uMsg < kLimit && ((kBits[uMsg / 64] >> (uMsg % 64)) & 1u) != 0;
}

LRESULT cPictavo::HandleMenuMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  try {
    if (const MenuMessage* m = FindMenuMessage(uMsg)) {
      if (const std::optional<LRESULT> reply = m->step(*this, wParam, lParam)) return *reply;
    } else if (uMsg == WM_SYSCOLORCHANGE) {
      OnSysColorChange();  // no menu event: it is no menu message
    }
  } catch (...) {
    // A step that fails is passed over; the message still goes on.
  }
  return PassOn(hWnd, uMsg, wParam, lParam);
}

LRESULT cPictavo::PassOn(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) const {
  if (hPreviousProc_ == 0) return 0;
  return CallWindowProcA(hPreviousProc_, hWnd, uMsg, wParam, lParam);
}

void cPictavo::OnDrawItem(LPARAM lParam) {
  const void* lent = pv::PointerFromParam(lParam, sizeof(DRAWITEMSTRUCT));
  if (!lent) return;
  DRAWITEMSTRUCT dis;
  RtlMoveMemory(&dis, lent, sizeof dis);
  // For a menu item hwndItem is the menu that holds it; an owner-drawn
  // control's window handle finds no record.
  const Int16 index = FindMenuItem(HMENU(dis.hwndItem), Int32(dis.itemID));
  if (index == -1) return;
  DrawMenuItem(dis, index);
  // The event carries a copy of the caption: made only for a listener.
  if (index < MenuItemCount_ && modPictavo::MenuEventListened())
    RaiseMenuEvent(FormHandle_, MenuEvent::PopupPaint, MenuItems_[size_t(index)].mCaption, true);
}

void cPictavo::DrawMenuItem(const DRAWITEMSTRUCT& dis, Int16 index) { DrawItem(dis, index); }

void cPictavo::OnMeasureItem(LPARAM lParam) {
  // The structure names no menu: the popup being measured is the one that
  // the last selection opens.
  const HMENU hPopup = GetSubMenu(hTrackedMenu_, TrackedItem_);
  void* lent = pv::PointerFromParam(lParam, sizeof(MEASUREITEMSTRUCT));
  if (lent) {
    MEASUREITEMSTRUCT mis;
    RtlMoveMemory(&mis, lent, sizeof mis);
    const Int16 index = FindMenuItem(hPopup, Int32(mis.itemID));
    mis.itemWidth = index == -1 ? 150u : UINT(MenuItems_[size_t(index)].mItemWidth);
    mis.itemHeight = UINT(CellSize_);
    RtlMoveMemory(lent, &mis, sizeof mis);
  }
  // The event carries the handle as a 32-bit value: a menu handle's low 32
  // bits are the whole of it on 64-bit systems too.
  RaiseMenuEvent(FormHandle_, MenuEvent::MenuItemCreated, Int32(intptr_t(hPopup)));
}

void cPictavo::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
  const Int16 flags = HiWord(Int32(wParam));
  if (flags == -1 || lParam == 0) {
    // The menu closes: the tracked item is the one chosen, if any.
    const Int16 index = FindTrackedItem();
    if (index != -1)
      RaiseMenuEvent(FormHandle_, MenuEvent::PopupClick, MenuItems_[size_t(index)].mCaption, index);
    return;
  }
  TrackedItem_ = LoWord(Int32(wParam));
  TrackedFlags_ = flags;
  hTrackedMenu_ = HMENU(lParam);
  // The text of the item itself: an opener is named by its position, a
  // command item by its 16-bit identifier.
  char buffer[kMaxCaptionLength + 1] = {};
  if (TrackedFlags_ & Int16(MF_POPUP)) {
    if (TrackedItem_ >= 0)
      GetMenuStringA(hTrackedMenu_, UINT(TrackedItem_), buffer, kMaxCaptionLength + 1, MF_BYPOSITION);
  } else {
    GetMenuStringA(hTrackedMenu_, UINT(uint16_t(TrackedItem_)), buffer, kMaxCaptionLength + 1,
                   MF_BYCOMMAND);
  }
  buffer[kMaxCaptionLength] = '\0';
  RaiseMenuEvent(FormHandle_, MenuEvent::PopupMouseOver, std::string(buffer), TrackedFlags_);
}

LRESULT cPictavo::MenuCharReply(WPARAM wParam, LPARAM lParam) {
  const Int16 code = LoWord(Int32(wParam));
  std::string key;
  if (code >= 0 && code <= 255) key.assign(1, char(code));
  Int16 matches = 0;
  const Int16 index = FindAccelerator(HMENU(lParam), key, matches);
  LRESULT reply = MNC_IGNORE;
  if (index != -1) {
    const MenuItemRecord& r = MenuItems_[size_t(index)];
    // A lone disabled item only closes the menu; with two or more items on
    // one key the first in table order is executed.
    if (matches == 1 && r.mDisabled != False16)
      reply = MakeLong(Int16(MNC_CLOSE), 0);
    else
      reply = MakeLong(Int16(MNC_EXECUTE), Int16(r.mPosition));
  }
  RaiseMenuEvent(FormHandle_, MenuEvent::HotKeyPress, key, Int32(lParam));
  return reply;
}

Int16 cPictavo::FindTrackedItem() const {
  // WM_MENUSELECT names an opener by its position and a command item by its
  // 16-bit identifier; reading an identifier as a position would report
  // whatever item happens to sit there.
  if (TrackedFlags_ & Int16(MF_POPUP)) {
    if (const std::vector<Int16>* records = RecordsOf(hTrackedMenu_))
      for (Int16 i : *records)
        if (MenuItems_[size_t(i)].mPosition == TrackedItem_) return i;
    return -1;
  }
  return FindMenuItem(hTrackedMenu_, Int32(uint16_t(TrackedItem_)));
}

Int16 cPictavo::FindMenuItem(HMENU hMenu, Int32 ItemID) const {
  if (MenuItemCount_ <= 0) return -1;
  const std::vector<Int16>* records = RecordsOf(hMenu);
  if (!records) return -1;
  for (Int16 i : *records)
    if (MenuItems_[size_t(i)].mID_Num == ItemID) return i;
  return -1;
}

Int16 cPictavo::FindAccelerator(HMENU hMenu, const std::string& KeyText, Int16& MatchCount) const {
  const std::string key = UpperAnsi(TrimBlanks(KeyText));
  if (key.empty() || hMenu == 0) return -1;
  const std::vector<Int16>* records = RecordsOf(hMenu);
  if (!records) return -1;
  const std::string needle = "&" + key;
  Int16 result = -1;
  for (Int16 i : *records) {
    if (UpperAnsi(MenuItems_[size_t(i)].mCaption).find(needle) == std::string::npos) continue;
    if (MatchCount < kMaxMenuItems) ++MatchCount;
    if (result == -1) result = i;
  }
  return result;
}
