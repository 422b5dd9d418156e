// Painting one owner-drawn item: background, check glyph or picture cell,
// caption and edges, as the selection style and the item's selected, checked
// and disabled state decide. Every coordinate is relative to rcItem's left
// and top, wherever the item lies in the device context.
//
// Rule: the one brush a fill makes is deleted in that fill, and the device
// context gets its background colour back; text alignment and
// fonts are put back by the caption drawing. Each of these is undone by a
// destructor, so it holds however the paint ends. Colours reach the device
// context as RGB: a system colour reference is read when the paint is made
// (the platform's drawing calls take no such reference).
#include <cmath>
#include <optional>

#include "engine/caption_text.h"
#include "engine/cPictavo.h"
#include "engine/paint_coords.h"
#include "toolkit/modBitmap.h"

namespace {

constexpr Int32 kPictureSide = 16;  // at a factor of 1

// CellSize / 2 - 8, rounded to the nearest integer, a half to the even one.
Int32 GlyphOffset(Int32 cellSize) {
  const int64_t twice = int64_t(cellSize) - 16;  // twice the exact value
  const int64_t floorHalf = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
  if (twice % 2 == 0 || floorHalf % 2 == 0) return Int32(floorHalf);
  return Int32(floorHalf + 1);
}

// Fills the item from `left` to its right edge in one colour: what a
// rectangle outlined by a pen and filled by a brush of that colour paints,
// with one brush, made and deleted here, and nothing selected. True when
// it filled.
bool Fill(HDC dc, Colour colour, Int32 left, const RECT& rcItem) {
  const LOGBRUSH lb{BS_SOLID, COLORREF(modBitmap::TranslateColor(colour)), 0};
  const HBRUSH brush = CreateBrushIndirect(&lb);
  if (!brush) return false;
  const RECT r{left, rcItem.top, rcItem.right, rcItem.bottom};
  const bool filled = FillRect(dc, &r, brush) != 0;
  DeleteObject(brush);
  return filled;
}

// Puts the device context's background colour back when the paint ends.
class BkColorKept {
 public:
  BkColorKept(HDC dc, Colour paintWith) : dc_(dc), saved_(SetBkColor(dc, COLORREF(modBitmap::TranslateColor(paintWith)))) {}
  ~BkColorKept() { SetBkColor(dc_, saved_); }
  BkColorKept(const BkColorKept&) = delete;
  BkColorKept& operator=(const BkColorKept&) = delete;

 private:
  HDC dc_;
  COLORREF saved_;
};

// An edge whose every line is `width` pixels wide: the line drawn again on
// each rectangle inside the last.
void Edge(HDC dc, const RECT& r, UINT edge, UINT flags, Int32 width) {
  for (Int32 k = 0; k < width; ++k) {
    RECT copy{AddCoord(r.left, k), AddCoord(r.top, k), AddCoord(r.right, -int64_t(k)),
              AddCoord(r.bottom, -int64_t(k))};
    DrawEdge(dc, &copy, edge, flags);
  }
}

}  // namespace

