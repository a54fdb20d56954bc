#pragma once

// Expressions as keys live with the board model, which the worksheets share.
#include "app/expressionkeys.h"
