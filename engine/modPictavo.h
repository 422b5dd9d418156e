// The engine module: the window procedure shared by all engines and the two
// engine slots it looks engines up in, the menu font, text measurement, the
// menu notification hook with its event names, and the word helpers.
//
// Rule: nothing here throws, and nothing here keeps state besides the two
// slots and the optional event listener.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/value_widths.h"
#include "seam/win32.h"

class cPictavo;

namespace modPictavo {

// ---- engine slots -----------------------------------------------------------

// The application fills these before START_MENUS and empties them only after
// Form_Detach; the engine never writes them. Emptying a slot releases its
// engine. The slots themselves live to the very end of the program, so an
// engine still in a slot at exit is never released after the window
// manager it would detach from.
extern std::shared_ptr<cPictavo>& gEngineMain;   // the main window's engine
extern std::shared_ptr<cPictavo>& gEngineForm1;  // the second window's engine

// ---- window procedure -------------------------------------------------------

// The procedure START_MENUS installs. For a window attached to the engine in
// a slot, the fourteen menu messages and WM_SYSCOLORCHANGE go to that
// engine's message handler and every other message to the window's previous
// procedure; a window that neither slot's engine is attached to gets 0. With both slots attached to
// one window, each handles the message in turn and the second answer wins.
LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// WindowProc as a 32-bit window procedure value (registered on first use).
WNDPROC WindowProcAddress();
// The fourteen menu messages.
bool IsMenuMessage(UINT uMsg);
// What WindowProc hands to the message handler: the fourteen menu messages
// and WM_SYSCOLORCHANGE (which the engine follows when FollowSystemColors is
// on, and passes on as ever).
bool IsEngineMessage(UINT uMsg);

// ---- menu font and text measurement ---------------------------------------

// The system's menu font (from the non-client metrics), underlined on
// request; 0 when the metrics cannot be read. FaceName receives the face.
HFONT CreateMenuFont(Bool16 Underline);
HFONT CreateMenuFont(Bool16 Underline, std::string& FaceName);

// Size in pixels of a text in a font; with hFont 0 a temporary menu font is
// used and freed. Empty text, or no device context or font, gives 0.
Int32 GetTextWidth(const std::string& Text, HFONT hFont);
Int32 GetTextHeight(const std::string& Text, HFONT hFont);
// The same in the font selected into a device context; 0 for hDC 0.
Int32 GetTextWidthDC(HDC hDC, const std::string& Text);
Int32 GetTextHeightDC(HDC hDC, const std::string& Text);

// ---- menu events ------------------------------------------------------------

enum class MenuEvent : Int16 {
  HotKeyPress = 1,      // WM_MENUCHAR in a popup: typed character, active menu
  MenuInitialize = 2,   // WM_ENTERMENULOOP
  MenuTerminate = 3,    // WM_EXITMENULOOP
  PopupActivate = 4,    // WM_INITMENUPOPUP: the popup
  PopupClick = 5,       // the closing WM_MENUSELECT: caption, table index
  MenuItemCreated = 6,  // WM_MEASUREITEM: the popup searched
  PopupMouseDown = 7,   // button down in the menu loop: wParam, x, y
  PopupMouseMove = 8,   // WM_ENTERIDLE
  PopupMouseOver = 9,   // WM_MENUSELECT: item text, menu flags
  PopupMouseUp = 10,    // button up in the menu loop: wParam, x, y
  PopupPaint = 11,      // WM_DRAWITEM of a known item: caption, true
};

// A value carried by an event: text, 32-bit, 16-bit or boolean.
using MenuEventValue = std::variant<std::string, Int32, Int16, bool>;

// Raised by the engines for every menu message they answer. A value left
// out is the 16-bit -1. Nothing happens unless a listener is installed.
void RaiseMenuEvent(HWND hWnd, MenuEvent EventCode, MenuEventValue Value1 = Int16(-1),
                    MenuEventValue Value2 = Int16(-1), MenuEventValue Value3 = Int16(-1));

// A host's view of the events; an empty function removes the listener.
using MenuEventListener = std::function<void(HWND hWnd, MenuEvent EventCode,
                                             const MenuEventValue& Value1,
                                             const MenuEventValue& Value2,
                                             const MenuEventValue& Value3)>;
void SetMenuEventListener(MenuEventListener listener);
// Whether a listener is installed: a caller can skip making an event's
// values (a caption's copy) when none would see them.
bool MenuEventListened();

// The name of an event code ("HotKeyPress" ... "PopupPaint"); empty text for
// codes outside 1 to 11.
std::string MenuEventName(Int16 EventCode);

// ---- word helpers -------------------------------------------------------------

// Signed 16-bit halves and unsigned bytes; the makers take the high part first.
int16_t LoWord(int32_t value);
int16_t HiWord(int32_t value);
uint8_t LoByte(int16_t value);
uint8_t HiByte(int16_t value);
int16_t MakeWord(uint8_t high, uint8_t low);
int32_t MakeLong(int16_t high, int16_t low);

}  // namespace modPictavo
