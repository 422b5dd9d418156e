// The push buttons of a message box: the classic 3D look (raised, a black
// frame on the default button, flat and shifted while pushed, a dotted
// focus rectangle), the label with its underlined mnemonic, and the mouse:
// a click counts when the button is released over the button it went down
// on.
//
// Rule: a button only reports (WM_COMMAND BN_CLICKED to the box); what the
// click means is the box's business.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/user/message_box/message_box_internal.h"

namespace pv {
namespace {

void FrameWith(HDC hdc, RECT* r, int sysColor) {
  FrameRect(hdc, r, GetSysColorBrush(sysColor));
  *r = {r->left + 1, r->top + 1, r->right - 1, r->bottom - 1};
}

// A dotted rectangle, every other pixel, as the focus is drawn.
void DottedRect(HDC hdc, const RECT& r, COLORREF color) {
  for (LONG x = r.left; x < r.right; x += 2) {
    SetPixel(hdc, x, r.top, color);
    SetPixel(hdc, x, r.bottom - 1, color);
  }
  for (LONG y = r.top; y < r.bottom; y += 2) {
    SetPixel(hdc, r.left, y, color);
    SetPixel(hdc, r.right - 1, y, color);
  }
}

// The label centred in r, its "&" taken out and the next character
// underlined.
void DrawLabel(HDC hdc, const RECT& r, const char* label) {
  std::string text;
  int underline = -1;
  for (const char* p = label; *p; ++p) {
    if (*p == '&' && p[1]) {
      ++p;
      if (*p != '&') underline = int(text.size());
    }
    text.push_back(*p);
  }
  SIZE sz{0, 0};
  GetTextExtentPoint32A(hdc, text.c_str(), int(text.size()), &sz);
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(hdc, &tm)) tm.tmAscent = sz.cy;
  const int x = r.left + (r.right - r.left - sz.cx) / 2;
  const int y = r.top + (r.bottom - r.top - sz.cy) / 2;
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
  TextOutA(hdc, x, y, text.c_str(), int(text.size()));
  if (underline < 0) return;
  SIZE before{0, 0}, upTo{0, 0};
  GetTextExtentPoint32A(hdc, text.c_str(), underline, &before);
  GetTextExtentPoint32A(hdc, text.c_str(), underline + 1, &upTo);
  const RECT line{x + before.cx, y + tm.tmAscent + 1, x + upTo.cx, y + tm.tmAscent + 2};
  FillRect(hdc, &line, GetSysColorBrush(COLOR_BTNTEXT));
}

void PaintButton(HWND hwnd, const BoxState& s, size_t index) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  if (!hdc) return;
  const BoxButton& b = s.buttons[index];
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (index == s.current) FrameWith(hdc, &r, COLOR_WINDOWFRAME);
  if (b.pressed) {
    FrameWith(hdc, &r, COLOR_BTNSHADOW);
  } else {
    RECT e = r;
    DrawEdge(hdc, &e, EDGE_RAISED, BF_RECT | BF_SOFT);
  }
  HGDIOBJ oldFont = s.font ? SelectObject(hdc, s.font) : 0;
  const int shift = b.pressed ? 1 : 0;
  const RECT label{r.left + shift, r.top + shift, r.right + shift, r.bottom + shift};
  DrawLabel(hdc, label, b.spec.label);
  if (oldFont) SelectObject(hdc, oldFont);
  if (GetFocus() == hwnd) {
    RECT f;
    GetClientRect(hwnd, &f);
    DottedRect(hdc, {f.left + 4, f.top + 4, f.right - 4, f.bottom - 4}, GetSysColor(COLOR_BTNTEXT));
  }
  EndPaint(hwnd, &ps);
}

bool Over(HWND hwnd, LPARAM lParam) {
  RECT r;
  if (!GetClientRect(hwnd, &r)) return false;
  const int x = int16_t(LOWORD(DWORD(lParam))), y = int16_t(HIWORD(DWORD(lParam)));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void Show(HWND hwnd, BoxButton& b, bool pressed) {
  if (b.pressed == pressed) return;
  b.pressed = pressed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  size_t i = 0;
  BoxState* s = FindBoxOfButton(hwnd, &i);
  if (!s) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
    case WM_PAINT: PaintButton(hwnd, *s, i); return 0;
    case WM_SETFOCUS:
      FocusButton(*s, i);
      return 0;
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      FocusButton(*s, i);
      if (!(s = FindBoxOfButton(hwnd, &i))) return 0;
      SetCapture(hwnd);
      s->buttons[i].tracking = true;
      Show(hwnd, s->buttons[i], true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->buttons[i].tracking) Show(hwnd, s->buttons[i], Over(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP: {
      BoxButton& b = s->buttons[i];
      if (!b.tracking) return 0;
      b.tracking = false;
      const bool click = Over(hwnd, lParam);
      Show(hwnd, b, false);
      const int id = b.spec.id;
      ReleaseCapture();
      if (click)
        SendMessageA(s->hwnd, WM_COMMAND, WPARAM(MAKELONG(WORD(id), BN_CLICKED)), LPARAM(hwnd));
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Losing the mouse half way cancels the press.
      if (HWND(lParam) != hwnd) {
        s->buttons[i].tracking = false;
        Show(hwnd, s->buttons[i], false);
      }
      return 0;
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

WNDPROC MessageBoxButtonProc() {
  static const WNDPROC proc = RegisterWindowProc(ButtonProc);
  return proc;
}

}  // namespace pv
