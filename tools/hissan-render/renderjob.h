#pragma once

#include "tools/hissan-render/cliargs.h"

// Exit statuses of the tool.
inline constexpr int kExitDrawn = 0;
inline constexpr int kExitUsage = 1; // also: an output file could not be written
inline constexpr int kExitRefused = 2;

// Sets up a board as the main window does, applies the overrides, types the keys and writes
// the outputs. Needs a QGuiApplication for the fonts.
int RunRender(const RenderOptions& options);
