#include "common/basCommonFunctionSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/TextFileWriter.h"
#include "platform/CodePage.h"
#include "platform/NumberText.h"
#include "platform/PrivateFolder.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/SpecialFolders.h"
#include "platform/WindowsLocales.h"

namespace Common::basCommonFunction {
namespace {

const QString kSettingsFileName = QStringLiteral("Orvik2.ini");
constexpr int kUnitedStatesLcid = 1033;
// The screen font of the program where no settings name another: a Japanese
// face that draws Latin too, which the set-up installs.
constexpr char kProgramScreenFont[] = "Noto Sans CJK JP";

struct LocaleId {
  QLocale::Language language;
  QLocale::Territory territory;  // AnyTerritory: the language's main locale
  int lcid;
};

// Windows locale ids of the platform's locales; the first row of a language
// that fits wins. Locales missing here count as United States English.
const LocaleId kLocaleIds[] = {
    {QLocale::Japanese, QLocale::AnyTerritory, 1041},
    {QLocale::Chinese, QLocale::Taiwan, 1028},
    {QLocale::Chinese, QLocale::HongKong, 3076},
    {QLocale::Chinese, QLocale::Singapore, 4100},
    {QLocale::Chinese, QLocale::AnyTerritory, 2052},
    {QLocale::Korean, QLocale::AnyTerritory, 1042},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::English, QLocale::Australia, 3081},
    {QLocale::English, QLocale::Canada, 4105},
    {QLocale::English, QLocale::AnyTerritory, kUnitedStatesLcid},
    {QLocale::German, QLocale::AnyTerritory, 1031},
    {QLocale::French, QLocale::AnyTerritory, 1036},
    {QLocale::Italian, QLocale::AnyTerritory, 1040},
    {QLocale::Spanish, QLocale::AnyTerritory, 3082},
    {QLocale::Dutch, QLocale::AnyTerritory, 1043},
    {QLocale::Swedish, QLocale::AnyTerritory, 1053},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 1044},
    {QLocale::Danish, QLocale::AnyTerritory, 1030},
    {QLocale::Finnish, QLocale::AnyTerritory, 1035},
    {QLocale::Czech, QLocale::AnyTerritory, 1029},
    {QLocale::Polish, QLocale::AnyTerritory, 1045},
    {QLocale::Hungarian, QLocale::AnyTerritory, 1038},
    {QLocale::Russian, QLocale::AnyTerritory, 1049},
    {QLocale::Greek, QLocale::AnyTerritory, 1032},
    {QLocale::Turkish, QLocale::AnyTerritory, 1055},
    {QLocale::Hebrew, QLocale::AnyTerritory, 1037},
    {QLocale::Arabic, QLocale::AnyTerritory, 1025},
    {QLocale::Thai, QLocale::AnyTerritory, 1054},
    {QLocale::Vietnamese, QLocale::AnyTerritory, 1066},
};
constexpr int kHebrewCharset = 177;

struct CommonSettings {
  bool loaded = false;
  QString appBaseFolder;
  QString language;
  int charset = 0;
  bool rightToLeft = false;
  int specifiedLcid = 0;
  // Never empty: an empty name would leave the face to whatever the
  // computer's font matching makes of it.
  QString fontName = QString::fromLatin1(kProgramScreenFont);
  std::array<int, 5> fontSizes{};
  QString printFontSansSerif = QStringLiteral("Tahoma");
  QString printFontSerif = QStringLiteral("Times New Roman");
};

CommonSettings& Settings() {
  static CommonSettings settings;
  return settings;
}

QString& ProgramFolder() {
  static QString folder;
  return folder;
}

QString WithSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The leading number of a value, rounded halves to even; 0 when there is none.
int ReadWholeNumber(const QString& value) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(value)).value_or(0);
}

void ApplyFontSizes(CommonSettings& settings, const QString& value) {
  const QStringList sizes = value.split(QLatin1Char(','));
  for (int i = 0; i < int(settings.fontSizes.size()) && i < sizes.size(); ++i)
    settings.fontSizes[i] = ReadWholeNumber(sizes[i]);
}

void ApplyLine(CommonSettings& settings, const QString& line) {
  QString key;
  QString value;
  if (!line.contains(QLatin1Char('='))) return;
  CbasGeneral::SplitAtFirst(line.trimmed(), QStringLiteral("="), key, value, true);
  key = CbasGeneral::UpperCaseAscii(key);
  if (key == QLatin1String("LANGUAGE")) {
    settings.language = value;
  } else if (key == QLatin1String("LOCAL_CHARSET")) {
    settings.charset = ReadWholeNumber(value);
    settings.rightToLeft = settings.charset == kHebrewCharset;
  } else if (key == QLatin1String("RTL")) {
    settings.rightToLeft = ReadWholeNumber(value) == 1;
  } else if (key == QLatin1String("SPECIFIED_LCID")) {
    settings.specifiedLcid = ReadWholeNumber(value);
  } else if (key == QLatin1String("FONT_NAME")) {
    settings.fontName = value.isEmpty() ? QString::fromLatin1(kProgramScreenFont) : value;
  } else if (key == QLatin1String("FONT_SIZE")) {
    ApplyFontSizes(settings, value);
  } else if (key == QLatin1String("PRINT_FONT_NAME_SANS_SERIF")) {
    settings.printFontSansSerif = value;
  } else if (key == QLatin1String("PRINT_FONT_NAME_SERIF")) {
    settings.printFontSerif = value;
  }
}

