/*
 * Finds the local HTML help and opens it, or the home page, through the desktop's default
 * handlers.
 */
#include "app/window/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString HelpFilePath(const QString& appDir) {
    QString dir = appDir;
    if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
    const QString beside = dir + QStringLiteral("help/index.html");
    const QString installed = dir + QStringLiteral("../share/hissan/help/index.html");
    // The installed share path is used only when the help beside the program is missing and the
    // share copy exists. Otherwise the beside path is returned, even if missing.
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile()) {
        return QFileInfo(installed).absoluteFilePath();
    }
    return beside;
}

HelpOpening OpenHelpFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return HelpOpening::Missing;
    // openUrl failing is reported as NoBrowser.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))
               ? HelpOpening::Opened
               : HelpOpening::NoBrowser;
}

void OpenHomePage() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePageUrl)));
}
