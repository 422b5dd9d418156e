// The menu tree of the sample window, as a table: each row is a bar item
// (level 0), an item of its popup (level 1) or of a submenu (level 2), in
// order. The window builds its menus from it and tests check the dump
// against it. The Style items get their checks from the engine's settings
// when the window is made.
#pragma once

#include "platform/user.h"

namespace demo {

enum SampleCommand : UINT {
  IDM_NEW = 101, IDM_OPEN, IDM_SAVE, IDM_EXIT,
  IDM_RECENT1 = 111, IDM_RECENT2, IDM_RECENT3,
  IDM_UNDO = 201, IDM_CUT, IDM_COPY, IDM_PASTE,
  IDM_TOOLBAR = 301, IDM_STATUSBAR, IDM_GRID,
  IDM_ZOOM_NORMAL = 311, IDM_ZOOM_IN, IDM_ZOOM_OUT,
  IDM_ABOUT = 401,
  // The selection styles in the order of their values: IDM_STYLE_STANDARD
  // plus the style.
  IDM_STYLE_STANDARD = 501, IDM_STYLE_PICTURE_ONLY, IDM_STYLE_OUTLINE_PICTURE, IDM_STYLE_OUTLINE_ALL,
  IDM_GRAPHICAL_CHECKS = 511,
};

struct SampleMenuRow {
  int level;
  const char* text;  // nullptr for separators
  UINT id;           // 0 for separators and submenu openers
  UINT flags;        // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED
};

inline constexpr SampleMenuRow kSampleMenu[] = {
    {0, "&File", 0, MF_POPUP},
    {1, "&New\tCtrl+N", IDM_NEW, 0},
    {1, "&Open...\tCtrl+O", IDM_OPEN, 0},
    {1, "&Save\tCtrl+S", IDM_SAVE, MF_CHECKED},
    {1, nullptr, 0, MF_SEPARATOR},
    {1, "&Recent", 0, MF_POPUP},
    {2, "&1 Report.txt", IDM_RECENT1, 0},
    {2, "&2 Notes.txt", IDM_RECENT2, 0},
    {2, "&3 Plan.txt", IDM_RECENT3, 0},
    {1, nullptr, 0, MF_SEPARATOR},
    {1, "E&xit", IDM_EXIT, 0},
    {0, "&Edit", 0, MF_POPUP},
    {1, "&Undo\tCtrl+Z", IDM_UNDO, MF_DISABLED},
    {1, "Cu&t\tCtrl+X", IDM_CUT, 0},
    {1, "&Copy\tCtrl+C", IDM_COPY, 0},
    {1, "&Paste\tCtrl+V", IDM_PASTE, MF_GRAYED},
    {0, "&View", 0, MF_POPUP},
    {1, "&Toolbar", IDM_TOOLBAR, MF_CHECKED},
    {1, "&Status Bar", IDM_STATUSBAR, MF_CHECKED},
    {1, "&Grid", IDM_GRID, 0},
    {1, nullptr, 0, MF_SEPARATOR},
    {1, "&Zoom", 0, MF_POPUP},
    {2, "&Normal", IDM_ZOOM_NORMAL, MF_CHECKED},
    {2, "Zoom &In", IDM_ZOOM_IN, 0},
    {2, "Zoom &Out", IDM_ZOOM_OUT, 0},
    {0, "&Style", 0, MF_POPUP},
    {1, "&Standard", IDM_STYLE_STANDARD, 0},
    {1, "&Picture Only", IDM_STYLE_PICTURE_ONLY, 0},
    {1, "&Outline Picture", IDM_STYLE_OUTLINE_PICTURE, 0},
    {1, "Outline &All", IDM_STYLE_OUTLINE_ALL, 0},
    {1, nullptr, 0, MF_SEPARATOR},
    {1, "&Graphical Checks", IDM_GRAPHICAL_CHECKS, 0},
    {0, "&Help", 0, MF_POPUP},
    {1, "&About Pictavo...", IDM_ABOUT, 0},
};

}  // namespace demo

namespace demo {

// Rows nest at most two levels below the bar, and a row's level is at most
// one deeper than the row before it.
constexpr bool SampleMenuNests() {
  int prev = -1;
  for (const SampleMenuRow& r : kSampleMenu) {
    if (r.level < 0 || r.level > 2 || r.level > prev + 1) return false;
    if ((r.flags & MF_POPUP) && r.level == 2) return false;
    prev = (r.flags & MF_POPUP) ? r.level : r.level - 1;
  }
  return true;
}
static_assert(SampleMenuNests());

}  // namespace demo
