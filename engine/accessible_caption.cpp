// Making an item's accessible record from its caption.
#include "engine/accessible_caption.h"

std::unique_ptr<AccessibleCaption> MakeAccessibleCaption(const std::string& caption) noexcept {
  try {
    auto name = std::make_unique<AccessibleCaption>();
    // The conversion takes the terminating NUL along, so an empty caption
    // is one unit long.
    const int units = MultiByteToWideChar(CP_ACP, 0, caption.c_str(), -1, nullptr, 0);
    if (units <= 0) return nullptr;
    name->text.assign(size_t(units), WCHAR(0));
    if (MultiByteToWideChar(CP_ACP, 0, caption.c_str(), -1, name->text.data(), units) != units)
      return nullptr;
    name->record.dwMSAASignature = MSAA_MENU_SIG;
    name->record.cchWText = DWORD(units - 1);
    name->record.pszWText = name->text.data();
    name->held = std::make_unique<pv::HeldPointer>(&name->record, sizeof name->record);
    if (name->ItemData() == 0) return nullptr;
    return name;
  } catch (...) {
    return nullptr;
  }
}
