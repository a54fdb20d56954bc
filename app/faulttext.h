#pragma once

// The reason a file could not be read or written, in the words the user reads: the common
// system errors and our own refusals in Japanese, any rarer error in the system's English.

#include "app/safefile.h"

#include <QString>

QString JapaneseFaultText(FileFault fault, int error);
