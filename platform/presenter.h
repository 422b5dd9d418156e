// What the window manager's message pump needs of a display backend: a place
// to show the composed screen and a source of input. The SDL window, the
// headless script runner and the tests' in-memory backend implement it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/surface/surface.h"
#include "platform/types.h"

namespace pv {

struct InputEvent {
  enum class Type { MouseMove, MouseDown, MouseUp, MouseDoubleClick, KeyDown, KeyUp, Char, Quit };
  Type type = Type::MouseMove;
  int x = 0, y = 0;  // screen pixels, for mouse events
  int button = 0;    // 0 left, 1 right, 2 middle
  UINT vk = 0;       // virtual key, for key events
  bool alt = false, ctrl = false, shift = false;
  uint8_t ch = 0;    // Windows-1252 character, for Char
};

enum class WaitResult {
  Event,    // *ev holds the next input event
  Timeout,  // the pump clock reached the deadline with no input
  End,      // no input will ever come: the program is to end
};

// One part of a changed rectangle of the screen: where a window's backing
// shows, the backing pixel (sourceX, sourceY) lies at dest's top left; where
// no window shows (source null), the desktop's pixel fills it.
struct ScreenPiece {
  RECT dest;
  const Surface* source;
  int sourceX, sourceY;
  uint32_t pixel;  // the desktop's screen word, when source is null
};

// What changed on the screen since a presenter was last told: rectangles
// that do not overlap, and the pieces that make them up, each changed pixel
// in exactly one piece. The pieces read the windows' backings, so they hold
// only until the program runs on.
struct ScreenChanges {
  std::vector<RECT> changed;
  std::vector<ScreenPiece> pieces;
};

// Writes a piece into 32-bit pixels where the screen point `at` lies at
// `pixels`, rows `pitch` bytes apart.
void DrawScreenPiece(const ScreenPiece& piece, uint8_t* pixels, ptrdiff_t pitch, POINT at);

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows what changed (called by the pump before it waits). A backend that
  // keeps the last screen copies the pieces into it, straight from the
  // windows; by default the screen surface is composed (ComposeScreen) and
  // handed to PresentRects.
  virtual void PresentChanges(const ScreenChanges& changes);
  // Shows the composed screen.
  virtual void Present(const Surface& screen) = 0;
  // The same, told which rectangles (screen coordinates, not overlapping)
  // changed since the last call: a backend that keeps the last screen may
  // upload only those. By default the whole screen is shown again.
  virtual void PresentRects(const Surface& screen, const std::vector<RECT>& changed) {
    (void)changed;
    Present(screen);
  }
  // The next input event, waiting at most until the pump clock reaches
  // deadline (milliseconds, as PumpClock counts; kNoDeadline for no timer).
  // A backend with virtual time advances the clock itself (AdvancePumpClock).
  virtual WaitResult Wait(InputEvent* ev, uint32_t deadline) = 0;
};

// The deadline that means "no timer". It is also a clock value, so a timer
// due exactly then is reported a millisecond later (see NextTimerDeadline).
constexpr uint32_t kNoDeadline = UINT32_MAX;

// Milliseconds from `from` to `to` on the pump clock, negative when `to`
// lies before `from`. The clock wraps after 2^32 ms (about 49.7 days), as
// GetTickCount does, so clock values are compared by difference, never by
// size; deadlines lie less than 2^31 ms ahead.
constexpr int32_t ClockDistance(uint32_t from, uint32_t to) { return int32_t(to - from); }

// The backend the pump uses; nullptr (the default) means no input at all:
// the pump never blocks, and an empty queue ends modal loops as if the
// input had ended.
void SetPresenter(Presenter* presenter);
Presenter* CurrentPresenter();

// The pump's clock in milliseconds, wrapping to 0 after 2^32 - 1. It is
// real time unless a backend moves it (the headless runner and tests do, so
// delays such as the submenu show delay run without sleeping).
uint32_t PumpClock();
void AdvancePumpClock(uint32_t ms);
void SetVirtualClock(bool virtualTime);

// Puts an input event into the queue as a person's input (tests use this).
void InjectInput(const InputEvent& ev);

// What changed on the screen since the last call (windows shown, hidden,
// moved or restacked, drawing on a window or on the screen) and the pieces
// that show there now: what the pump hands to PresentChanges. Nothing is
// copied; the screen surface is composed only when it is read.
ScreenChanges TakeScreenChanges();
// Composes every visible window onto the screen surface and returns it:
// what reads the screen's pixels calls this (a screen DC, a screenshot).
// Only the rectangles where something changed since the screen surface was
// last composed are composed again; the result is what a full composition
// gives.
Surface& ComposeScreen();
// The rectangles the last ComposeScreen composed again.
const std::vector<RECT>& LastComposedRects();
// A full composition into another surface (sized to the screen), leaving
// the screen and what ComposeScreen knows alone: the reference that tests
// compare the screen with.
void ComposeWholeScreen(Surface& into);

}  // namespace pv
