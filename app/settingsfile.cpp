#include "app/settingsfile.h"

#include "app/faulttext.h"
#include <QDir>
#include <QFileInfo>

QString SettingsFilePath(const QString& appDir) {
    QString path = appDir;
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path.append(kSettingsFileName);
}

Settings SettingsFromIni(const IniFile& ini) {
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

LoadedSettings ReadSettingsFile(const QString& iniPath) {
    const IniLoadResult loaded = IniFile::Load(iniPath);
    LoadedSettings result;
    if (!loaded.ok) {
        result.refused = true;
        result.reason = JapaneseFaultText(loaded.fault, loaded.error);
        return result;
    }
    result.settings = SettingsFromIni(loaded.file);
    return result;
}

Settings LoadSettings(const QString& iniPath) {
    return ReadSettingsFile(iniPath).settings;
}

SaveResult SaveSettings(const Settings& settings, const QString& iniPath) {
    IniLoadResult loaded = IniFile::Load(iniPath);
    SaveResult result;
    if (loaded.ok) {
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
        result = ini.Save(iniPath);
    } else {
        // Rewriting a file we could not read would throw away whatever else it holds.
        result.fault = loaded.fault;
        result.error = loaded.error;
    }
    if (!result.ok) result.reason = JapaneseFaultText(result.fault, result.error);
    return result;
}

QString SettingsSaveFailedMessage(const QString& iniPath, const QString& reason) {
    return kSettingsSaveFailedText.toString() + u'\n' + iniPath + u'\n' + reason;
}

namespace {

bool CanWriteFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// A save writes its temporary file beside the target, so the folder must be writable too.
bool CanReplace(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isWritable() && CanWriteFolder(info.absolutePath());
}

} // namespace

SettingsLocation ChooseSettingsLocation(const QString& appDir, const QString& configDir) {
    const QString besideProgram = SettingsFilePath(appDir);
    const QFileInfo beside(besideProgram);
    const bool exists = beside.exists() || beside.isSymLink();
    // Something that is no plain file (a link, a FIFO, a device) stands where the settings
    // belong: it is refused when read, said once, and left alone; nothing moves elsewhere.
    if (exists && (beside.isSymLink() || !beside.isFile())) return {besideProgram, besideProgram};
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

QString SettingsNotReadMessage(const QString& iniPath, const QString& reason) {
    return kSettingsNotReadText.toString() + u'\n' + iniPath + u'\n' + reason;
}
