#pragma once

#include <QString>

// The product's home page.
inline constexpr char kHomePageUrl[] = "https://hissan.example.org/";

// The manual: beside the program (a build, or a copy unpacked into a folder of its own), or
// where an installation puts it, share/hissan/help/ under the prefix of the program's bin/.
QString HelpFilePath(const QString& appDir);

enum class HelpOpening { Opened, Missing, NoBrowser };

// Opens the manual in the desktop's browser, and tells what became of it.
HelpOpening OpenHelpFile(const QString& path);

// Opens the home page in the desktop's browser; a failure is not reported.
void OpenHomePage();
