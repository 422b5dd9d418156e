// How the highlighted item of a popup is painted.
#pragma once

#include "platform/value_widths.h"

enum MenuSelectType : Int32 {
  msStandard = 0,        // plain menus: full-width highlight, check glyph, no pictures
  msPictureOnly = 1,     // full-width highlight, pictures
  msOutlinePicture = 2,  // highlight beside the picture cell, which is raised or sunken
  msOutlineAll = 3,      // no highlight colour; the whole item raised or sunken
};
