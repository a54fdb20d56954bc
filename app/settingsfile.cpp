#include "app/settingsfile.h"

#include <QDir>
#include <QFileInfo>

QString SettingsFilePath(const QString& appDir) {
    QString path = appDir;
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path.append(kSettingsFileName);
}

Settings LoadSettings(const QString& iniPath) {
    const IniFile ini = IniFile::Load(iniPath).file;
    const Settings defaults;
    Settings settings;
    for (const SettingKey& k : kSettingKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        if (k.text) {
            settings.*k.text = ini.ReadString(section, key, defaults.*k.text);
        } else {
            settings.*k.number = ini.ReadInteger(section, key, defaults.*k.number);
        }
    }
    const int words = ini.ReadInteger(kStepWordsSection.toString(), kStepWordsKey.toString(),
                                      defaults.StepWordsShown);
    // Anything but 0 or 1 is no answer the check box gives: the default stands.
    settings.StepWordsShown = words == 0 || words == 1 ? words : defaults.StepWordsShown;
    const QString place = QStringLiteral("FORMPOS");
    settings.WindowSizeStored =
        !ini.ReadString(place, QStringLiteral("WIDTH"), QString()).isEmpty() ||
        !ini.ReadString(place, QStringLiteral("HEIGHT"), QString()).isEmpty();
    return settings;
}

SaveResult SaveSettings(const Settings& settings, const QString& iniPath) {
    IniLoadResult loaded = IniFile::Load(iniPath);
    // Rewriting a file we could not read would throw away whatever else it holds.
    if (!loaded.ok) return SaveResult{false, loaded.reason};
    IniFile& ini = loaded.file;
    for (const SettingKey& k : kSettingKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        if (k.text) {
            ini.WriteString(section, key, settings.*k.text);
        } else {
            ini.WriteInteger(section, key, settings.*k.number);
        }
    }
    // A file that never had the switch keeps its bytes while the switch stands at its
    // default: a missing key reads as the default.
    const QString section = kStepWordsSection.toString();
    const QString key = kStepWordsKey.toString();
    const bool present = ini.ReadInteger(section, key, -1) == ini.ReadInteger(section, key, -2);
    if (present || settings.StepWordsShown != Settings{}.StepWordsShown) {
        ini.WriteInteger(section, key, settings.StepWordsShown);
    }
    return ini.Save(iniPath);
}

QString SettingsSaveFailedMessage(const QString& iniPath, const QString& reason) {
    return kSettingsSaveFailedText.toString() + u'\n' + iniPath + u'\n' + reason;
}

namespace {

bool CanWriteFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// QSaveFile puts its temporary file beside the target, so the folder must be writable too.
bool CanReplace(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isWritable() && CanWriteFolder(info.absolutePath());
}

} // namespace

SettingsLocation ChooseSettingsLocation(const QString& appDir, const QString& configDir) {
    const QString besideProgram = SettingsFilePath(appDir);
    const bool exists = QFileInfo::exists(besideProgram);
    if (exists ? CanReplace(besideProgram) : CanWriteFolder(appDir)) {
        return {besideProgram, besideProgram};
    }
    const QString userFile = SettingsFilePath(configDir);
    if (exists && !QFileInfo::exists(userFile)) return {besideProgram, userFile};
    return {userFile, userFile};
}

SaveResult SaveSettingsMakingFolder(const Settings& settings, const QString& iniPath) {
    const QString folder = QFileInfo(iniPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        return SaveResult{false, QStringLiteral("フォルダ %1 を作成できません。").arg(folder)};
    }
    return SaveSettings(settings, iniPath);
}
