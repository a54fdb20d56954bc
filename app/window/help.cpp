#include "app/window/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString HelpFilePath(const QString& appDir) {
    QString path = appDir;
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path + QStringLiteral("help/index.html");
}

bool OpenHelpFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void OpenHomePage() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePageUrl)));
}
