// Menu text through the platform's API: a 20-character caption in the
// menu font drawn transparently on a colour memory DC (its glyphs drawn
// once before), and the same caption measured.
#include "bench/portable/canvas.h"
#include "bench/portable/runner.h"

namespace {

using pvbench::State;

constexpr char kCaption[] = "Open Recent Files...";
static_assert(sizeof kCaption - 1 == 20);

// The canvas with the menu font selected, as the engine draws a caption.
class MenuTextDC {
 public:
  MenuTextDC() : canvas_(200, 20) {
    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    font_ = CreateFontIndirectA(&ncm.lfMenuFont);
    old_ = SelectObject(canvas_.dc(), font_);
    SetBkMode(canvas_.dc(), TRANSPARENT);
    SetTextColor(canvas_.dc(), 0x000000);
    TextOutA(canvas_.dc(), 22, 2, kCaption, 20);
  }
  ~MenuTextDC() {
    SelectObject(canvas_.dc(), old_);
    DeleteObject(font_);
  }
  HDC dc() const { return canvas_.dc(); }
  bool ok() const { return canvas_.ok() && font_; }

 private:
  pvbench::Canvas canvas_;
  HFONT font_{};
  HGDIOBJ old_{};
};

void BM_TextOutA_caption(State& state) {
  MenuTextDC t;
  if (!t.ok()) return state.SkipWithError("no menu font");
  for (auto _ : state) pvbench::DoNotOptimize(TextOutA(t.dc(), 22, 2, kCaption, 20));
}
PVBENCH_CASE(BM_TextOutA_caption);

void BM_GetTextExtentPoint32A_caption(State& state) {
  MenuTextDC t;
  if (!t.ok()) return state.SkipWithError("no menu font");
  SIZE size{};
  for (auto _ : state) {
    pvbench::DoNotOptimize(GetTextExtentPoint32A(t.dc(), kCaption, 20, &size));
    pvbench::DoNotOptimize(size);
  }
  if (size.cx <= 0) state.SkipWithError("the caption measured empty");
}
PVBENCH_CASE(BM_GetTextExtentPoint32A_caption);

}  // namespace
