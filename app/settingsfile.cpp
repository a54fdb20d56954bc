#include "app/settingsfile.h"

#include "app/faulttext.h"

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

QString SettingsNotReadMessage(const QString& iniPath, const QString& reason) {
    return kSettingsNotReadText.toString() + u'\n' + iniPath + u'\n' + reason;
}
