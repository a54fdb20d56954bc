#pragma once

#include <QString>

// The product's home page.
inline constexpr char kHomePageUrl[] = "https://hissan.example.org/";

// The manual: beside the program (a build, or a copy unpacked into a folder of its own), or
// where an installation puts it, share/hissan/help/ under the prefix of the program's bin/.
QString HelpFilePath(const QString& appDir);

// Opens the manual in the desktop's browser. False when the file is missing or nothing could
// open it.
bool OpenHelpFile(const QString& path);

// Opens the home page in the desktop's browser; a failure is not reported.
void OpenHomePage();
