#pragma once

#include "tools/hissan-render/cliargs.h"

// Makes the worksheet the options ask for: reads the problem list, adds the random problems,
// lays out the pages and writes them, or prints the answer key. A refused problem is
// reported with its line and the board's message, and nothing is written (exit 2).
int RunSheet(const RenderOptions& options);
