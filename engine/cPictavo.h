// The menu engine: one instance takes over the menus of one window, keeps a
// table of its items, turns the popup command items owner-drawn and answers
// the menu messages that the shared window procedure hands it.
//
// Rule: no exception and no failure leaves a public member; failures are
// results (false, -1, 0 handles, empty text). The engine owns its two fonts,
// its three check-mark cells and its item table, and shares the picture
// objects and the window object with its caller.
//
// The interface keeps its own dialect, which callers are written against:
// - `cPictavo` is the engine class, `modPictavo` the module of what all
//   engines share (window procedure, slots, fonts, events), `modBitmap` the
//   picture toolkit; `mCaption`, `mSeperator` (so spelt) and the other `m`
//   names are the fields of an item record.
// - A parameter named `Return_...` is an out-parameter: the function writes
//   the result there and answers only whether it worked.
// - Booleans are 16 bits wide and true is -1: `Bool16`, `True16`, `False16`
//   and `ToBool16` from platform/value_widths.h. Test them against False16
//   (or `!= 0`), never against 1.
// - Size pairs come height first: `Height, Width`, `pixelHeight, pixelWidth`.
// - A property is a getter and a setter of one name (`MenuSelectType()`,
//   `MenuSelectType(NewValue)`); its field carries a trailing underscore.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/accessible_caption.h"
#include "engine/caption_text.h"
#include "engine/menu_item_record.h"
#include "engine/menu_select_type.h"
#include "engine/modPictavo.h"
#include "platform/value_widths.h"
#include "engine/window_object.h"
#include "seam/picture.h"
#include "seam/win32.h"

class cPictavo {
 public:
  // Reads the system colours, creates the menu fonts and the check-mark
  // cells and reads the menu height.
  cPictavo();
  // Frees fonts and cells, detaches from the window, drops the pictures.
  ~cPictavo();
  cPictavo(const cPictavo&) = delete;
  cPictavo& operator=(const cPictavo&) = delete;

  // ---- colours and settings -------------------------------------------------
  // A state colour is accepted when TranslateColor gives something other
  // than -1; it is stored as passed (system colour values stay such) and the
  // check cells it feeds are rebuilt. A refused value changes nothing.
  Colour BackColor_Unselected() const { return BackColor_Unselected_; }
  void BackColor_Unselected(Colour NewValue);  // rebuilds Disabled, Unselected
  Colour ForeColor_Unselected() const { return ForeColor_Unselected_; }
  void ForeColor_Unselected(Colour NewValue);  // rebuilds Unselected
  Colour BackColor_Selected() const { return BackColor_Selected_; }
  void BackColor_Selected(Colour NewValue);  // rebuilds Selected
  Colour ForeColor_Selected() const { return ForeColor_Selected_; }
  void ForeColor_Selected(Colour NewValue);  // rebuilds Selected
  Colour DisabledColor() const { return DisabledColor_; }
  void DisabledColor(Colour NewValue);  // rebuilds Disabled

  // Stored translated to RGB; -1 means none. A refused value changes nothing.
  Colour TransparentColor() const { return TransparentColor_; }
  void TransparentColor(Colour NewValue);

  // Stored unchanged, no range check.
  Int32 MenuSelectType() const { return MenuSelectType_; }
  void MenuSelectType(Int32 NewValue) { MenuSelectType_ = NewValue; }
  Bool16 ShowGraphicalCheck() const { return ShowGraphicalCheck_; }
  void ShowGraphicalCheck(Bool16 NewValue) { ShowGraphicalCheck_ = NewValue; }
  Bool16 TransparentBitmaps() const { return TransparentBitmaps_; }
  void TransparentBitmaps(Bool16 NewValue) { TransparentBitmaps_ = NewValue; }

  // The desktop's colour of an index. Writing changes it for the whole
  // desktop and, for the menu, menu text, highlight, highlight text and grey
  // text indices, the matching engine colour (without rebuilding the cells).
  Colour SystemColor(Int32 ColorToChange) const;
  void SystemColor(Int32 ColorToChange, Colour NewValue);

