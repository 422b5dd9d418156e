// The SDL2 backend: one real window showing the screen surface, with mouse
// and keyboard going into the pump's queue, on the real-time clock.
//
// The picture is scaled by a whole number: PICTAVO_SCALE when set, else the
// largest that fits the window's drawable area (at least 1), so that a dense
// display shows the classic pixels crisp. A scaled desktop (DesktopScale
// above 1) has the dense display's pixels already: its window opens at the
// screen's pixel size, shown 1:1, enlarged only by what the display's
// density has beyond the desktop's scale. Pointer positions are mapped back
// through the same scale and offset.
#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/presenter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace pv {

struct SdlOptions {
  std::string title = "Pictavo";
  // 0: PICTAVO_SCALE, else the display's density and then the window size.
  int scale = 0;
  // When set, F12 is kept from the program and writes what the window shows
  // (shot-N.png, at the window's own pixels) and the dump (shot-N.json) here.
  std::string shotDir;
};

class SdlPresenter : public Presenter {
 public:
  // nullptr with *error set when SDL or the window cannot be started.
  static std::unique_ptr<SdlPresenter> Open(const SdlOptions& options, std::string* error);
  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  void Present(const Surface& screen) override;
  // Once the texture holds a screen, writes only the changed rectangles,
  // copying the pieces straight from the windows.
  void PresentChanges(const ScreenChanges& changes) override;
  WaitResult Wait(InputEvent* ev, uint32_t deadline) override;

  // The scale the picture is drawn at now.
  int scale() const { return scale_; }
  // Writes the window's pixels as they are shown, as a PNG to an open
  // file; false on failure.
  bool WriteWindowShot(std::FILE* f);

 private:
  SdlPresenter() = default;
  // Scale and offset of a screen of that size in the drawable area.
  void Layout(int screenW, int screenH);
  void Render();
  void Translate(const SDL_Event& e);
  void MouseEvent(InputEvent::Type type, int windowX, int windowY, int button);
  void TakeShot();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  int fixedScale_ = 0;  // from the options or PICTAVO_SCALE; 0 follows the window
  int scale_ = 1;
  // The automatic scale's limit: the desktop's enlargement when it is scaled.
  int largestAutoScale_ = 1 << 16;
  int offsetX_ = 0, offsetY_ = 0;  // of the picture in drawable pixels
  std::string shotDir_;
  int shots_ = 0;
  bool quitSent_ = false;
  std::deque<InputEvent> queue_;
};

}  // namespace pv
