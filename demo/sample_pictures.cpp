#include "demo/sample_pictures.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/cPictavo.h"
#include "platform/win32.h"

namespace demo {
namespace {

// Monochrome rows are padded to whole 16-bit words: one word for 16 pixels.
constexpr int kMonoRowBytes = 2;

std::array<uint8_t, kArtSide * kArtSide * 4> ColourBits(const SampleArt& art, bool blackWhereClear) {
  std::array<uint8_t, kArtSide * kArtSide * 4> bits{};
  for (int y = 0; y < kArtSide; ++y) {
    for (int x = 0; x < kArtSide; ++x) {
      const char c = art.rows[y][x];
      const COLORREF colour = (blackWhereClear && c == '.') ? RGB(0, 0, 0) : ArtColour(c);
      uint8_t* px = &bits[size_t(y * kArtSide + x) * 4];
      px[0] = GetBValue(colour);
      px[1] = GetGValue(colour);
      px[2] = GetRValue(colour);
      px[3] = 0;
    }
  }
  return bits;
}

// Destroys a handle that no picture took over.
class HandleGuard {
 public:
  HandleGuard(HANDLE h, bool icon) : h_(h), icon_(icon) {}
  ~HandleGuard() {
    if (!h_) return;
    if (icon_)
      DestroyIcon(h_);
    else
      DeleteObject(h_);
  }
  HandleGuard(const HandleGuard&) = delete;
  HandleGuard& operator=(const HandleGuard&) = delete;
  HANDLE get() const { return h_; }
  void release() { h_ = 0; }

 private:
  HANDLE h_;
  bool icon_;
};

}  // namespace

HBITMAP BitmapFromArt(const SampleArt& art) {
  const auto bits = ColourBits(art, false);
  return CreateBitmap(kArtSide, kArtSide, 1, 32, bits.data());
}

HICON IconFromArt(const SampleArt& art) {
  // The mask is white (1) where the screen shows through; the image is black
  // there, so drawing it over the masked screen leaves the screen as it was.
  std::array<uint8_t, kArtSide * kMonoRowBytes> maskBits{};
  for (int y = 0; y < kArtSide; ++y)
    for (int x = 0; x < kArtSide; ++x)
      if (art.rows[y][x] == '.') maskBits[size_t(y * kMonoRowBytes + x / 8)] |= uint8_t(0x80 >> (x % 8));
  const auto colourBits = ColourBits(art, true);

  const HandleGuard mask(CreateBitmap(kArtSide, kArtSide, 1, 1, maskBits.data()), false);
  const HandleGuard image(CreateBitmap(kArtSide, kArtSide, 1, 32, colourBits.data()), false);
  if (!mask.get() || !image.get()) return 0;
  ICONINFO info{TRUE, 0, 0, mask.get(), image.get()};
  return CreateIconIndirect(&info);  // copies both bitmaps
}

std::shared_ptr<Picture> PictureFromArt(const SampleArt& art) {
  const bool icon = art.kind == ArtKind::Icon;
  HandleGuard handle(icon ? IconFromArt(art) : BitmapFromArt(art), icon);
  if (!handle.get()) return nullptr;
  PICTDESC desc{};
  desc.cbSizeofstruct = kMinPictDescSize;
  if (icon) {
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = handle.get();
  } else {
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = handle.get();
  }
  std::shared_ptr<Picture> picture;
  if (OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, &picture) != S_OK || !picture) return nullptr;
  handle.release();  // the picture destroys it now
  return picture;
}

std::string SampleCaption(UINT command) {
  if (command == 0) return {};
  for (const SampleMenuRow& row : kSampleMenu) {
    if (row.id != command || !row.text || (row.flags & (MF_POPUP | MF_SEPARATOR))) continue;
    const std::string_view text = row.text;
    return std::string(text.substr(0, text.find('\t')));
  }
  return {};
}

int LoadSamplePictures(cPictavo& engine) {
  engine.ClearPictureAssignments();
  engine.ClearPictures();
  int assigned = 0;
  for (const SampleArt& art : kSampleArt) {
    const std::string caption = SampleCaption(art.command);
    if (caption.empty()) continue;
    const std::shared_ptr<Picture> picture = PictureFromArt(art);
    if (!picture) continue;
    Int16 index = -1;
    if (engine.AddPicture(picture, index) == True16 && engine.AddPictureAssignment(index, caption) == True16)
      ++assigned;
  }
  return assigned;
}

}  // namespace demo
