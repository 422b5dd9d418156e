// The sample menu's pictures: the pixel art of sample_art.h turned into
// bitmaps and icons at start, wrapped in picture objects that own their
// handles, and handed to an engine with one caption assignment each.
//
// The one rule: a picture is assigned to the caption exactly as the sample
// menu reads up to its tab ("&Open..."), so the engine finds it by the
// caption it paints.
#pragma once

#include <memory>
#include <string>

#include "demo/sample_art.h"
#include "platform/ole/picture.h"

class cPictavo;

namespace demo {

// A 16 by 16 colour bitmap of the art, magenta where the art is '.'; 0 when
// the platform refuses. The caller owns it.
HBITMAP BitmapFromArt(const SampleArt& art);
// A 16 by 16 icon of the art, transparent where the art is '.'; 0 when the
// platform refuses. The caller owns it.
HICON IconFromArt(const SampleArt& art);
// A picture of the art's kind that owns its handle; empty when it cannot
// be made (nothing is left behind then).
std::shared_ptr<Picture> PictureFromArt(const SampleArt& art);

// The caption of a command of the sample menu up to its first tab; empty
// for a command the menu does not have.
std::string SampleCaption(UINT command);

// Replaces the engine's pictures and caption assignments with the sample
// set; returns the number of captions that got a picture.
int LoadSamplePictures(cPictavo& engine);

}  // namespace demo