void ApplyFile(CommonSettings& settings, const QStringList& lines) {
  for (const QString& line : lines) ApplyLine(settings, line);
}

// The value of the last LANGUAGE line; empty when there is none.
QString LanguageOf(const QStringList& lines) {
  CommonSettings probe;
  ApplyFile(probe, lines);
  return probe.language;
}

// Beside the program, then one and two folders up; the base folder keeps the
// last folder tried even when the file is nowhere.
QString FindAppBaseFolder() {
  QDir folder(ProgramFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder());
  QString tried;
  for (int level = 0; level < 3; ++level) {
    tried = WithSeparator(QDir::cleanPath(folder.absolutePath()));
    if (CbasGeneral::FileExists(tried + kSettingsFileName)) break;
    folder.cdUp();
  }
  return tried;
}

// None for a missing or unreadable file: both leave the settings as they are.
std::optional<QStringList> ReadLines(const QString& path) {
  try {
    return CbasGeneral::ReadTextLines(path);
  } catch (const Platform::RuntimeError&) {
    return std::nullopt;
  }
}

QString UserSettingsFile() {
  return Platform::SpecialFolders::SettingsFolder() + QLatin1Char('/') + kSettingsFileName;
}

// The code page of files without a mark and of single-byte controls: the
// specified locale's, where one is set and has an ANSI page of its own (an
// English installation for a Japanese event reads its Shift-JIS lists);
// otherwise the language's: Japanese and Chinese installations draw with
// their double-byte code pages.
// The language of those files is the specified locale's, as far as one is
// set, or that of a Japanese or Chinese installation.
void SetSystemCodePage(const QString& language, int specifiedLcid) {
  if (language == QLatin1String("ja")) {
    Platform::CodePage::SetSystemCodePage("CP932");
    Platform::CodePage::SetSystemLocale("ja_JP");
  } else if (language == QLatin1String("cn")) {
    Platform::CodePage::SetSystemCodePage("CP936");
    Platform::CodePage::SetSystemLocale("zh_CN");
  } else {
    Platform::CodePage::SetSystemCodePage("CP1252");
    Platform::CodePage::SetSystemLocale(QByteArray());
  }
  if (specifiedLcid != 0 && Platform::WindowsLocales::Find(specifiedLcid) != nullptr) {
    // Read before the page is set, which forgets the language's locale.
    const QByteArray locale = Platform::CodePage::LocaleForLcid(specifiedLcid);
    Platform::CodePage::SetSystemCodePage(Platform::CodePage::CodePageForLcid(specifiedLcid));
    Platform::CodePage::SetSystemLocale(locale);
  }
}

}  // namespace

void SetProgramFolder(const QString& folder) {
  ProgramFolder() = folder;
  Settings() = CommonSettings();
}

void LoadCommonSettings() {
  CommonSettings& settings = Settings();
  if (settings.loaded) return;
  settings = CommonSettings();
  settings.loaded = true;
  settings.appBaseFolder = FindAppBaseFolder();

  const QString programFile = settings.appBaseFolder + kSettingsFileName;
  if (const auto lines = ReadLines(programFile)) ApplyFile(settings, *lines);

  if (const auto userFile = ReadLines(UserSettingsFile())) {
    const QStringList& userLines = *userFile;
    // The user's screen settings were written for one language; another
    // installation language ignores them until they are written again.
    if (LanguageOf(userLines) == settings.language) {
      settings.language.clear();
      settings.charset = 0;
      settings.rightToLeft = false;
      settings.specifiedLcid = 0;
      settings.fontName = QString::fromLatin1(kProgramScreenFont);
      settings.fontSizes = {9, 12, 15, 18, 36};
      ApplyFile(settings, userLines);
    }
  }
  SetSystemCodePage(settings.language, settings.specifiedLcid);
}

QString GetAppBaseFolder() {
  return Settings().appBaseFolder;
}

QString GetAppTempFolder() {
  const QString folder = Platform::SpecialFolders::UserTemp();
  return Platform::PrivateFolder::Ensure(folder) ? folder : QString();
}

