#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

// The process-wide program settings: language, character set, direction,
// locale and fonts, read once from "Orvik2.ini" (beside the program or up to
// two folders above it) and from the user's own "Orvik2/Orvik2.ini".
namespace Common::basCommonFunction {

// Folder whose "Orvik2.ini" is looked for first (and whose parents after it).
// Defaults to the running program's folder; setting it forgets the loaded
// settings so the next reader loads them again from there.
void SetProgramFolder(const QString& folder);

// Loads the settings once per process; later calls return at once.
void LoadCommonSettings();

// The folder where the search for "Orvik2.ini" stopped, with a trailing
// separator. Does not load the settings itself.
QString GetAppBaseFolder();
// The program's temporary folder of the current user ("Orvik2-<user id>" in
// the system's temporary folder), created when missing, entered by this user
// alone; no trailing separator. Empty when that name is taken by a link or by
// another user's folder.
QString GetAppTempFolder();
// A folder of this process alone inside GetAppTempFolder() ("process-<pid>-"
// and six characters), for files whose fixed names another program of the
// same user must not meet; made at the first call, made again when it went
// meanwhile, removed with everything in it when the process ends. Empty when
// the program's temporary folder is refused.
QString GetProcessTempFolder();

QString GetLanguage();
// Where the programs' settings file "Orvik2.ini" stands (searched as the
// settings load searches it) and the language it sets; both read without
// loading the settings, so the code page stays as it is.
QString FindInstallationFolder();
QString InstallationLanguage();
int GetCharset();
bool IsRightToLeft();
int GetSpecifiedLcid();
// The Windows locale id of a platform locale (United States English when unknown).
int LcidOfLocale(const QLocale& locale);
int GetUserLcid();
int GetSystemLcid();
bool IsJapanese();
bool IsChinese();

// The common font face name and the point size of a size class (1 to 5; 0 otherwise).
QString GetFontName();
int GetFontSize(int sizeClass);

// The real font behind the print families "sans-serif" and "serif"; other names unchanged.
QString ResolvePrintFontName(const QString& name);

// The display settings a user keeps for every program of this computer, in
// "Orvik2.ini" of the user's settings folder.
struct UserDisplaySettings {
  int charset = 0;
  // 0: none, and the file has no line of it.
  int specifiedLcid = 0;
  bool rightToLeft = false;
  QString fontName;
  // The sizes of the size classes 1 to 5, as typed.
  QStringList fontSizes;
  QString printFontSansSerif;
  QString printFontSerif;
};

// Writes the user's settings file for the language in effect: UTF-16LE with
// its byte-order mark, CR LF. Programs started afterwards read it. A value
// holding a line break is refused (Platform::RuntimeError(InvalidArgument));
// a failed write keeps the old file and throws Platform::RuntimeError(FileError).
void WriteUserDisplaySettings(const UserDisplaySettings& settings);

// Text for a single-byte control drawing in the specified locale's character
// set, and back. Unchanged when no locale is specified.
QString ToControlText(const QVariant& value);
QString FromControlText(const QString& text);

}  // namespace Common::basCommonFunction
