// pictavo-demo: shows the sample window in a real window, or runs it
// headless from a script (or the built-in tour) writing shots and dumps.
//
//   pictavo-demo [--style N]                   a window (needs a display)
//   pictavo-demo --headless [--script FILE] [--out DIR] [--style N]
//
// Exit status: 0 done, 1 a run that failed (bad script line, file not
// written, item not found, program ended before its script, no window),
// 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "demo/sample_window.h"
#include "demo/tour.h"
#include "platform/colour_schemes.h"
#include "platform/display/headless_presenter.h"
#include "platform/display/menu_names.h"
#include "platform/display/sdl_presenter.h"
#include "platform/win32.h"

namespace {

constexpr const char* kUsage =
    "usage: pictavo-demo [--headless] [--script FILE] [--out DIR] [--style N]\n"
    "  (no options)    show the demo in a window (needs a display)\n"
    "  --headless      run without a window: the script, or the built-in tour\n"
    "  --script FILE   commands to run headless, one a line (implies --headless)\n"
    "  --out DIR       where shots and dumps go (default: the current folder)\n"
    "  --style N       start in selection style N: 0 standard, 1 picture only,\n"
    "                  2 outline picture (the default), 3 outline all\n"
    "environment: PICTAVO_SCALE=N scales the window; PICTAVO_SHOT_DIR=DIR makes F12\n"
    "write what the window shows and the dump there.\n";

struct Options {
  bool headless = false;
  std::string script;
  std::string out = ".";
  Int32 style = msOutlinePicture;
  // The desktop's colours from the start (a --scheme option names one with
  // pv::ColourSchemeFromName).
  pv::ColourScheme scheme = pv::ColourScheme::Standard;
  bool help = false;
};

// False (with a message) for unknown or incomplete arguments.
bool ParseArgs(int argc, char** argv, Options* o, std::string* error) {
  bool outGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* into) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return *error = a + " needs a value", false;
      *into = argv[++i];
      return true;
    };
    if (a == "--headless") {
      o->headless = true;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
      o->headless = true;
    } else if (a == "--out") {
      if (!value(&o->out)) return false;
      outGiven = true;
    } else if (a == "--style") {
      std::string n;
      if (!value(&n)) return false;
      if (n.size() != 1 || n[0] < '0' + msStandard || n[0] > '0' + msOutlineAll)
        return *error = "--style takes 0, 1, 2 or 3", false;
      o->style = Int32(n[0] - '0');
    } else if (a == "--help" || a == "-h") {
      o->help = true;
    } else {
      *error = "unknown argument '" + a + "'";
      return false;
    }
  }
  if (outGiven && !o->headless) return *error = "--out is for --headless runs", false;
  return true;
}

void RunMessageLoop() {
  MSG msg{};
  while (GetMessageA(&msg, 0, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

int RunHeadless(const Options& o) {
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  if (!std::filesystem::is_directory(o.out, ec)) {
    std::fprintf(stderr, "pictavo-demo: cannot use '%s' as the output folder\n", o.out.c_str());
    return 1;
  }
  int failures = 0;
  pv::HeadlessPresenter runner(o.out);
  if (!o.script.empty()) {
    std::ifstream in(o.script, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::fprintf(stderr, "pictavo-demo: cannot read the script '%s'\n", o.script.c_str());
      return 1;
    }
    const pv::ParsedScript parsed = pv::ParseScript(text.str());
    for (const std::string& e : parsed.errors) std::fprintf(stderr, "%s: %s\n", o.script.c_str(), e.c_str());
    failures += int(parsed.errors.size());
    runner.Append(parsed.commands);
  }
  pv::SetPresenter(&runner);
  pv::SetCaptionSource(demo::EngineItemCaption);
  pv::ApplyColourScheme(o.scheme);
  const HWND window = demo::CreateSampleWindow(o.style);
  if (!window) {
    pv::SetPresenter(nullptr);
    std::fprintf(stderr, "pictavo-demo: the sample window could not be made\n");
    return 1;
  }
  if (o.script.empty()) demo::AppendTour(runner, window);
  RunMessageLoop();
  // The program can end (close box, Exit) before its input does.
  const std::string unfinished = runner.Unfinished();
  demo::CloseSampleWindow(window);
  pv::SetPresenter(nullptr);
  pv::SetCaptionSource(nullptr);
  for (const std::string& e : runner.errors()) std::fprintf(stderr, "pictavo-demo: %s\n", e.c_str());
  failures += int(runner.errors().size());
  if (!unfinished.empty()) {
    std::fprintf(stderr, "pictavo-demo: %s\n", unfinished.c_str());
    ++failures;
  }
  if (o.script.empty())
    for (const std::string& f : runner.written()) std::printf("pictavo-demo: wrote %s\n", f.c_str());
  return failures ? 1 : 0;
}

int RunWindow(const Options& o) {
  pv::SdlOptions opts;
  opts.title = "Pictavo";
  if (const char* dir = std::getenv("PICTAVO_SHOT_DIR"); dir && *dir) opts.shotDir = dir;
  std::string error;
  std::unique_ptr<pv::SdlPresenter> presenter = pv::SdlPresenter::Open(opts, &error);
  if (!presenter) {
    std::fprintf(stderr, "pictavo-demo: %s\n", error.c_str());
    return 1;
  }
  pv::SetPresenter(presenter.get());
  pv::ApplyColourScheme(o.scheme);
  const HWND window = demo::CreateSampleWindow(o.style);
  if (!window) {
    pv::SetPresenter(nullptr);
    std::fprintf(stderr, "pictavo-demo: the sample window could not be made\n");
    return 1;
  }
  std::printf("pictavo-demo: window open, scale %d\n", presenter->scale());
  std::fflush(stdout);
  RunMessageLoop();
  demo::CloseSampleWindow(window);
  pv::SetPresenter(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!ParseArgs(argc, argv, &o, &error)) {
    std::fprintf(stderr, "pictavo-demo: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!o.headless && !(x11 && *x11) && !(wayland && *wayland)) {
    std::fprintf(stderr, "pictavo-demo: no display; running the tour headless\n");
    o.headless = true;
  }
  return o.headless ? RunHeadless(o) : RunWindow(o);
}
