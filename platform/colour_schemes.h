// Colour schemes of the emulated desktop: the classic Standard scheme, a
// high-contrast black scheme and a dark scheme, each a whole set of system
// colours, and the names a start-up option gives them.
//
// Rule: a scheme is applied through SetSysColors over every index in one
// call, as a program on the platform would, so the top-level windows hear
// of it once (WM_SYSCOLORCHANGE) and are repainted once.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace pv {

enum class ColourScheme {
  Standard,           // the classic look: grey menus, navy highlight
  HighContrastBlack,  // black backgrounds, white text, cyan highlight
  Dark,               // dark menus and windows, light text, a blue accent
};

// The scheme's colour for a system colour index (COLOR_*); 0 for an index
// outside the table, as GetSysColor answers.
COLORREF SchemeColour(ColourScheme scheme, int index);

// Sets every system colour to the scheme's; false when SetSysColors refuses.
bool ApplyColourScheme(ColourScheme scheme);

// "classic", "contrast" or "dark": the start-up option's words.
const char* ColourSchemeName(ColourScheme scheme);
// The scheme of such a word; false, leaving *scheme as it was, for any
// other word.
bool ColourSchemeFromName(std::string_view name, ColourScheme* scheme);

}  // namespace pv
