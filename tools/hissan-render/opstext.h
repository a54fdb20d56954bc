#pragma once

#include "render/canvas.h"

#include <QString>
#include <vector>

// The recorded operations as text, one per line, for tests and for looking at a drawing:
//   fill x1 y1 x2 y2 #rrggbb              (x2, y2 exclusive, as FillRect takes them)
//   text x y size bold underline #rrggbb "text"   (bold, underline: 0 or 1)
//   line x1 y1 x2 y2 width #rrggbb solid|dotted
//   pause
//   gate
// In the quoted text a backslash, a double quote and a line break (\n) are escaped with a
// backslash, so that every operation stays on one line.
QString OpsText(const std::vector<CanvasOp>& ops);
