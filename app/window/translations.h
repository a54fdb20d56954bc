#pragma once

class QCoreApplication;

// The program speaks Japanese whatever the desktop's language: Qt's own dialogs (print, font,
// file) and the buttons of message boxes are put into Japanese from Qt's translations.
// Returns false when those translations are not installed; the dialogs then stay in English.
bool InstallJapaneseQtTranslations(QCoreApplication& app);
