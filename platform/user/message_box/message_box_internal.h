// The parts of the message box: what a type value asks for, the lines of
// its text, its geometry, its icons, and the state its window procedure
// keeps while it runs (its push buttons are BUTTON windows).
//
// Rule: everything the box shows comes from MessageBoxSpec and
// MessageBoxLayout, computed once before the window shows; painting,
// hit-testing and MessageBoxButtons all read the same numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/user.h"

namespace pv {

// ---- what the type value asks for -----------------------------------------
enum class MessageBoxIcon { None, Hand, Question, Exclamation, Asterisk };

struct MessageBoxButtonSpec {
  int id;
  const char* label;  // "&" marks the mnemonic
};

struct MessageBoxSpec {
  std::vector<MessageBoxButtonSpec> buttons;  // left to right, never empty
  size_t defaultIndex = 0;
  // The answer of Esc, the close box and Alt+F4; 0 when the box has none
  // (Yes/No and Abort/Retry/Ignore boxes must be answered with a button).
  int escapeId = 0;
  // The answer when the box ends without a choice (the program quits, the
  // input ends, the window is destroyed): the escape answer, else the
  // declining button (No, Abort), never a consent.
  int unansweredId = IDOK;
  MessageBoxIcon icon = MessageBoxIcon::None;
  bool rightAligned = false;  // MB_RIGHT
  bool topmost = false;       // MB_TOPMOST, MB_SYSTEMMODAL
};
// Unknown button sets are shown as MB_OK; unknown icons as none.
MessageBoxSpec DescribeMessageBox(UINT type);

// The lines of a message: CR, LF and CR LF each end a line; tabs become
// blanks to the next multiple of eight characters. Only what can ever show
// is kept: at most kMaxMessageLines lines of at most kMaxMessageLineChars
// characters.
constexpr size_t kMaxMessageLines = 2000;
constexpr size_t kMaxMessageLineChars = 2048;
std::vector<std::string> SplitMessageLines(std::string_view text);
// Breaks lines wider than maxWidth pixels (in the font selected into hdc)
// after their last blank that fits, or inside a word that alone is too
// wide, as word-wrapped text is; stops after maxLines lines.
std::vector<std::string> WrapMessageLines(HDC hdc, const std::vector<std::string>& lines,
                                          int maxWidth, size_t maxLines);

// ---- geometry --------------------------------------------------------------
constexpr int kBoxMargin = 11;          // client edge to icon, text and buttons
constexpr int kIconSize = 32;
constexpr int kIconTextGap = 15;
constexpr int kTextButtonGap = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

struct MessageBoxMeasures {
  std::vector<int> lineWidths;  // pixels, one per line
  int lineHeight = 13;
  size_t buttonCount = 1;
  bool icon = false;
  int captionWidth = 0;   // the window width the title needs
  SIZE frame{0, 0};       // window size minus client size
  SIZE screen{1024, 768};
};

struct MessageBoxLayout {
  SIZE window{0, 0};  // whole window
  RECT icon{0, 0, 0, 0};  // client coordinates; empty without an icon
  RECT text{0, 0, 0, 0};  // the lines that fit; the rest of the text is cut
  size_t visibleLines = 0;
  std::vector<RECT> buttons;  // client coordinates, left to right
};
// Sized to the text, at most two thirds of the screen wide and the screen
// high (the buttons always keep their place; text that does not fit is cut).
MessageBoxLayout LayoutMessageBox(const MessageBoxMeasures& m);
// The widest line and the most lines the layout can show for these
// measures (line widths aside).
int MaxMessageTextWidth(const MessageBoxMeasures& m);
size_t MaxMessageTextLines(const MessageBoxMeasures& m);

// ---- icons -----------------------------------------------------------------
// Paints the 32x32 icon at (x, y) over the 3D face colour.
void DrawMessageBoxIcon(HDC hdc, int x, int y, MessageBoxIcon icon);

// ---- the running box ---------------------------------------------------------
// A push button of the box: a BUTTON window with BS_NOTIFY, so the box hears
// of its focus (the default frame follows it) as well as of its clicks.
struct BoxButton {
  MessageBoxButtonSpec spec;
  HWND hwnd = 0;
};

struct BoxState {
  HWND hwnd = 0;
  MessageBoxSpec spec;
  MessageBoxLayout layout;
  std::vector<std::string> lines;
  HFONT font = 0;
  std::vector<BoxButton> buttons;
  size_t current = 0;       // the default button: the focused one, or the last focused
  bool spaceDown = false;   // Space went down on the current button
  bool done = false;
  int result = 0;
};

// Boxes register while they run (boxes can nest); nullptr for other windows.
void RegisterBox(BoxState* box);
void UnregisterBox(BoxState* box);
BoxState* FindBox(HWND box);

WNDPROC MessageBoxWindowProc();

// Ends the loop with this answer.
void EndBox(BoxState& box, int id);
// Moves the focus (and with it the default button) to the button.
void FocusButton(BoxState& box, size_t index);
// The keyboard of the box, as a dialog handles it before dispatching: Enter,
// Esc, Tab and arrows, Space, mnemonics, Alt+F4. Every key message of the
// box and its buttons ends here.
void HandleBoxKey(BoxState& box, const MSG& m);

}  // namespace pv
