// A program that links the portable layers whole against the platform's
// import libraries, so that every function they call must be one the
// platform exports. Run, it makes one empty picture through the picture
// seam and one engine, and answers 0 when both work.
#include "engine/cPictavo.h"
#include "seam_picture.h"

int main() {
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_NONE;
  PictureRef picture;
  if (FAILED(seam::CreatePictureIndirect(desc, FALSE, picture)) || !picture) return 1;
  if (picture.Type() != PICTYPE_NONE) return 2;
  cPictavo engine;
  return engine.MenuPictureCount() == 0 ? 0 : 3;
}
