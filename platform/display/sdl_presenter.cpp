#include "platform/display/sdl_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/diagnostics.h"
#include "platform/gdi/objects/objects.h"
#include "platform/display/cp1252.h"
#include "platform/display/output_file.h"
#include "platform/display/png_writer.h"
#include "platform/display/screen_dump.h"
#include "platform/user.h"

namespace pv {
namespace {

constexpr int kMaxScale = 8;
// Longest single sleep in SDL_WaitEventTimeout; the pump's deadline is
// re-read after it, so a clock that moved is noticed.
constexpr uint32_t kMaxSleepMs = 250;

int ScaleFromEnv() {
  const char* s = std::getenv("PICTAVO_SCALE");
  if (!s || !*s) return 0;
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  return *end == 0 && v >= 1 && v <= kMaxScale ? int(v) : 0;
}

// Whole-number density of the display: 2 at about 192 dots per inch.
int DensityScale(int display) {
  float ddpi = 0;
  if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 1;
  return std::clamp(int(ddpi / 96.0f + 0.25f), 1, kMaxScale);
}

UINT VkOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return UINT('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return UINT('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + UINT(k - SDLK_F1);
  switch (k) {
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    default: return 0;
  }
}

// Whether TranslateMessage already makes this character from the key SDL
// reported with it (letters, digits, space, and the shifted digits of a US
// keyboard); such text must not arrive a second time as a Char event.
bool MadeByKey(char c, bool shift) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (std::isalnum(u) || u == ' ') return true;
  return shift && u != 0 && std::strchr(")!@#$%^&*(", u) != nullptr;
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::Open(const SdlOptions& options, std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot start SDL: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlPresenter> p(new SdlPresenter());
  p->shotDir_ = options.shotDir;
  p->fixedScale_ = options.scale > 0 ? std::min(options.scale, kMaxScale) : ScaleFromEnv();
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                sw, sh, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (p->window_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
  if (!p->renderer_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Grow the window to the wanted scale, counting what the display's own
  // point-to-pixel ratio already gives.
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(p->window_, &ww, &wh);
  SDL_GetRendererOutputSize(p->renderer_, &dw, &dh);
  const int ratio = ww > 0 ? std::max(1, dw / ww) : 1;
  // A scaled desktop already has the display's pixels: it is enlarged only
  // by what the display's density has beyond the desktop's scale.
  const int desktopScale = std::max(1, DesktopScale());
  int want = p->fixedScale_ ? p->fixedScale_
                            : std::max(1, DensityScale(SDL_GetWindowDisplayIndex(p->window_)) / desktopScale);
  if (!p->fixedScale_) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(p->window_), &usable) == 0)
      while (want > 1 && (sw * want / ratio > usable.w || sh * want / ratio > usable.h)) --want;
    if (desktopScale > 1) p->largestAutoScale_ = want;
  }
  // The window's drawable pixels are the screen's times the enlargement;
  // for a scaled desktop that may be fewer points than pixels.
  if (want > ratio || (desktopScale > 1 && want < ratio)) {
    SDL_SetWindowSize(p->window_, std::max(1, sw * want / ratio), std::max(1, sh * want / ratio));
    SDL_SetWindowPosition(p->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(p->window_);
  p->Layout(sw, sh);
  SDL_StartTextInput();
  return p;
}

SdlPresenter::~SdlPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPresenter::Present(const Surface& screen) {
  if (screen.empty() || screen.bpp() != 32) return;
  if (!texture_ || texW_ != screen.width() || texH_ != screen.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    // The surface's words are 0x00RRGGBB: ARGB with an unused alpha, so the
    // texture is drawn without blending.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 screen.width(), screen.height());
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    texW_ = screen.width(), texH_ = screen.height();
  }
  SDL_UpdateTexture(texture_, nullptr, screen.row(0), int(screen.pitch()));
  Render();
  SDL_RenderPresent(renderer_);
}

void SdlPresenter::PresentChanges(const ScreenChanges& changes) {
  const Surface& screen = ScreenSurface();
  if (!texture_ || texW_ != screen.width() || texH_ != screen.height()) return Present(ComposeScreen());
  for (const RECT& c : changes.changed) {
    const int l = std::max<int>(int(c.left), 0), t = std::max<int>(int(c.top), 0);
    const int r = std::min<int>(int(c.right), texW_), b = std::min<int>(int(c.bottom), texH_);
    if (l >= r || t >= b) continue;
    // A locked area is write-only: the pieces inside it cover every pixel.
    const SDL_Rect area{l, t, r - l, b - t};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) continue;
    for (const ScreenPiece& p : changes.pieces)
      if (p.dest.left >= l && p.dest.top >= t && p.dest.right <= r && p.dest.bottom <= b)
        DrawScreenPiece(p, static_cast<uint8_t*>(pixels), pitch, {l, t});
    SDL_UnlockTexture(texture_);
  }
  Render();
  SDL_RenderPresent(renderer_);
}

void SdlPresenter::Layout(int screenW, int screenH) {
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  if (screenW <= 0 || screenH <= 0) return;
  scale_ = fixedScale_ ? fixedScale_
                       : std::clamp(std::min(dw / screenW, dh / screenH), 1, largestAutoScale_);
  offsetX_ = std::max(0, (dw - screenW * scale_) / 2);
  offsetY_ = std::max(0, (dh - screenH * scale_) / 2);
}

void SdlPresenter::Render() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!texture_) return;
  Layout(texW_, texH_);
  const SDL_Rect dst{offsetX_, offsetY_, texW_ * scale_, texH_ * scale_};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
}

