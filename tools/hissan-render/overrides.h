#pragma once

// The --set rules live with the board model, which the worksheets share.
#include "app/settingoverrides.h"
