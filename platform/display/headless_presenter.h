// The headless backend: input comes from script commands, the clock is
// virtual, and `shot` / `dump` write the screen and the window manager's
// state into an output folder.
//
// The one rule: a command is only carried out when the pump asks for input,
// which it does when its queue is empty, so a shot or dump sees everything
// before it fully processed. A `wait` lets virtual time pass: each timer that
// falls due inside the wait ends one Wait call with Timeout at its deadline.
// Commands that act by name (menu, hover, wait-popup) look their items up
// when they run and send a person's clicks there; a `wait-popup` is a wait
// that ends as soon as a popup is open.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/presenter.h"
#include "platform/display/script.h"
#include "platform/display/script_reader.h"

namespace pv {

class HeadlessPresenter : public Presenter {
 public:
  // Switches the pump to a virtual clock. Output names are resolved inside
  // outDir, which must exist.
  explicit HeadlessPresenter(std::string outDir);

  // Commands run in the order given, after those already queued.
  void Append(const std::vector<ScriptCommand>& commands);
  // Commands pulled from the script one at a time once those queued have
  // run (a script read as it runs); the reader outlives the run.
  void SetSource(ScriptReader* source) { source_ = source; }
  // A step of code run when the queue is idle at this point of the script;
  // the commands it returns run next (the tour uses it to aim at the
  // window where it is once the window is shown).
  using Step = std::function<std::vector<ScriptCommand>()>;
  void AppendStep(Step step);

  // Counts the frame; the screen is composed only for a shot.
  void Present(const Surface& screen) override;
  void PresentChanges(const ScreenChanges& changes) override;
  WaitResult Wait(InputEvent* ev, uint32_t deadline) override;

  // "line N: cannot write ..." for each shot or dump that failed, and
  // "line N: menu: ..." for each name not found or popup that did not open.
  const std::vector<std::string>& errors() const { return errors_; }
  // Empty when every command ran; otherwise, for a program that ended
  // before its input did, which line it ended at and how much was not run
  // (the rest of a source is read to count it).
  std::string Unfinished() const;
  // Full paths of the files written, in order.
  const std::vector<std::string>& written() const { return written_; }
  int presented() const { return presented_; }

 private:
  struct Entry {
    ScriptCommand cmd;
    Step step;              // set for code steps
    size_t pathIndex = 0;   // Menu, Hover: the name to act on next
    size_t popupsOpen = 0;  // WaitPopup: how many popups end the wait
    bool continued = false; // a later part of a command already begun
    uint32_t waitMs = 0;    // a by-name command's popup wait: its timeout
  };
  void Run(const Entry& e);
  void Output(const ScriptCommand& cmd);
  void ActOnName(const Entry& e);
  void StartWait(const ScriptCommand& cmd, uint32_t ms, size_t popups);
  void EndWait();

  std::string outDir_;
  ScriptReader* source_ = nullptr;
  std::deque<Entry> pending_;
  std::deque<InputEvent> events_;
  POINT cursor_{0, 0};
  bool waiting_ = false;
  uint32_t waitUntil_ = 0;
  size_t waitPopups_ = 0;  // nonzero: the wait ends once this many popups are open
  ScriptCommand waitFor_;  // the command a popup wait belongs to
  uint32_t waitMs_ = 0;
  int lastLine_ = 0;       // the script line of the command run last
  uint32_t stalledAt_ = 0;
  int stalled_ = 0;
  int presented_ = 0;
  std::vector<std::string> errors_;
  std::vector<std::string> written_;
};

}  // namespace pv
