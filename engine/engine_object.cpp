// The engine object's own life: construction, release, the colour and
// style settings and the three check-mark cells.
//
// Rule: a check cell is only ever built whole by CreateCheckCell and freed
// whole by ReleaseCheckCell, so no colour write can leak or double-free one.
#include "engine/cPictavo.h"
#include "toolkit/modBitmap.h"

namespace {

// The check glyph: seven vertical strokes of three pixels, (x, first row),
// in a cell of 16 pixels; a factor enlarges every pixel to a square.
constexpr struct {
  int x, y;
} kCheckStrokes[] = {{5, 7}, {6, 8}, {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}};
constexpr int kCheckCellSide = 16;

}  // namespace

// The colour fields are written directly, not through the setters, so none of them is marked
// explicit and no cell is rebuilt while the object is half made. The colours have to be in place
// before the check cells, which are painted from them.
cPictavo::cPictavo() {
  BackColor_Unselected_ = Colour(GetSysColor(COLOR_MENU));
  ForeColor_Unselected_ = Colour(GetSysColor(COLOR_MENUTEXT));
  BackColor_Selected_ = Colour(GetSysColor(COLOR_HIGHLIGHT));
  ForeColor_Selected_ = Colour(GetSysColor(COLOR_HIGHLIGHTTEXT));
  DisabledColor_ = Colour(GetSysColor(COLOR_GRAYTEXT));

  MenuSelectType_ = msOutlinePicture;
  ShowGraphicalCheck_ = False16;
  TransparentBitmaps_ = False16;
  TransparentColor_ = -1;

  hMenuFont_ = modPictavo::CreateMenuFont(False16);
  hMenuFontUnderline_ = modPictavo::CreateMenuFont(True16);

  BuildCheckCell(CheckCell::Selected);
  BuildCheckCell(CheckCell::Unselected);
  BuildCheckCell(CheckCell::Disabled);

  CellSize_ = GetSystemMetrics(SM_CYMENU);
  // The gap of 3 is for a factor of 1; ScaleWithSystem works the offset out again when the factor
  // changes.
  TextOffset_ = CellSize_ + 3;
}

cPictavo::~cPictavo() {
  if (hMenuFont_) DeleteObject(hMenuFont_);
  hMenuFont_ = 0;
  if (hMenuFontUnderline_) DeleteObject(hMenuFontUnderline_);
  hMenuFontUnderline_ = 0;

  ReleaseCheckCell(CheckCell::Selected);
  ReleaseCheckCell(CheckCell::Unselected);
  ReleaseCheckCell(CheckCell::Disabled);
  ReleaseCellHandles(PictureScratch_);

  Form_Detach();

  MenuPictures_.clear();
  MenuPictureSlots_ = 0;
  PicAssignments_.clear();
  PicAssignmentCount_ = 0;
  ItemPictures_.clear();
}

// ---- colours ------------------------------------------------------------------

bool cPictavo::ColourAccepted(Colour value) { return modBitmap::TranslateColor(value) != -1; }

// A refused colour leaves the field, its explicit mark and the cells as they were. Two cells are
// rebuilt because the disabled cell is painted on the unselected background too.
void cPictavo::BackColor_Unselected(Colour NewValue) {
  if (!ColourAccepted(NewValue)) return;
  BackColor_Unselected_ = NewValue;
  MarkExplicit(StateColour::BackUnselected);
  RebuildCheckCell(CheckCell::Disabled);
  RebuildCheckCell(CheckCell::Unselected);
}

void cPictavo::ForeColor_Unselected(Colour NewValue) {
  if (!ColourAccepted(NewValue)) return;
  ForeColor_Unselected_ = NewValue;
  MarkExplicit(StateColour::ForeUnselected);
  RebuildCheckCell(CheckCell::Unselected);
}

void cPictavo::BackColor_Selected(Colour NewValue) {
  if (!ColourAccepted(NewValue)) return;
  BackColor_Selected_ = NewValue;
  MarkExplicit(StateColour::BackSelected);
  RebuildCheckCell(CheckCell::Selected);
}

