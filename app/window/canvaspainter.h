#pragma once

#include "render/canvas.h"

#include <QPainter>
#include <vector>

// Replays the first count operations of a recorded list; markers are skipped.
void PaintOps(QPainter& painter, const std::vector<CanvasOp>& ops, int count,
              const QPaintDevice* device);
