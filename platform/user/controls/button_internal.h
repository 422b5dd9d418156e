// The state a BUTTON window keeps between messages, shared by its
// procedure and its painting.
//
// Rule: the state lives from WM_NCCREATE to WM_NCDESTROY; a handle without
// state is painted and answered as a fresh button.
#pragma once

#include "platform/user.h"

namespace pv {

enum class ButtonKind { Push, Check, Radio, GroupBox };

struct ButtonState {
  UINT check = BST_UNCHECKED;
  HFONT font = 0;          // WM_SETFONT; 0 = the DC's own font
  bool pressed = false;    // drawn pushed in (mouse held over it, Space, BM_SETSTATE)
  bool tracking = false;   // the left button went down on it and is captured
  bool spaceDown = false;  // Space went down on it
};

ButtonKind KindOfStyle(DWORD style);
// The state of a button window (a default one for a handle without state).
const ButtonState& StateOfButton(HWND hwnd);
void PaintButton(HWND hwnd, const ButtonState& state);

}  // namespace pv
