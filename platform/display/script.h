// The headless input script: one command a line, parsed into commands that
// the headless runner carries out in order.
//
//   move X Y | down | up | rdown | rup | click X Y | rclick X Y | dblclick X Y
//   key NAME  (Alt, F10, Up, Return, a letter...; chords such as Alt+F)
//   type TEXT | wait MS | shot NAME.png | dump NAME.json
//
// Blank lines and lines starting with '#' are ignored. The one rule: a script
// is outside input, so every argument is checked here (numbers in range,
// output names that stay inside the output folder) and a bad line becomes an
// error message naming its line, never a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/presenter.h"

namespace pv {

// A key with the modifiers held while it is pressed.
struct KeyChord {
  UINT vk = 0;
  bool alt = false, ctrl = false, shift = false;
};

struct ScriptCommand {
  enum class Kind { Move, Down, Up, Click, DoubleClick, Key, Type, Wait, Shot, Dump };
  Kind kind = Kind::Move;
  int line = 0;         // 1-based line of the script, 0 for built-in commands
  int x = 0, y = 0;     // Move, Click, DoubleClick
  int button = 0;       // Down, Up, Click, DoubleClick: 0 left, 1 right
  KeyChord key;         // Key
  std::string text;     // Type: Windows-1252; Shot, Dump: the relative path
  uint32_t ms = 0;      // Wait
};

// Limits of the arguments; larger values are refused as errors.
constexpr int kScriptMaxCoordinate = 1000000;
constexpr uint32_t kScriptMaxWaitMs = 600000;

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> errors;  // "line N: ..." for each refused line
};
ParsedScript ParseScript(std::string_view text);

// Parses one line; false with *error set when the line is refused. A blank
// or comment line gives true with *isCommand false.
bool ParseScriptLine(std::string_view line, int lineNumber, ScriptCommand* out, bool* isCommand,
                     std::string* error);

// "F10", "alt+f", "Ctrl+Shift+Tab": false for unknown names, a chord with no
// key, or a modifier named twice.
bool ParseKeyChord(std::string_view name, KeyChord* out);

// An output name relative to the output folder: not empty, not absolute, no
// ".." or empty component, no control characters, ending in the extension
// (".png", compared without case). False with *error set otherwise.
bool CheckOutputName(std::string_view name, std::string_view extension, std::string* error);

// The events a person's action makes, given and updating the pointer
// position. Keys come as key downs and ups only: the pump's TranslateMessage
// makes their characters (WM_CHAR, WM_SYSCHAR with Alt), so `type` sends a
// Char event only for a character that no key makes. Shot, Dump and Wait
// make none.
std::vector<InputEvent> ExpandCommand(const ScriptCommand& cmd, POINT* cursor);

}  // namespace pv
