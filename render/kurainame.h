#pragma once

#include <QString>

// The name of a place (0 = ones, 1 = tens, ... 17 = 十京) as a pupil reads it in
// "十の位"; the empty text for a place outside the table.
QString KuraiName(int place);
