// The picture list (numbered slots of shared picture objects) and the caption
// assignments that name a slot for a menu caption.
//
// Rule: a slot keeps its number for the life of the list, and neither count
// ever passes 32767: an addition that would is refused and changes nothing.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "engine/caption_text.h"
#include "engine/cPictavo.h"
#include "toolkit/modBitmap.h"

namespace {

// The 16-bit counts hold this many slots or entries at most.
constexpr Int16 kMaxListCount = 32767;
// An entry starts with the slot number in exactly this many digits.
constexpr size_t kSlotDigits = 5;
// The longest match key made on the stack.
constexpr size_t kStackKeyLength = 256;
// The largest side, in pixels, of a picture the list takes.
constexpr Int32 kMaxPictureSide = 16;

void ShowRefusal(HWND owner, const char* firstLine, const char* secondLine, const char* title) {
  // The two lines are separated by a carriage return alone.
  const std::string text = std::string(firstLine) + '\r' + secondLine;
  MessageBoxA(owner, text.c_str(), title, MB_OK | MB_ICONEXCLAMATION);
}

// An index brought into 0 .. count - 1 (count > 0).
size_t Clamped(Int16 index, Int16 count) {
  return size_t(std::clamp<int>(index, 0, count - 1));
}

}  // namespace

// ---- pictures -------------------------------------------------------------------

Bool16 cPictavo::AddPicture(PictureRef PictureToAdd, Int16& Return_PictureIndex) {
  if (!PictureToAdd) return False16;
  const UINT kind = PictureToAdd.Type();
  if (kind == PICTYPE_NONE) {
    ShowRefusal(FormHandle_, "Invalid picture type.",
                "The picture specified to add is BLANK and has no picture to add.",
                "  Missing Picture");
    return False16;
  }
  if (kind != PICTYPE_BITMAP && kind != PICTYPE_ICON) {
    ShowRefusal(FormHandle_, "Invalid picture type.", "Picture to add must be a bitmap or an icon.",
                "  Invalid Picture Type");
    return False16;
  }
  // At a scale of N the cell's square is 16N pixels a side, and a picture
  // made for it is drawn pixel for pixel.
  const Int32 maxSide = kMaxPictureSide * Scale_;
  Int32 pixelHeight = 0, pixelWidth = 0;
  if (modBitmap::HimetricToPixels(PictureToAdd.Height(), PictureToAdd.Width(), pixelHeight,
                                  pixelWidth, True16) == True16 &&
      (pixelHeight > maxSide || pixelWidth > maxSide)) {
    const std::string side = std::to_string(maxSide);
    const std::string text = "The picture can not be larger than " + side + "x" + side + " pixels.";
    ShowRefusal(FormHandle_, "Invalid picture dimentions.", text.c_str(), "  Invalid Picture Size");
    return False16;
  }
  // A full list cannot number another slot.
  if (MenuPictureSlots_ >= kMaxListCount) return False16;
  try {
    MenuPictures_.push_back(std::move(PictureToAdd));
  } catch (...) {
    return False16;
  }
  ++MenuPictureSlots_;
  ItemPictures_.clear();
  Return_PictureIndex = Int16(MenuPictureSlots_ - 1);
  return True16;
}

Bool16 cPictavo::RemovePicture(Int16 Index) {
  if (MenuPictureSlots_ <= 0 || Index < 0 || Index > MenuPictureSlots_ - 1) return False16;
  MenuPictures_[size_t(Index)].reset();
  return True16;
}

void cPictavo::ClearPictures() {
  MenuPictures_.clear();
  MenuPictures_.shrink_to_fit();
  MenuPictureSlots_ = 0;
  ItemPictures_.clear();
}

PictureRef cPictavo::MenuPicture(Int16 Index) const {
  if (MenuPictureSlots_ <= 0) return nullptr;
  return MenuPictures_[Clamped(Index, MenuPictureSlots_)];
}

Int16 cPictavo::MenuPictureCount() const {
  return Int16(std::count_if(MenuPictures_.begin(), MenuPictures_.end(),
                             [](const PictureRef& p) { return p != nullptr; }));
}

// ---- assignments ------------------------------------------------------------------