WaitResult SdlPresenter::Wait(InputEvent* ev, uint32_t deadline) {
  while (queue_.empty()) {
    if (quitSent_) return WaitResult::End;
    const uint32_t now = PumpClock();
    const int32_t ahead = ClockDistance(now, deadline);  // the clock wraps
    if (deadline != kNoDeadline && ahead <= 0) return WaitResult::Timeout;
    const uint32_t sleep = deadline == kNoDeadline ? kMaxSleepMs : std::min(uint32_t(ahead), kMaxSleepMs);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(sleep))) Translate(e);
  }
  *ev = queue_.front();
  queue_.pop_front();
  return WaitResult::Event;
}

void SdlPresenter::MouseEvent(InputEvent::Type type, int windowX, int windowY, int button) {
  // Window points -> drawable pixels -> screen pixels.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  const int px = ww > 0 ? int(int64_t(windowX) * dw / ww) : windowX;
  const int py = wh > 0 ? int(int64_t(windowY) * dh / wh) : windowY;
  InputEvent ev;
  ev.type = type;
  ev.x = FloorDiv(px - offsetX_, scale_);
  ev.y = FloorDiv(py - offsetY_, scale_);
  ev.button = button;
  const SDL_Keymod mod = SDL_GetModState();
  ev.alt = mod & KMOD_ALT, ev.ctrl = mod & KMOD_CTRL, ev.shift = mod & KMOD_SHIFT;
  queue_.push_back(ev);
}

void SdlPresenter::Translate(const SDL_Event& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_QUIT: {
      InputEvent q;
      q.type = T::Quit;
      queue_.push_back(q);
      quitSent_ = true;
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Render();
        SDL_RenderPresent(renderer_);
      }
      break;
    case SDL_MOUSEMOTION:
      MouseEvent(T::MouseMove, e.motion.x, e.motion.y, 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      if (button < 0) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Every second press of a quick series is a double click.
      const T type = !down ? T::MouseUp : e.button.clicks >= 2 && e.button.clicks % 2 == 0 ? T::MouseDoubleClick
                                                                                          : T::MouseDown;
      MouseEvent(type, e.button.x, e.button.y, button);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const UINT vk = VkOf(e.key.keysym.sym);
      if (!vk) break;
      if (vk == VK_F1 + 11 && !shotDir_.empty()) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat) TakeShot();
        break;
      }
      const uint16_t mod = e.key.keysym.mod;
      InputEvent ev;
      ev.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      ev.vk = vk;
      ev.alt = mod & KMOD_ALT, ev.ctrl = mod & KMOD_CTRL, ev.shift = mod & KMOD_SHIFT;
      queue_.push_back(ev);
      break;
    }
    case SDL_TEXTINPUT: {
      const SDL_Keymod mod = SDL_GetModState();
      if (mod & (KMOD_CTRL | KMOD_ALT)) break;  // chords are keys, not text
      // One character at a time, so one that the code page lacks is dropped
      // without losing the rest.
      const std::string_view text(e.text.text);
      size_t i = 0;
      while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        n = std::min(n, text.size() - i);
        std::string one;
        if (Utf8ToCp1252(text.substr(i, n), &one) && one.size() == 1 &&
            static_cast<unsigned char>(one[0]) >= 0x20 && !MadeByKey(one[0], mod & KMOD_SHIFT)) {
          InputEvent ch;
          ch.type = T::Char;
          ch.ch = static_cast<uint8_t>(one[0]);
          ch.shift = mod & KMOD_SHIFT;
          queue_.push_back(ch);
        }
        i += n;
      }
      break;
    }
    default:
      break;
  }
}

bool SdlPresenter::WriteWindowShot(std::FILE* f) {
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  Surface shot;
  if (!shot.Allocate(dw, dh, 32)) return false;
  // The back buffer is undefined after a present: draw again, read, show.
  Render();
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.row(0),
                                         int(shot.pitch())) == 0;
  SDL_RenderPresent(renderer_);
  if (!read) return false;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) shot.row32(y)[x] &= 0xFFFFFF;
  return WritePng(shot, f);
}

void SdlPresenter::TakeShot() {
  ++shots_;
  std::error_code ec;
  std::filesystem::create_directories(shotDir_, ec);
  const std::string name = "shot-" + std::to_string(shots_);
  const std::string base = (std::filesystem::path(shotDir_) / name).string();
  // As the headless shots: links already in the folder are replaced, not
  // followed.
  std::string why;
  const bool ok = WriteInFolder(shotDir_, name + ".png", [this](std::FILE* f) { return WriteWindowShot(f); }, &why) &&
                  WriteInFolder(shotDir_, name + ".json", [](std::FILE* f) { return WriteScreenDump(f); }, &why);
  std::printf("pictavo-demo: %s %s.png and %s.json\n", ok ? "wrote" : "could not write", base.c_str(),
              base.c_str());
  std::fflush(stdout);
}

}  // namespace pv
