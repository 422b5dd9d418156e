// Operations the window manager's own files share: tree walks, z-order,
// activation, invalidation and the non-client layout.
//
// Rule: a WindowObj pointer is only good until the next message is sent;
// after any SendMessageA (or anything that may send one) look the handle up
// again.
#pragma once

#include <functional>
#include <vector>

#include "platform/user/windows/window_internal.h"

namespace pv {

// ---- tree ------------------------------------------------------------------
// WM_PARENTNOTIFY of a child's creation or destruction (event WM_CREATE or
// WM_DESTROY) to its parent and on up, as the style allows.
void NotifyParents(HWND child, WORD event);
// True when hwnd is ancestor itself or one of its descendants.
bool IsSelfOrDescendant(HWND hwnd, HWND ancestor);
// Visible, with every ancestor visible.
bool IsShowing(HWND hwnd);
// A window that clicks and ShowWindow never activate: menu popups
// ("#32768"), WS_EX_NOACTIVATE and tool-window popups.
bool IsNoActivate(const WindowObj& w);
// Offset of a window's own rectangle within its top-level window's surface.
POINT OffsetInTopLevel(HWND hwnd);
// The part of the top-level surface a window may paint: its rectangle (or
// client rectangle) cut by every ancestor's client rectangle, in surface
// coordinates.
RECT VisibleRectInTopLevel(HWND hwnd, bool client);
// The window's client rectangle in its own window coordinates.
RECT ClientRectInWindow(const WindowObj& w);

// WM_MOVE / WM_SIZE parameters of a window as it is now.
LPARAM ClientOriginParam(HWND hwnd);
LPARAM ClientSizeParam(HWND hwnd);
// A window rectangle from caller-given numbers: coordinates clamped to a
// range where sums cannot overflow, sizes to 0..65536.
RECT MakeWindowRect(int x, int y, int width, int height);
// Moves and sizes a window as MoveWindow does, with sizeCode as WM_SIZE's
// wParam; stateChanged (minimised, maximised or restored) lays the frame out
// again and sends WM_SIZE even when the size stayed.
void PlaceWindow(HWND hwnd, const RECT& rect, WPARAM sizeCode, bool stateChanged);

// ---- minimised and maximised windows ----------------------------------------
// SIZE_MINIMIZED, SIZE_MAXIMIZED or SIZE_RESTORED for the window's state.
WPARAM SizeCodeOf(const WindowObj& w);
// The defaults for the window's frame, after WM_GETMINMAXINFO.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
// The state part of a ShowWindow command (top-level windows); true when cmd
// names a state.
bool ApplyShowState(HWND hwnd, int cmd);

// Brings the screen surface up to date with the windows before a screen DC
// uses it, keeping what was drawn on the screen itself since the pump last
// showed it (the compositor's screen-use hook).
void ComposeScreenForUse();

// ---- z-order of top-level windows -----------------------------------------
// Puts a top-level window on top of its band (also to move it between bands).
void AddToZOrder(HWND hwnd);
void RemoveFromZOrder(HWND hwnd);
// Raises the window to the top of its band (topmost windows stay above the
// rest), then its visible owned windows above it.
void BringToTop(HWND hwnd);
// Puts the window, with the windows it owns above it, at the bottom of its
// band.
void SendToBottom(HWND hwnd);

// ---- activation, focus and capture ------------------------------------------
// Activates the owner of except, or else the topmost showing activatable
// window other than except (none when nothing is left).
void ActivateNextWindow(HWND except);
// Makes a top-level window (or 0) the active one with WM_NCACTIVATE and
// WM_ACTIVATE (how = WA_ACTIVE / WA_CLICKACTIVE); the previous active window.
HWND ActivateWindow(HWND hwnd, WPARAM how);
// Called while a window is hidden or destroyed: focus and capture inside it
// are given up, and activation moves on if it was active.
void ReleaseWindowState(HWND hwnd);

// ---- painting --------------------------------------------------------------
// Adds rect (client coordinates; nullptr = the whole client area) to the
// window's update area; children without WS_CLIPCHILDREN on the parent get
// the part over them too, since the parent's painting covers them.
void InvalidateClient(HWND hwnd, const RECT* rect, bool erase);
// Marks the non-client area for WM_NCPAINT (windows that have one).
void InvalidateFrame(HWND hwnd);
// Marks everything of the window and its descendants for repainting.
void InvalidateAll(HWND hwnd);
// Sends WM_NCPAINT now if the frame is pending.
void PaintFrameNow(HWND hwnd);
// Gives the backing surface of a top-level window the window's size. A
// menu popup, whose paint covers every pixel before it first shows, gets
// its backing as the memory held it, not cleared: in builds made with
// PICTAVO_POISON_BACKINGS filled with kBackingPoison instead, a word no
// drawing writes (drawing leaves the top byte 0), so that tests see any
// such pixel reach the screen.
void ResizeBacking(HWND hwnd);
constexpr uint32_t kBackingPoison = 0xDEADBEEFu;
bool BackingsPoisoned();
// DCs that draw into the window (or its descendants) stop drawing; used
// before the window's surface goes away.
void DetachWindowDCs(HWND hwnd);

// ---- non-client area ---------------------------------------------------------
// The parts of a window's non-client area in window coordinates. Hit-testing
// and painting both use it, so they always agree.
struct NcLayout {
  int frame = 0;          // width of the frame on every side
  bool thickFrame = false;
  bool clientEdge = false;
  bool hasCaption = false;
  RECT caption{0, 0, 0, 0};
  bool hasClose = false;
  RECT closeBox{0, 0, 0, 0};
  // The minimise and maximise buttons come as a pair (the one the style
  // leaves out is drawn disabled); an iconic bar has only the minimise
  // button, which restores. Each shows the restore glyph when it restores.
  bool hasMin = false, minEnabled = false, minRestores = false;
  RECT minBox{0, 0, 0, 0};
  bool hasMax = false, maxEnabled = false, maxRestores = false;
  RECT maxBox{0, 0, 0, 0};
  HICON icon = 0;  // the caption's icon (WM_SETICON), drawn in iconBox
  RECT iconBox{0, 0, 0, 0};
  bool hasMenu = false;
  RECT menuBar{0, 0, 0, 0};
  RECT client{0, 0, 0, 0};
};
NcLayout ComputeNcLayout(HWND hwnd, const WindowObj& w);
LRESULT NcHitTest(HWND hwnd, POINT screenPt);
void PaintNonClient(HWND hwnd);
// The same with one caption button (HTCLOSE, HTMINBUTTON, HTMAXBUTTON; 0
// for none) drawn pressed.
void PaintNonClientPressed(HWND hwnd, LRESULT button);
// The SC_* command a caption button (by hit-test code) gives now; 0 when the
// window has no such button or it is disabled.
UINT CaptionButtonCommand(HWND hwnd, LRESULT button);
// The caption buttons' glyphs (platform/user/drawing/glyph.h).
enum class CaptionGlyph { Close, Minimize, Maximize, Restore };
// Paints a caption button (face, raised or sunken edge, its glyph centred;
// a disabled one embossed in the highlight and shadow colours) on a window
// DC.
void PaintCaptionButton(HDC hdc, const RECT& box, CaptionGlyph glyph, bool pressed, bool enabled);

// Modal tracking: a press on a caption button (its command runs when the
// button is released over it), a caption drag, a click on an iconic bar
// (restores it when released over it) and a drag of the sizing frame
// (edge: WMSZ_* 1..8).
// The loop under all of them: runs the pump with the mouse captured by
// hwnd; every mouse and key message goes to onInput alone (true ends the
// loop), everything else is dispatched. It also ends when the capture is
// lost or the window goes, and at a WM_QUIT, which it hands on. True when
// onInput ended it.
bool RunCapturedLoop(HWND hwnd, const std::function<bool(const MSG&)>& onInput);
void TrackCaptionButton(HWND hwnd, LRESULT button);
void TrackCaptionDrag(HWND hwnd, POINT screenPt);
// TrackIconicClick is true when the click asked for the restore.
bool TrackIconicClick(HWND hwnd);
void TrackFrameResize(HWND hwnd, int edge, POINT screenPt);

}  // namespace pv
