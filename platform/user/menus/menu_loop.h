// The menu loop: the modal state of an open menu (the menu bar selection
// and the stack of open popups) and the operations the mouse and keyboard
// handling share. One loop runs at a time.
//
// Rule: the owner's window procedure may do anything while a message is
// sent to it (change or destroy menus, destroy windows), so after every
// send the loop checks that it is still running and that the level it works
// on still exists before it touches anything; levels are only ever added or
// removed by the loop itself.
#pragma once

#include <vector>

#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/popup_layout.h"

namespace pv {

struct MenuLevel {
  HMENU menu = 0;
  HWND window = 0;     // the "#32768" popup window
  PopupLayout layout;  // window coordinates
  int selected = -1;   // highlighted item, -1 for none
  int opener = -1;     // position of the item that opened it (the bar's or the parent's)
};

// The submenu show delay when SPI_GETMENUSHOWDELAY gives none.
constexpr UINT kDefaultShowDelayMs = 400;

struct MenuLoop {
  HWND owner = 0;      // receives every notification and the command
  HMENU bar = 0;       // menu bar loops; 0 for TrackPopupMenu
  UINT tpmFlags = 0;
  bool notify = true;  // false with TPM_NONOTIFY
  int barSel = -1;     // selected menu bar item
  bool dropped = false;  // popups follow the bar selection (opened by click or key)
  std::vector<MenuLevel> levels;  // open popups, outermost first
  bool done = false;
  bool chosen = false;
  UINT command = 0;
  UINT showDelay = kDefaultShowDelayMs;  // SPI_GETMENUSHOWDELAY
  int hoverLevel = -1;   // an opener waiting for the show delay
  int hoverItem = -1;
  // The item the last WM_MENUSELECT named. A popup only opens right after
  // its opener was named, since owners find the popup they are asked to
  // measure through the last selection.
  HMENU notifiedMenu = 0;
  int notifiedItem = -1;
  // Access-key underlines hidden: keyboard cues off and the loop opened
  // by the mouse (for TrackPopupMenu: after mouse input).
  bool hideAccel = false;
  // The window menu of owner, when this loop runs it: WM_INITMENUPOPUP and
  // WM_MENUSELECT say so, and the chosen item comes as WM_SYSCOMMAND.
  HMENU sysMenu = 0;
  // The caption's icon (screen), where the loop was opened by a click:
  // a second press there soon after is the double click that closes.
  RECT sysIcon{0, 0, 0, 0};
  DWORD openedAt = 0;
  POINT chosenAt{0, 0};  // where the mouse chose the item
  bool chosenByMouse = false;
  // Bar items whose look changed since the bar was last painted (-1 for
  // none): painted when the loop next looks for input, so a selection that
  // the opening of its popup follows at once is painted once.
  int barChanged[2] = {-1, -1};
};

// The running loop, or nullptr.
MenuLoop* ActiveLoop();
// Ends the running loop (without a command) if it belongs to hwnd.
void CancelMenuLoopFor(HWND hwnd);
// Whether owner's menus are drawn without access-key underlines now: the
// running loop's choice while one runs for owner, else its UI state.
bool MenuHidesAccel(HWND owner);
// The open level shown in a popup window, or nullptr.
const MenuLevel* LevelOfWindow(HWND popup);

// Notes that bar item `item` is to be painted anew (repaints at once what
// was noted before when a third item comes); PaintChangedBarItems paints
// what was noted.
void NoteBarItemChanged(MenuLoop& L, int item);
void PaintChangedBarItems(MenuLoop& L);

// ---- shared by the mouse and keyboard handling -----------------------------
// Sends a notification to the owner unless TPM_NONOTIFY; 0 when suppressed.
LRESULT Notify(MenuLoop& L, UINT msg, WPARAM wParam, LPARAM lParam);
// A copy of an item, false when the menu or position is gone.
bool ItemAt(HMENU menu, int index, MenuItem* out);
int ItemCount(HMENU menu);

// The next item from `from` in direction dir (+1 / -1) that is not a
// separator, wrapping; from -1 starts at the first (or last) item.
int NextSelectable(HMENU menu, int from, int dir);

// Selects a bar item (and notifies WM_MENUSELECT even when it was selected
// already, as the return from a popup to the bar does).
void SelectBarItem(MenuLoop& L, int index, bool mouse);
// Opens the popup of the selected bar item (closing any open popups).
bool OpenBarPopup(MenuLoop& L, bool selectFirst);
void SelectItem(MenuLoop& L, size_t level, int index, bool mouse);
// Opens the submenu of the level's selected item (closing deeper levels).
bool OpenSubmenu(MenuLoop& L, size_t level, bool selectFirst);
void CloseLevelsFrom(MenuLoop& L, size_t first);
// TrackPopupMenu's popup, at a screen point.
bool OpenRootPopup(MenuLoop& L, HMENU menu, POINT at);
// The window menu's popup, below (or above) anchor, a screen rectangle.
bool OpenSystemPopup(MenuLoop& L, RECT anchor, bool selectFirst);
// What Enter, a click and a unique mnemonic do: an enabled command ends
// the loop with it, an enabled opener opens; anything else does nothing.
void ChooseItem(MenuLoop& L, size_t level, int index, bool mouse);
void ChooseBarItem(MenuLoop& L, int index, bool mouse);
// Starts (or with a 0 delay, ends at once) the submenu show delay.
void StartHover(MenuLoop& L, size_t level, int index);
void CancelHover(MenuLoop& L);

// Screen origin of a level's popup window.
POINT LevelOrigin(const MenuLevel& lvl);

// Input handling (menu_loop_mouse.cpp, menu_loop_keyboard.cpp).
void OnMouseMove(MenuLoop& L, POINT screen);
void OnButtonDown(MenuLoop& L, POINT screen);
void OnButtonUp(MenuLoop& L, POINT screen, bool right);
void OnKeyDown(MenuLoop& L, UINT vk);
void OnChar(MenuLoop& L, unsigned char ch);
// The bar or popup reaction to a typed character that the mnemonics of the
// bar (level < 0) or of a popup level name.
void HandleMnemonic(MenuLoop& L, int level, unsigned char ch);

// Runs the loop until it ends, then closes everything and sends the closing
// notifications (and posts WM_COMMAND for a chosen item).
void RunMenuLoop(MenuLoop& L);
// Makes L the running loop and sends WM_ENTERMENULOOP and WM_INITMENU.
bool BeginMenuLoop(MenuLoop& L, HMENU initMenu, BOOL popupMode);

}  // namespace pv