  // Off (the default): the engine keeps the colours it read at construction.
  // On: a WM_SYSCOLORCHANGE reaching the running engine through its window
  // makes it read again from the system each of the five state colours that
  // was never written through its property, and rebuild the three check
  // cells; nothing is repainted, the next paint shows the new colours.
  // Turning it on reads nothing by itself. Stored unchanged.
  Bool16 FollowSystemColors() const { return FollowSystemColors_; }
  void FollowSystemColors(Bool16 NewValue) { FollowSystemColors_ = NewValue; }

  // Off (the default): 16 by 16 pictures and a check glyph and edges of one
  // pixel in the cell of the system's menu height, as documented. On: the
  // desktop's whole-number factor (its dots per inch over 96, at least 1)
  // enlarges the pictures by nearest neighbour, the check glyph, the edges
  // and the text offsets; the cell keeps the system's menu height. Popup
  // widths take the factor in effect at Form_Attach; the rest follows at
  // once. Only the value's being zero or not counts.
  Bool16 ScaleWithSystem() const { return ScaleWithSystem_; }
  void ScaleWithSystem(Bool16 NewValue);

  // ---- the item table ---------------------------------------------------------
  // The number of records in the item table.
  Int16 MenuItemCount() const { return MenuItemCount_; }
  // The caption of a record up to its first tab; empty text for an index
  // outside the table.
  std::string MenuItemCaption(Int16 Index) const;
  // Fields 1 to 11 of a record, chosen by index (MenuArrayIndex >= 0) or by
  // the first record with a command identifier (MenuArrayIndex < 0). False,
  // with the outputs untouched, when there is no such record.
  Bool16 GetMenuItemInfo(Int16 MenuArrayIndex, Int32 MenuItemID, HMENU& Return_mParentMenu,
                         std::string& Return_mCaption, HMENU& Return_mHandle, Int32& Return_mState,
                         Int32& Return_mID_Num, Int32& Return_mPosition,
                         Int32& Return_mSubMenuCount, Bool16& Return_mSeperator,
                         Bool16& Return_mMainMenuItem, Bool16& Return_mChecked,
                         Bool16& Return_mDisabled) const;

  // ---- attachment -------------------------------------------------------------
  // Records the window and reads its menu tree into the table (detaching
  // first). False for an empty window object (an earlier attachment stays),
  // for a menu bar without items, and when the tree has more items than the
  // table holds (the first 32767 are kept).
  Bool16 Form_Attach(std::shared_ptr<WindowObject> rForm);
  // Makes the popup command items owner-drawn and installs WindowProc. True
  // when that is done, or already was; false when there is nothing to take
  // over or a menu or window call fails.
  Bool16 START_MENUS();
  // Gives the window its procedure and the converted items their whole text
  // and their flags back, and empties the table.
  void Form_Detach();

  // The attached window (0 when detached), the window procedure WindowProc
  // took the place of (0 until START_MENUS), and whether the window had a
  // menu bar when it was attached.
  HWND FormHandle() const { return FormHandle_; }
  WNDPROC hPreviousProc() const { return hPreviousProc_; }
  Bool16 WindowHasMenu() const { return WindowHasMenu_; }

  // ---- pictures and caption assignments ---------------------------------------
  // Pictures live in numbered slots; a slot keeps its number for the life of
  // the list. Only bitmaps and icons of at most 16 by 16 pixels enter; any
  // other picture is refused with a message box (silently for no picture at
  // all, and when the list already holds 32767 slots).
  Bool16 AddPicture(PictureRef PictureToAdd, Int16& Return_PictureIndex);
  // Empties one slot; the other slots and the assignments stay.
  Bool16 RemovePicture(Int16 Index);
  // Empties the list; the assignments stay.
  void ClearPictures();
  // The picture of a slot (an index outside the list is brought to its
  // nearest end); nothing for an emptied slot or an empty list.
  PictureRef MenuPicture(Int16 Index) const;
  // Slots that hold a picture.
  Int16 MenuPictureCount() const;

  // Assigns a slot to a caption, replacing an earlier assignment of a caption
  // that matches (trimmed, case-insensitive). False without slots, for a slot
  // outside the list, a blank caption, or a full list.
  Bool16 AddPictureAssignment(Int16 PictureIndexToAssign, const std::string& MenuCaption);
  // True whether or not an assignment matched; false for an empty list or a
  // blank caption. The last entry takes the place of the removed one.
  Bool16 RemovePictureAssignment(const std::string& MenuCaption);
  void ClearPictureAssignments();
  // The caption of an entry as it was passed (an index outside the list is
  // brought to its nearest end); empty text without entries.
  std::string PicAssignment(Int16 Index) const;
  Int16 PicAssignmentCount() const { return PicAssignmentCount_; }