Bool16 cPictavo::AddPictureAssignment(Int16 PictureIndexToAssign, const std::string& MenuCaption) {
  if (MenuPictureSlots_ <= 0) return False16;
  if (PictureIndexToAssign < 0 || PictureIndexToAssign > MenuPictureSlots_ - 1) return False16;
  std::string key = caption_text::CaptionKey(MenuCaption);
  if (key.empty()) return False16;
  const bool replaces = PicAssignmentIndex_.count(key) != 0;
  // A full list takes a new caption only in place of a matching one.
  if (!replaces && PicAssignmentCount_ >= kMaxListCount) return False16;

  char digits[kSlotDigits + 1];
  std::snprintf(digits, sizeof digits, "%05d", int(PictureIndexToAssign));
  try {
    std::string entry = digits + MenuCaption;
    if (replaces) RemovePictureAssignment(MenuCaption);
    PicAssignments_.push_back(std::move(entry));
    try {
      PicAssignmentIndex_[std::move(key)] = PicAssignmentCount_;
    } catch (...) {
      PicAssignments_.pop_back();
      throw;
    }
  } catch (...) {
    return False16;
  }
  ++PicAssignmentCount_;
  ItemPictures_.clear();
  return True16;
}

Bool16 cPictavo::RemovePictureAssignment(const std::string& MenuCaption) {
  if (PicAssignmentCount_ <= 0) return False16;
  const std::string key = caption_text::CaptionKey(MenuCaption);
  if (key.empty()) return False16;
  const auto it = PicAssignmentIndex_.find(key);
  if (it != PicAssignmentIndex_.end()) {
    // The last entry moves into the place of the removed one.
    const Int16 at = it->second;
    PicAssignmentIndex_.erase(it);
    const Int16 last = Int16(PicAssignmentCount_ - 1);
    if (at != last) {
      PicAssignments_[size_t(at)] = std::move(PicAssignments_[size_t(last)]);
      PicAssignmentIndex_[caption_text::CaptionKey(AssignmentCaption(PicAssignments_[size_t(at)]))] = at;
    }
    PicAssignments_.pop_back();
    --PicAssignmentCount_;
    ItemPictures_.clear();
  }
  return True16;
}

void cPictavo::ClearPictureAssignments() {
  PicAssignments_.clear();
  PicAssignments_.shrink_to_fit();
  PicAssignmentIndex_.clear();
  PicAssignmentCount_ = 0;
  ItemPictures_.clear();
}

std::string cPictavo::PicAssignment(Int16 Index) const {
  if (PicAssignmentCount_ <= 0) return std::string();
  return AssignmentCaption(PicAssignments_[Clamped(Index, PicAssignmentCount_)]);
}

// ---- lookups ------------------------------------------------------------------------

std::string cPictavo::AssignmentCaption(const std::string& Entry) {
  if (Entry.size() <= kSlotDigits) return std::string();
  return Entry.substr(kSlotDigits);
}

Int16 cPictavo::AssignmentPictureIndex(const std::string& Entry) const {
  if (Entry.size() < kSlotDigits) return -1;
  Int32 value = 0;
  for (size_t i = 0; i < kSlotDigits; ++i) {
    const char c = Entry[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  if (value > kMaxListCount) return -1;
  return value <= MenuPictureSlots_ - 1 ? Int16(value) : Int16(-1);
}

Int16 cPictavo::ItemPicture(Int16 Index) {
  constexpr Int16 kNotLookedUp = -2;
  if (Index < 0 || Index >= MenuItemCount_) return -1;
  const std::string_view caption = caption_text::BeforeTab(MenuItems_[size_t(Index)].mCaption);
  // A caption too long for a key on the stack may find nothing for want of
  // memory: its answer is not kept.
  if (caption.size() > kStackKeyLength) return FindCaptionPicture(caption);
  if (ItemPictures_.size() != MenuItems_.size()) {
    try {
      ItemPictures_.assign(MenuItems_.size(), kNotLookedUp);
    } catch (const std::bad_alloc&) {
      ItemPictures_.clear();
      return FindCaptionPicture(caption);
    }
  }
  Int16& kept = ItemPictures_[size_t(Index)];
  if (kept == kNotLookedUp) kept = FindCaptionPicture(caption);
  return kept;
}

Int16 cPictavo::FindCaptionPicture(std::string_view Caption) const {
  if (MenuPictureSlots_ <= 0 || PicAssignmentCount_ <= 0) return -1;
  // The key of a caption of usual length is made on the stack; a longer one
  // is a new string, and making it can run out of memory (the one thing
  // here that can throw): an item painted then shows no picture.
  std::array<char, kStackKeyLength> buffer;
  std::string longKey;
  std::optional<std::string_view> key = caption_text::CaptionKeyIn(Caption, buffer);
  if (!key) {
    try {
      longKey = caption_text::CaptionKey(Caption);
    } catch (const std::bad_alloc&) {
      return -1;
    }
    key = longKey;
  }
  const auto it = PicAssignmentIndex_.find(*key);
  if (it == PicAssignmentIndex_.end()) return -1;
  return AssignmentPictureIndex(PicAssignments_[size_t(it->second)]);
}