void cPictavo::DrawItem(const DRAWITEMSTRUCT& dis, Int16 Index) {
  if (Index < 0 || Index >= MenuItemCount_) return;
  const HDC hDC = dis.hDC;
  const HMENU menu = HMENU(dis.hwndItem);
  const RECT& rcItem = dis.rcItem;

  // Nothing here throws but the platform's own calls, whose object tables
  // can run out of memory (std::bad_alloc). The destructors then put the DC
  // back, and the message handler above catches it: it never reaches the
  // window manager. The caption's match key, the one string a paint makes,
  // is made where running out of memory only means no picture.
  // The state colours as this paint shows them (readable pairs), the
  // selected pair only for a selected item.
  Colour foreU, backU, foreS = 0, backS = 0;
  ReadableColours(StateColour::ForeUnselected, StateColour::BackUnselected, &foreU, &backU);
  if (dis.itemState & ODS_SELECTED)
    ReadableColours(StateColour::ForeSelected, StateColour::BackSelected, &foreS, &backS);
  const BkColorKept bkColor(hDC, backU);
  SetBkMode(hDC, TRANSPARENT);

  // The state as the menu holds it now. A greyed item counts as disabled
  // as well, as it does in the item table: the window manager greys it and
  // never lets it be chosen.
  const UINT state = GetMenuState(menu, dis.itemID, MF_BYCOMMAND);
  const UINT flags = state == UINT(-1) ? 0 : state;
  MenuItemRecord& record = MenuItems_[size_t(Index)];
  record.mState = Int32(flags);
  record.mChecked = ToBool16(flags & MF_CHECKED);
  record.mDisabled = ToBool16(flags & (MF_DISABLED | MF_GRAYED));
  const bool checked = record.mChecked != False16;
  const bool disabled = record.mDisabled != False16;
  const Bool16 disabled16 = disabled ? True16 : False16;

  // With a factor the cell is laid out as the cell of 1/factor its side
  // and every length enlarged, so a factor of 2 gives twice the geometry.
  const Int32 n = Scale_;
  const Int32 side = kPictureSide * n;
  const RECT cellRect{rcItem.left, rcItem.top, AddCoord(rcItem.left, CellSize_),
                      AddCoord(rcItem.top, CellSize_)};
  const Int32 offset = Int32(int64_t(GlyphOffset(CellSize_ / n)) * n);
  // The square is placed in the item: the platform's item DC need not start
  // at it (a popup's window DC, a second column).
  const Int32 x = AddCoord(rcItem.left, int64_t(offset) - n);
  const Int32 y = AddCoord(rcItem.top, int64_t(offset) - n);
  const Int16 pictureIndex = ItemPicture(Index);
  const bool hasPicture = pictureIndex != -1;
  const Int32 style = MenuSelectType_;
  const bool graphicalCheck = checked && hasPicture && ShowGraphicalCheck_ != False16 &&
                              style != msStandard && style != msPictureOnly;
  const bool hasCaption = !caption_text::TrimBlanks(record.mCaption).empty();
  const Int32 textPartLeft = AddCoord(rcItem.left, int64_t(CellSize_) + n);

  // The colour the whole item was filled with, if it was: the square shows
  // it too, when it lies inside the item.
  std::optional<Colour> filledWith;
  const bool squareInItem = x >= rcItem.left && y >= rcItem.top && int64_t(x) + side <= rcItem.right &&
                            int64_t(y) + side <= rcItem.bottom;
  auto fillItem = [&](Colour colour) {
    if (Fill(hDC, colour, rcItem.left, rcItem)) filledWith = colour;
  };
  auto picture = [&](Colour back, Bool16 greyed) {
    const bool shows = squareInItem && filledWith && *filledWith == back;
    DrawItemPicture(pictureIndex, back, hDC, x, y, side, side, greyed, shows);
  };
  auto caption = [&](Colour textColour) {
    if (hasCaption) DrawItemCaption(Index, textColour, hDC, rcItem, dis.itemState);
  };
  auto glyph = [&](HDC cell) { BitBlt(hDC, x, y, side, side, cell, 0, 0, SRCCOPY); };

  if (dis.itemState & ODS_SELECTED) {
    const bool known = style == msStandard || style == msPictureOnly ||
                       style == msOutlinePicture || style == msOutlineAll;
    if (known) {
      HDC cell = CheckDC(CheckCell::Disabled);
      Colour textColour = DisabledColor_;
      if (!disabled) {
        switch (style) {
          case msStandard:
          case msPictureOnly:
            fillItem(backS);
            cell = CheckDC(CheckCell::Selected);
            textColour = foreS;
            break;
          case msOutlinePicture:
            Fill(hDC, backS, (checked || hasPicture) ? textPartLeft : rcItem.left, rcItem);
            cell = CheckDC(CheckCell::Unselected);
            textColour = foreS;
            break;
          default:  // msOutlineAll: no fill, the item is raised or sunken
            cell = CheckDC(CheckCell::Unselected);
            textColour = foreU;
            break;
        }
      }

      if (checked) {
        if (graphicalCheck)
          picture(backU, disabled16);
        else
          glyph(cell);
      } else if (style == msPictureOnly) {
        if (disabled)
          picture(backU, True16);
        else
          picture(backS, False16);
      } else if (style != msStandard) {
        picture(backU, disabled16);
      }
      caption(textColour);

      if (!disabled) {
        const UINT edge = checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
        if (style == msOutlinePicture && (checked || hasPicture)) Edge(hDC, cellRect, edge, BF_RECT, n);
        if (style == msOutlineAll) Edge(hDC, rcItem, edge, BF_RECT, n);
      }
    }
  } else {
    if (style != msOutlineAll) fillItem(backU);
    const HDC cell = disabled ? CheckDC(CheckCell::Disabled) : CheckDC(CheckCell::Unselected);
    const Colour textColour = disabled ? DisabledColor_ : foreU;

    if (checked) {
      if (graphicalCheck)
        picture(backU, disabled16);
      else
        glyph(cell);
      if (style == msOutlinePicture) Edge(hDC, cellRect, BDR_SUNKENOUTER, BF_RECT, n);
    } else if (style != msStandard) {
      picture(backU, disabled16);
    }
    caption(textColour);

    if (style == msOutlineAll) {
      if (checked) {
        Edge(hDC, rcItem, BDR_SUNKENOUTER, BF_RECT, n);
      } else {
        Edge(hDC, rcItem, BDR_RAISEDOUTER, BF_TOPLEFT, n);
        Edge(hDC, rcItem, BDR_SUNKENINNER, BF_BOTTOMRIGHT, n);
      }
    }
  }
}