void cPictavo::ForeColor_Selected(Colour NewValue) {
  if (!ColourAccepted(NewValue)) return;
  ForeColor_Selected_ = NewValue;
  MarkExplicit(StateColour::ForeSelected);
  RebuildCheckCell(CheckCell::Selected);
}

void cPictavo::DisabledColor(Colour NewValue) {
  if (!ColourAccepted(NewValue)) return;
  DisabledColor_ = NewValue;
  MarkExplicit(StateColour::Disabled);
  RebuildCheckCell(CheckCell::Disabled);
}

// Unlike the state colours, this one is stored already translated: a system colour reference is
// fixed at its RGB value of this moment and does not follow later changes of the desktop.
void cPictavo::TransparentColor(Colour NewValue) {
  const Colour rgb = modBitmap::TranslateColor(NewValue);
  if (rgb != -1) TransparentColor_ = rgb;
}

Colour cPictavo::SystemColor(Int32 ColorToChange) const {
  return Colour(GetSysColor(ColorToChange));
}

void cPictavo::SystemColor(Int32 ColorToChange, Colour NewValue) {
  const Colour rgb = modBitmap::TranslateColor(NewValue);
  if (rgb == -1) return;
  // The desktop gets the RGB value: a system colour reference handed to
  // SetSysColors as it stands would be taken as a near-black RGB value.
  const int index = ColorToChange;
  const COLORREF value = COLORREF(rgb);
  SetSysColors(1, &index, &value);
  // The matching field keeps NewValue as it was passed, reference or not, while the desktop got
  // the RGB value. An index without a field here changes the desktop alone.
  switch (ColorToChange) {
    case COLOR_GRAYTEXT: DisabledColor_ = NewValue; break;
    case COLOR_MENU: BackColor_Unselected_ = NewValue; break;
    case COLOR_MENUTEXT: ForeColor_Unselected_ = NewValue; break;
    case COLOR_HIGHLIGHT: BackColor_Selected_ = NewValue; break;
    case COLOR_HIGHLIGHTTEXT: ForeColor_Selected_ = NewValue; break;
    default: break;
  }
}

// ---- scale ------------------------------------------------------------------------

Int32 cPictavo::DesktopFactor() { return modBitmap::DesktopScaleFactor(); }

// Scale_ must change before the cells are rebuilt, because CreateCheckCell takes its size from it.
// With a cell size of 20, going from factor 1 to 2 moves the text offset from 23 to 26 and the
// cells from 16 to 32 pixels a side.
void cPictavo::ScaleWithSystem(Bool16 NewValue) {
  ScaleWithSystem_ = NewValue;
  const Int32 factor = NewValue != False16 ? DesktopFactor() : 1;
  if (factor == Scale_) return;
  Scale_ = factor;
  TextOffset_ = CellSize_ + 3 * Scale_;
  RebuildCheckCell(CheckCell::Selected);
  RebuildCheckCell(CheckCell::Unselected);
  RebuildCheckCell(CheckCell::Disabled);
  ReleaseCellHandles(PictureScratch_);
  // At a factor of 1 the scratch cell stays empty after the release above.
  if (Scale_ > 1) BuildPictureScratch();
}

// Overwrites the handles in PictureScratch_, so the old ones must be released first. When the
// screen context, bitmap or memory context cannot be had, the scratch stays empty and nothing is
// left allocated.
void cPictavo::BuildPictureScratch() {
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  if (screen == 0) return;
  const int n = Scale_;
  const int side = kCheckCellSide * n;
  // Made from the screen's context, since a new memory context holds a monochrome bitmap and a
  // bitmap compatible with it would have no colours.
  const HBITMAP bmp = CreateCompatibleBitmap(screen, side, side);
  ReleaseDC(desktop, screen);
  const HDC dc = bmp ? modBitmap::CreateMemoryDC() : 0;
  if (dc == 0) {
    if (bmp) DeleteObject(bmp);
    return;
  }
  PictureScratch_.dc = dc;
  modBitmap::SelectAndSave(dc, bmp, PictureScratch_.oldBitmap);
}

