#pragma once

// The file pim_m30.ini that keeps 27 settings between runs, and the step-words switch.

#include "app/inifile.h"
#include "model/settings.h"

#include <QString>
#include <QStringView>

inline constexpr QStringView kSettingsFileName = u"pim_m30.ini";
// Shown to the user, followed by the path and the reason, when the settings cannot be saved.
inline constexpr QStringView kSettingsSaveFailedText =
    u"設定ファイル pim_m30.ini を保存できませんでした。";
inline constexpr QStringView kSettingsSaveFailedTitle = u"お知らせ";
// Shown once at start, followed by the path and the reason, when an existing settings file is
// not read; the program then leaves that file alone at close as well.
inline constexpr QStringView kSettingsNotReadText =
    u"設定ファイル pim_m30.ini を読み込めませんでした。既定の設定で起動します。"
    u"終了するときも、このファイルには書き込みません。";

// The section and key of the step-words switch, outside the table of the 27 keys.
inline constexpr QStringView kStepWordsSection = u"STEPWORDS";
inline constexpr QStringView kStepWordsKey = u"SHOW";

// appDir is the program's folder; a missing trailing separator is supplied.
QString SettingsFilePath(const QString& appDir);

struct LoadedSettings {
    Settings settings;
    // An existing file was not read (a symlink, a FIFO or device, a huge or unreadable file):
    // every setting has its default, and `reason` says why in Japanese.
    bool refused = false;
    QString reason;
};

// Reads the file once. A missing file, key or number gives that key's default; the file is
// never created here. A symlink is refused, not followed.
LoadedSettings ReadSettingsFile(const QString& iniPath);
// The same, for callers that only want the values.
Settings LoadSettings(const QString& iniPath);
// The 27 settings as a read document holds them.
Settings SettingsFromIni(const IniFile& ini);

// Writes all persisted keys into the file, keeping everything else it holds, and replaces it
// atomically. An existing file that cannot be read is left alone and reported as a failure.
SaveResult SaveSettings(const Settings& settings, const QString& iniPath);

// The text to show for a failed save: the message, the file's path and the reason, which
// SaveSettings gives in Japanese.
QString SettingsSaveFailedMessage(const QString& iniPath, const QString& reason);

// Where the settings are read at start and written at close.
struct SettingsLocation {
    QString readPath;
    QString writePath;
};

// The file beside the program (appDir) when it is there and can be replaced, or when it is
// missing and that folder can be written: a copy unpacked into a folder of its own keeps its
// settings with it. Otherwise, as for a program installed where users cannot write, the file
// in configDir, the user's configuration folder; until that one exists, a file beside the
// program that cannot be replaced still gives the starting values.
SettingsLocation ChooseSettingsLocation(const QString& appDir, const QString& configDir);

// SaveSettings, after making the file's folder when it is missing (the configuration folder
// of a first run).
SaveResult SaveSettingsMakingFolder(const Settings& settings, const QString& iniPath);

// The text to show at start for a refused file.
QString SettingsNotReadMessage(const QString& iniPath, const QString& reason);