 private:
  friend LRESULT modPictavo::WindowProc(HWND, UINT, WPARAM, LPARAM);
  friend struct cPictavoProbe;  // tests read the internal state

  // ---- drawing resources (engine_object.cpp) -----------------------------------
  enum class CheckCell { Selected, Unselected, Disabled, Count };
  // A check-mark cell: its memory DC and the objects that the cell's own
  // bitmap, brush and pen displaced there, put back before those are freed.
  struct CheckCellHandles {
    HDC dc = 0;
    HGDIOBJ oldBitmap = 0;
    HGDIOBJ oldBrush = 0;
    HGDIOBJ oldPen = 0;
  };
  CheckCellHandles& Cell(CheckCell cell) { return CheckCells_[size_t(cell)]; }
  HDC CheckDC(CheckCell cell) const { return CheckCells_[size_t(cell)].dc; }
  // A cell of the glyph in Foreground on Background; a cell without a DC
  // when that cannot be made, and a bare DC when its objects cannot.
  CheckCellHandles CreateCheckCell(Colour Background, Colour Foreground);
  void ReleaseCheckCell(CheckCell cell);
  static void ReleaseCellHandles(CheckCellHandles& cell);
  void BuildCheckCell(CheckCell cell);
  void RebuildCheckCell(CheckCell cell);
  static bool ColourAccepted(Colour value);

  // ---- following the system's colours (system_colours.cpp) --------------------
  enum class StateColour { BackUnselected, ForeUnselected, BackSelected, ForeSelected, Disabled };
  // An accepted property write: the colour no longer follows the system.
  void MarkExplicit(StateColour which) { ExplicitColours_ |= 1u << unsigned(which); }
  bool IsExplicit(StateColour which) const { return (ExplicitColours_ >> unsigned(which)) & 1u; }
  // WM_SYSCOLORCHANGE: with FollowSystemColors on, the colours not set
  // explicitly read again and the cells rebuilt.
  void OnSysColorChange();
  // The text and fill colours a paint uses for a state (as RGB): a pair of
  // which the caller fixed one colour (set through its property, not as a
  // system colour) and left the other to the system is kept readable, the
  // system's giving way (platform/colour_contrast.h). The properties keep
  // their values.
  void ReadableColours(StateColour fore, StateColour back, Colour* text, Colour* fill) const;

  // ---- the item table (item_table.cpp) -------------------------------------------
  // Appends the record of one item; false when the table is full.
  bool AppendMenuRecord(HMENU hMenu, Int32 Position, Bool16 OnMenuBar);
  // Appends the records of one popup and everything below it, depth first,
  // giving each popup its widths once its own records are in; false when
  // the table filled up on the way.
  bool WalkSubMenu(HMENU hMenu, Int32 ItemCount);
  // Widest caption text of a popup in the menu font, in pixels; sets the
  // flags when a caption has a tab or an item is a separator.
  Int32 MeasurePopupText(HMENU hMenu, Bool16& HasTab, Bool16& HasSeparator);
  Bool16 SetPopupWidths(HMENU hMenu, Int32 ShortcutX, Int32 ItemWidth);
  void ApplyPopupWidths(HMENU hMenu);
  void ClearItemTable();
  // Records of one popup in table order, or nullptr when it has none.
  const std::vector<Int16>* RecordsOf(HMENU hMenu) const;

  // ---- attachment (attachment.cpp) -------------------------------------------------
  // Another slot engine that has WindowProc installed on this window.
  const cPictavo* OtherRunningEngine() const;
  void RestoreConvertedItems();