QString GetProcessTempFolder() {
  const QString base = GetAppTempFolder();
  if (base.isEmpty()) return QString();
  // One folder for each temporary folder the process met (tests move it).
  static QMutex mutex;
  static std::map<QString, std::unique_ptr<QTemporaryDir>> folders;
  const QMutexLocker lock(&mutex);
  std::unique_ptr<QTemporaryDir>& folder = folders[base];
  if (!folder || !folder->isValid() || !QFileInfo(folder->path()).isDir())
    folder = std::make_unique<QTemporaryDir>(
        base + QStringLiteral("/process-") + QString::number(QCoreApplication::applicationPid()) +
        QStringLiteral("-XXXXXX"));
  return folder->isValid() ? folder->path() : QString();
}

QString GetLanguage() {
  LoadCommonSettings();
  return Settings().language;
}

QString FindInstallationFolder() {
  return FindAppBaseFolder();
}

QString InstallationLanguage() {
  return LanguageOf(ReadLines(FindAppBaseFolder() + kSettingsFileName).value_or(QStringList()));
}

int GetCharset() {
  LoadCommonSettings();
  return Settings().charset;
}

bool IsRightToLeft() {
  LoadCommonSettings();
  return Settings().rightToLeft;
}

int GetSpecifiedLcid() {
  LoadCommonSettings();
  return Settings().specifiedLcid;
}

int LcidOfLocale(const QLocale& locale) {
  for (const LocaleId& id : kLocaleIds) {
    if (id.language == locale.language() &&
        (id.territory == QLocale::AnyTerritory || id.territory == locale.territory()))
      return id.lcid;
  }
  return kUnitedStatesLcid;
}

// The platform keeps one locale for the user and the system alike.
int GetUserLcid() {
  return LcidOfLocale(QLocale::system());
}

int GetSystemLcid() {
  return LcidOfLocale(QLocale::system());
}

bool IsJapanese() {
  return GetLanguage() == QLatin1String("ja");
}

bool IsChinese() {
  if (GetLanguage() == QLatin1String("cn")) return true;
  const int lcid = GetSystemLcid();
  return lcid == 2052 || lcid == 4100;
}

QString GetFontName() {
  LoadCommonSettings();
  return Settings().fontName;
}

int GetFontSize(int sizeClass) {
  LoadCommonSettings();
  if (sizeClass < 1 || sizeClass > int(Settings().fontSizes.size())) return 0;
  return Settings().fontSizes[sizeClass - 1];
}

QString ResolvePrintFontName(const QString& name) {
  LoadCommonSettings();
  if (name == QLatin1String("sans-serif")) return Settings().printFontSansSerif;
  if (name == QLatin1String("serif")) return Settings().printFontSerif;
  return name;
}

void WriteUserDisplaySettings(const UserDisplaySettings& settings) {
  QStringList lines{QStringLiteral("LANGUAGE = ") + GetLanguage(),
                    QStringLiteral("LOCAL_CHARSET = ") + QString::number(settings.charset)};
  if (settings.specifiedLcid != 0)
    lines << QStringLiteral("SPECIFIED_LCID = ") + QString::number(settings.specifiedLcid);
  lines << QStringLiteral("RTL = ") + QLatin1Char(settings.rightToLeft ? '1' : '0')
        << QStringLiteral("FONT_NAME = ") + settings.fontName
        << QStringLiteral("FONT_SIZE = ") + settings.fontSizes.join(QLatin1Char(','))
        << QStringLiteral("PRINT_FONT_NAME_SANS_SERIF = ") + settings.printFontSansSerif
        << QStringLiteral("PRINT_FONT_NAME_SERIF = ") + settings.printFontSerif;
  for (const QString& line : lines)
    if (DelimiterTokens::ContainsDelimiterToken(line, {}))
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("A setting holds a line break: ") + line);
  CbasGeneral::CreateFolders(Platform::SpecialFolders::SettingsFolder());
  // The old file stays until the new one is whole: a failed write keeps the
  // display settings the computer had.
  TextFileWriter writer(UserSettingsFile());
  for (const QString& line : lines) writer.WriteUnicodeLine(line);
  writer.Commit();
}

QString ToControlText(const QVariant& value) {
  const QString text = value.toString();
  const int lcid = GetSpecifiedLcid();
  if (lcid == 0 || text.isEmpty()) return text;
  return Platform::CodePage::Decode(
      Platform::CodePage::Encode(text, Platform::CodePage::CodePageForLcid(lcid)),
      Platform::CodePage::SystemCodePage());
}

QString FromControlText(const QString& text) {
  const int lcid = GetSpecifiedLcid();
  if (lcid == 0 || text.isEmpty()) return text;
  return Platform::CodePage::Decode(
      Platform::CodePage::Encode(text, Platform::CodePage::SystemCodePage()),
      Platform::CodePage::CodePageForLcid(lcid));
}

}  // namespace Common::basCommonFunction
