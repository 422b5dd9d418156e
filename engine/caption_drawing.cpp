// The caption of an item: its text at TextOffset with the accelerator
// character underlined (not when the window manager asks for no keyboard
// cues), and the shortcut text after the first tab at the popup's shortcut
// column; both from the item's left edge.
//
// Rule: every character of the caption and of the shortcut text is drawn at
// most once, and the device context gets its font and TA_LEFT back on every
// path. An "&" that marks nothing (the last character before the end or the
// tab) is not drawn; an "&" in the shortcut text is an ordinary character.
#include <string_view>

#include "engine/caption_text.h"
#include "engine/cPictavo.h"
#include "engine/paint_coords.h"
#include "toolkit/modBitmap.h"

namespace {

// The fonts selected while a caption is drawn, and the restoring of the
// device context's own font and alignment however the drawing ends.
class CaptionPen {
 public:
  explicit CaptionPen(HDC dc) : dc_(dc) {}
  ~CaptionPen() {
    if (saved_ != 0) SelectObject(dc_, saved_);
    SetTextAlign(dc_, TA_LEFT);
  }
  CaptionPen(const CaptionPen&) = delete;
  CaptionPen& operator=(const CaptionPen&) = delete;

  // A font already selected here is not selected again.
  void Select(HFONT font) {
    if (font == current_) return;
    const HGDIOBJ previous = SelectObject(dc_, font);
    if (previous == 0 || previous == HGDI_ERROR) return;
    current_ = font;
    // The first selection that succeeds hands out the context's own font.
    if (saved_ == 0) saved_ = previous;
  }
  // With TA_UPDATECP the run lands at the current position and moves it on.
  void Draw(std::string_view run) { TextOutA(dc_, 0, 0, run.data(), int(run.size())); }

 private:
  HDC dc_;
  HGDIOBJ saved_ = 0;
  HFONT current_ = 0;  // what the last selection that succeeded selected
};

}  // namespace

Bool16 cPictavo::DrawItemCaption(Int16 Index, Colour TextColor, HDC hDC, const RECT& rcItem,
                                 UINT ItemState) {
  if (Index < 0 || Index >= MenuItemCount_) return True16;
  const MenuItemRecord& record = MenuItems_[size_t(Index)];
  const std::string_view all = caption_text::TrimBlanks(record.mCaption);
  if (all.empty()) return True16;

  const size_t tab = all.find('\t');
  const std::string_view caption = all.substr(0, tab);
  const size_t amp = caption.find('&');
  // Both columns are measured from the item's left edge.
  const Int32 left = AddCoord(rcItem.left, TextOffset_);
  const Int32 shortcutLeft = AddCoord(rcItem.left, record.mShortcutX);
  const Int32 top = AddCoord(rcItem.top, 2 * int64_t(Scale_));  // the top of the characters

  MoveToEx(hDC, left, top, nullptr);
  SetTextAlign(hDC, TA_UPDATECP);
  SetTextColor(hDC, COLORREF(modBitmap::TranslateColor(TextColor, 0)));
  CaptionPen pen(hDC);

  if (amp == std::string_view::npos) {
    pen.Select(hMenuFont_);
    pen.Draw(caption);
  } else if (amp + 1 < caption.size()) {
    if (amp > 0) {
      pen.Select(hMenuFont_);
      pen.Draw(caption.substr(0, amp));
    }
    // Without keyboard cues the character is drawn as it stands, in the
    // same run, so nothing moves but the underline that goes.
    pen.Select((ItemState & ODS_NOACCEL) ? hMenuFont_ : hMenuFontUnderline_);
    pen.Draw(caption.substr(amp + 1, 1));
    pen.Select(hMenuFont_);
    pen.Draw(caption.substr(amp + 2));
  } else {
    // The marker stands last: there is no character for it to mark.
    pen.Select(hMenuFont_);
    pen.Draw(caption.substr(0, amp));
  }

  if (tab != std::string_view::npos) {
    pen.Select(hMenuFont_);
    POINT previous{left, top};
    MoveToEx(hDC, 0, 0, &previous);
    MoveToEx(hDC, shortcutLeft, previous.y, nullptr);
    pen.Draw(all.substr(tab + 1));
  }
  return True16;
}