  // ---- menu messages (menu_messages.cpp) --------------------------------------------
  // One of the fourteen menu messages and the engine's step for it; the
  // step gives a reply when the engine answers alone (the message is then
  // not passed on).
  struct MenuMessage {
    UINT id;
    std::optional<LRESULT> (*step)(cPictavo& engine, WPARAM wParam, LPARAM lParam);
  };
  // The menu messages, each listed once: what IsMenuMessage tests and
  // HandleMenuMessage dispatches.
  static const MenuMessage kMenuMessages[14];
  // The entry of uMsg, or null when it is no menu message.
  static const MenuMessage* FindMenuMessage(UINT uMsg);
  // The step of a mouse button message: the menu event while a menu loop
  // runs.
  template <modPictavo::MenuEvent Event>
  static std::optional<LRESULT> PopupMouseStep(cPictavo& engine, WPARAM wParam, LPARAM lParam);
  friend bool modPictavo::IsMenuMessage(UINT uMsg);
  LRESULT HandleMenuMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
  LRESULT PassOn(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) const;
  void OnDrawItem(LPARAM lParam);
  void OnMeasureItem(LPARAM lParam);
  void OnMenuSelect(WPARAM wParam, LPARAM lParam);
  LRESULT MenuCharReply(WPARAM wParam, LPARAM lParam);
  // Paints one owner-drawn item (through DrawItem).
  void DrawMenuItem(const DRAWITEMSTRUCT& dis, Int16 index);
  // The record of the item the last selection tracked, or -1.
  Int16 FindTrackedItem() const;
  // First record of a menu with a command identifier, or -1.
  Int16 FindMenuItem(HMENU hMenu, Int32 ItemID) const;
  // First record of a menu whose caption carries "&" and the key, or -1;
  // adds the number of matching records to MatchCount.
  Int16 FindAccelerator(HMENU hMenu, const std::string& KeyText, Int16& MatchCount) const;

  // ---- picture list and assignments (picture_list.cpp) --------------------------
  // The slot assigned to a caption (matched trimmed and case-insensitive), or
  // -1; an entry naming an emptied slot still gives that slot. Never throws:
  // without memory for the match key there is no match.
  Int16 FindCaptionPicture(std::string_view Caption) const;
  // FindCaptionPicture of record Index's caption (up to its tab), kept in
  // ItemPictures_ until the table, the list or the assignments change.
  Int16 ItemPicture(Int16 Index);
  // The slot number written in an entry when it is a slot of the list, or -1.
  Int16 AssignmentPictureIndex(const std::string& Entry) const;
  // The caption part of an entry (after its five digits).
  static std::string AssignmentCaption(const std::string& Entry);

  // ---- painting (item_drawing.cpp, picture_cell.cpp, caption_drawing.cpp) --------
  // Paints one item completely for the selection style, its state, its
  // picture and ShowGraphicalCheck; the device context gets its background
  // colour back and keeps transparent background mode.
  void DrawItem(const DRAWITEMSTRUCT& dis, Int16 Index);
  // Paints the picture of a slot into the square at (X, Y), greyed when
  // Disabled is non-zero. True when a bitmap slot was handled or an icon
  // drawn; false when there was nothing to draw or the icon draw failed.
  // SquareShowsBack says the square shows BackColor already (the item's
  // fill), so a picture that needs its background there does not fill it
  // again.
  Bool16 DrawItemPicture(Int16 PictureIndex, Colour BackColor, HDC hDC, Int32 X, Int32 Y,
                         Int32 Height, Int32 Width, Bool16 Disabled, bool SquareShowsBack = false);
  // Paints an item's caption at TextOffset with its accelerator underlined
  // (unless ItemState carries ODS_NOACCEL) and its shortcut text at the
  // popup's shortcut column, both from rcItem's left. The device context gets its font and TA_LEFT
  // back; its text colour stays TextColor.
  Bool16 DrawItemCaption(Int16 Index, Colour TextColor, HDC hDC, const RECT& rcItem,
                         UINT ItemState = 0);
  // Draws a picture object of the list as its kind and the settings ask at
  // (X, Y), at its own size (DrawItemPicture's work once the slot is found).
  // pixelHeight and pixelWidth are the picture's own size (PictureSizeOn).
  Bool16 DrawPictureObject(const PictureRef& picture, Int32 pixelHeight, Int32 pixelWidth, Colour BackColor,
                           HDC hDC, Int32 X, Int32 Y, Int32 Height, Int32 Width, bool greyed,
                           bool squareShowsBack = false);
  // The size in pixels of slot Index's picture at the resolution hDC
  // reports, kept in PictureSizes_ for the resolution and picture size it
  // was found for.
  void PictureSizeOn(Int16 Index, const PictureRef& picture, HDC hDC, Int32& pixelHeight,
                     Int32& pixelWidth);
  // Fills the picture's square with the background a picture stands on.
  static void FillPictureSquare(Colour BackColor, HDC hDC, Int32 X, Int32 Y, Int32 Height,
                                Int32 Width);
  // The factor of the desktop: LOGPIXELSY over 96, at least 1.
  static Int32 DesktopFactor();
  // The 16 by 16 memory bitmap a picture is drawn into before it is
  // enlarged; made while the factor is above 1.
  void BuildPictureScratch();

