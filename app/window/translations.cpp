/*
 * Loads Qt's Japanese qtbase catalogue from Qt's translations folder and installs it on the
 * application, whatever the system locale.
 */
#include "app/window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallJapaneseQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    const bool loaded =
        translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) {
        // Freed at once, so a failed load leaves no idle child under app.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
