// The engine settings this program opts into from its start-up options,
// given to each of its engines as soon as the engine is made. The one rule:
// they are set before any other setting of the engine, so the rest of an
// engine's start-up sequence runs exactly as it would without them.
#pragma once

#include "engine/cPictavo.h"

namespace demo {

struct EngineOptions {
  bool followSystemColors = false;  // re-read unset colours on WM_SYSCOLORCHANGE
  bool scaleWithSystem = false;     // cells and pictures at the desktop's scale
};

// The options for engines made from now on; the defaults leave every
// engine as documented.
inline EngineOptions& StartupEngineOptions() {
  static EngineOptions options;
  return options;
}

inline void ApplyStartupEngineOptions(cPictavo& engine) {
  const EngineOptions& o = StartupEngineOptions();
  if (o.followSystemColors) engine.FollowSystemColors(True16);
  if (o.scaleWithSystem) engine.ScaleWithSystem(True16);
}

}  // namespace demo