  // ---- fields ------------------------------------------------------------------
  Int32 TextOffset_ = 0;  // x at which caption text starts, from the item's left
  Colour BackColor_Unselected_ = 0;
  Colour ForeColor_Unselected_ = 0;
  Colour BackColor_Selected_ = 0;
  Colour ForeColor_Selected_ = 0;
  Colour DisabledColor_ = 0;
  std::array<CheckCellHandles, size_t(CheckCell::Count)> CheckCells_{};  // by CheckCell
  HFONT hMenuFont_ = 0;
  HFONT hMenuFontUnderline_ = 0;
  HMENU hTrackedMenu_ = 0;   // menu of the last WM_MENUSELECT that did not close
  Int32 TrackedItem_ = 0;    // its item, read as a position in hTrackedMenu_
  Int16 TrackedFlags_ = 0;   // its menu flags
  Bool16 InMenuLoop_ = False16;
  Int32 CellSize_ = 0;  // side of the picture cell and height of every item
  Int32 MenuSelectType_ = msOutlinePicture;
  std::vector<MenuItemRecord> MenuItems_;
  Int16 MenuItemCount_ = 0;
  std::vector<PictureRef> MenuPictures_;
  Int16 MenuPictureSlots_ = 0;
  std::vector<std::string> PicAssignments_;
  Int16 PicAssignmentCount_ = 0;
  // Entry number by the match key of its caption (trimmed, upper-cased), so
  // that finding an item's picture while painting costs one lookup.
  std::unordered_map<std::string, Int16, caption_text::KeyHash, std::equal_to<>> PicAssignmentIndex_;
  // The slot each record's caption found (ItemPicture), kNotLookedUp where
  // it was not looked up; emptied whenever the table, the list or the
  // assignments change.
  std::vector<Int16> ItemPictures_;
  // A slot's picture size in pixels as last found, and what it depends on.
  struct PictureSize {
    int logPixelsX = 0, logPixelsY = 0;
    LONG himetricHeight = 0, himetricWidth = 0;
    Int32 height = 0, width = 0;
  };
  std::vector<PictureSize> PictureSizes_;
  std::shared_ptr<WindowObject> AttachedForm_;
  HWND FormHandle_ = 0;
  HMENU hMainMenu_ = 0;
  WNDPROC hPreviousProc_ = 0;
  Bool16 WindowHasMenu_ = False16;
  Colour TransparentColor_ = -1;
  Bool16 TransparentBitmaps_ = False16;
  Bool16 ShowGraphicalCheck_ = False16;
  Bool16 FollowSystemColors_ = False16;
  Bool16 ScaleWithSystem_ = False16;
  Int32 Scale_ = 1;  // the whole-number factor in use: 1 unless ScaleWithSystem is on
  CheckCellHandles PictureScratch_{};  // see BuildPictureScratch
  unsigned ExplicitColours_ = 0;  // a bit per StateColour written through its property

  // Indices into MenuItems_ per parent menu, in table order, so that the
  // lookups of one popup cost its own size, not the table's.
  std::unordered_map<HMENU, std::vector<Int16>> PopupRecords_;
  // An item START_MENUS made owner-drawn, with its whole text and its item
  // data as they were then (the record keeps only the first
  // kMaxCaptionLength characters), and the accessible name its data names
  // while it is converted (none when that could not be made).
  struct ConvertedItem {
    Int16 record;
    std::string text;
    uintptr_t previousData = 0;
    std::unique_ptr<AccessibleCaption> name;
  };
  // The converted items, in table order, for Form_Detach to give back.
  std::vector<ConvertedItem> ConvertedItems_;
};