// ---- check cells ------------------------------------------------------------------

cPictavo::CheckCellHandles cPictavo::CreateCheckCell(Colour Background, Colour Foreground) {
  CheckCellHandles cell;
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  if (screen == 0) return cell;

  const HDC dc = modBitmap::CreateMemoryDC();
  if (dc == 0) {
    ReleaseDC(desktop, screen);
    return cell;
  }
  cell.dc = dc;

  const int n = Scale_;
  const int side = kCheckCellSide * n;
  const HBITMAP bmp = CreateCompatibleBitmap(screen, side, side);
  const HPEN pen = CreatePen(PS_SOLID, 0, COLORREF(modBitmap::TranslateColor(Foreground)));
  const LOGBRUSH lb{BS_SOLID, COLORREF(modBitmap::TranslateColor(Background)), 0};
  const HBRUSH brush = CreateBrushIndirect(&lb);
  ReleaseDC(desktop, screen);

  // The returned cell has a context but no kept objects, so ReleaseCellHandles later skips the
  // selecting back and just deletes the context.
  if (bmp == 0 || pen == 0 || brush == 0) {
    // Nothing is selected yet: free what was made and hand back the bare DC.
    if (bmp) DeleteObject(bmp);
    if (pen) DeleteObject(pen);
    if (brush) DeleteObject(brush);
    return cell;
  }

  modBitmap::SelectAndSave(dc, bmp, cell.oldBitmap);
  modBitmap::SelectAndSave(dc, brush, cell.oldBrush);
  modBitmap::SelectAndSave(dc, pen, cell.oldPen);

  // The outline falls outside the bitmap, so every pixel takes the brush.
  Rectangle(dc, -1, -1, side + 2, side + 2);
  // LineTo leaves out its end point, so a stroke covers exactly three rows times n. With n = 2 the
  // stroke {5, 7} is drawn in columns 10 and 11 from row 14 to 19, the end being row 20.
  for (const auto& s : kCheckStrokes)
    for (int i = 0; i < n; ++i) {
      MoveToEx(dc, s.x * n + i, s.y * n, nullptr);
      LineTo(dc, s.x * n + i, (s.y + 3) * n);
    }
  return cell;
}

void cPictavo::ReleaseCheckCell(CheckCell which) { ReleaseCellHandles(Cell(which)); }

// An object still selected in a context cannot be deleted properly, so each is swapped out first
// and the context goes last. Clearing the struct at the end makes a second release do nothing, and
// an empty cell can be passed as well.
void cPictavo::ReleaseCellHandles(CheckCellHandles& cell) {
  if (cell.dc != 0) {
    // Putting each kept object back hands out the cell's own, which is freed.
    for (HGDIOBJ old : {cell.oldBitmap, cell.oldBrush, cell.oldPen}) {
      if (old == 0) continue;
      const HGDIOBJ own = SelectObject(cell.dc, old);
      if (own != 0 && own != HGDI_ERROR) DeleteObject(own);
    }
    DeleteDC(cell.dc);
  }
  cell = CheckCellHandles{};
}

// Assigns over whatever handles the cell holds without freeing them, so it suits only an empty
// cell; RebuildCheckCell releases first for that reason.
void cPictavo::BuildCheckCell(CheckCell cell) {
  switch (cell) {
    case CheckCell::Selected:
      Cell(cell) = CreateCheckCell(BackColor_Selected_, ForeColor_Selected_);
      break;
    case CheckCell::Unselected:
      Cell(cell) = CreateCheckCell(BackColor_Unselected_, ForeColor_Unselected_);
      break;
    case CheckCell::Disabled:
      Cell(cell) = CreateCheckCell(BackColor_Unselected_, DisabledColor_);
      break;
    case CheckCell::Count:
      break;
  }
}

void cPictavo::RebuildCheckCell(CheckCell cell) {
  ReleaseCheckCell(cell);
  BuildCheckCell(cell);
}
