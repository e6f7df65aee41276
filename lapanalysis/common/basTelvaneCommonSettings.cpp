/*
 * Finds and reads the settings file, then the text file of the resulting language, and serves both
 * as lookups and font styling. Everything is kept in the calling thread's TelvaneThreadState, so a
 * load on one thread does nothing for another. Only the screen font styling loads on demand; text
 * lookups and print fonts work with what is already there, and give empty texts or a default font
 * before a load. Choosing another folder discards the loaded values, and the next load reads
 * afresh.
 */
#include "lapanalysis/common/basTelvaneCommonSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QWidget>

#include <dlfcn.h>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/common/TelvaneThreadState.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2::basTelvaneCommon {

namespace {

namespace gen = Common::CbasGeneral;

constexpr int kJapaneseLcid = 1041;

int LenientWholeNumber(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text)).value_or(0);
}

[[noreturn]] void ThrowSubscript() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

// A file that is missing or cannot be read counts as one without lines, so callers carry on with
// their defaults.
QStringList ReadLines(const QString& path) {
  try {
    return gen::ReadTextLines(path).value_or(QStringList());
  } catch (const Platform::RuntimeError&) {
    return QStringList();
  }
}

// Splits at the first "=", so a value may itself contain one; lines without it are skipped. Keys
// match in any ASCII case. A repeated single setting takes the last line, whereas a repeated print
// font keeps the first. `printFonts` must already hold a collection, as it is used unchecked.
void ApplySettingLine(TelvaneThreadState& state, const QString& rawLine) {
  const QString line = rawLine.trimmed();
  const int equals = line.indexOf(QLatin1Char('='));
  if (equals < 0) return;
  const QString key = gen::UpperCaseAscii(line.left(equals).trimmed());
  const QString value = line.mid(equals + 1).trimmed();
  if (key == QLatin1String("LANGUAGE")) {
    state.language = value;
  } else if (key == QLatin1String("LOCAL_CHARSET")) {
    state.localCharset = LenientWholeNumber(value);
  } else if (key == QLatin1String("FONT_NAME")) {
    state.fontName = value;
  } else if (key == QLatin1String("FONT_SIZE")) {
    const QStringList parts = value.split(QLatin1Char(','));
    // Stored before the count is checked: "12" alone sets the normal size to 12 and then throws,
    // leaving the large size as it was.
    state.normalSize = LenientWholeNumber(parts.at(0));
    if (parts.size() < 2) ThrowSubscript();
    state.largeSize = LenientWholeNumber(parts.at(1));
  } else if (key.startsWith(QLatin1String("PRINT_FONT_"))) {
    // Skips the 11 characters of the prefix. The key was upper-cased above, so PRINT_FONT_title is
    // stored under "TITLE".
    const QString name = key.mid(11);
    if (!name.isEmpty() && !state.printFonts->HasKey(name)) state.printFonts->Add(value, name);
  }
}

}  // namespace

QString LibraryFolder() {
  const QString& chosen = TelvaneThreadState::Current().libraryFolder;
  if (!chosen.isEmpty()) return chosen;
  // Asks the dynamic loader which binary holds this very function; that binary's folder is the
  // library's. The current directory is the last resort.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LibraryFolder), &info) != 0 && info.dli_fname)
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
  return QDir::currentPath();
}

// Clears just what a load fills in. The current root, the serial counter and the last error text
// stay.
void SetLibraryFolder(const QString& folder) {
  TelvaneThreadState& state = TelvaneThreadState::Current();
  state.libraryFolder = folder;
  state.loaded = false;
  state.language.clear();
  state.localCharset = 0;
  state.fontName.clear();
  state.normalSize = 0;
  state.largeSize = 0;
  state.printFonts.reset();
  state.texts.reset();
}

void LoadCommonSettings() {
  TelvaneThreadState& state = TelvaneThreadState::Current();
  if (state.loaded) return;
  // Set before anything is read. If a settings line throws, the texts are not reached either, and
  // text lookups on this thread stay empty until the folder is set again or a text file is loaded
  // directly.
  state.loaded = true;
  // Looked for in the folder this thread chose, else where every program of
  // the system reads its settings (its own folder), else beside the library:
  // each folder, its parent and the parent's parent, and the first that holds
  // the settings file is used; the texts come from the folder where the
  // search stopped.
  const bool chosen = !state.libraryFolder.isEmpty();
  const QStringList starts =
      chosen ? QStringList{state.libraryFolder}
             : QStringList{Common::basCommonFunction::FindInstallationFolder(), LibraryFolder()};
  QString settingsPath;
  QString textFolder;
  for (const QString& start : starts) {
    QDir folder(start);
    for (int level = 0; level < 3 && settingsPath.isEmpty(); ++level) {
      // Noted before the check, so a search that finds nothing leaves the last folder looked in.
      // From /a/b/c the folders tried are /a/b/c, /a/b and /a.
      textFolder = folder.absolutePath();
      const QString candidate = folder.absoluteFilePath(QStringLiteral("Telvane2.ini"));
      if (QFileInfo(candidate).isFile()) settingsPath = candidate;
      else if (!folder.cdUp()) break;
    }
    if (!settingsPath.isEmpty()) break;
  }
  // Needed even without a settings file, and before the lines are applied, since they add to this
  // collection.
  state.printFonts.emplace();
  if (!settingsPath.isEmpty()) {
    for (const QString& line : ReadLines(settingsPath)) ApplySettingLine(state, line);
  }
  // One language for the whole installation: the programs' own setting.
  if (!chosen) {
    // Overrides the file's LANGUAGE, and must do so before the text file's name is built from it.
    // With a chosen folder the file's own value stands.
    const QString programLanguage = Common::basCommonFunction::InstallationLanguage();
    if (!programLanguage.isEmpty()) state.language = programLanguage;
  }
  LoadResourceTexts(QDir(textFolder).absoluteFilePath(QStringLiteral("Telvane2Res-") + state.language +
                                                      QStringLiteral(".txt")));
}

int GetCharset() {
  return TelvaneThreadState::Current().localCharset;
}

bool IsJapanese() {
  return Common::basCommonFunction::GetUserLcid() == kJapaneseLcid &&
         TelvaneThreadState::Current().language == QLatin1String("ja");
}

QString GetResourceText(const QString& key, bool expandLineBreaks) {
  const auto& texts = TelvaneThreadState::Current().texts;
  if (!texts || key.isEmpty()) return QString();
  const QString* text = texts->Find(key);
  if (!text) return QString();
  if (!expandLineBreaks) return *text;
  QString expanded = *text;
  return expanded.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

// Each line is a key, a tab and a text, both trimmed. A line without a tab becomes a key,
// untrimmed, with an empty text. The first of several equal keys wins.
void LoadResourceTexts(const QString& path) {
  auto& texts = TelvaneThreadState::Current().texts;
  texts.emplace();
  for (const QString& line : ReadLines(path)) {
    const int tab = line.indexOf(QLatin1Char('\t'));
    const QString key = tab < 0 ? line : line.left(tab).trimmed();
    if (key.isEmpty() || texts->HasKey(key)) continue;
    texts->Add(tab < 0 ? QString() : line.mid(tab + 1).trimmed(), key);
  }
}

void ApplyCommonFont(QFont& font, bool large, bool bold, bool italic) {
  TelvaneThreadState& state = TelvaneThreadState::Current();
  if (!state.loaded) LoadCommonSettings();
  // A face the settings leave empty ends the styling, as a refused face does.
  if (state.fontName.isEmpty()) return;
  font.setFamilies({state.fontName});
  const int size = large ? state.largeSize : state.normalSize;
  // Without a usable size the styling stops here, so the face is set but bold and italic are not
  // applied. Those two are only ever switched on: a font that came in bold stays bold when `bold`
  // is false.
  if (size <= 0) return;
  font.setPointSize(size);
  if (bold) font.setBold(true);
  if (italic) font.setItalic(true);
}

void ApplyControlFont(QWidget* control, bool large, bool bold, bool italic) {
  if (!control) return;
  QFont font = control->font();
  ApplyCommonFont(font, large, bold, italic);
  control->setFont(font);
}

// findChildren searches at every depth, so controls nested in other controls are styled too.
void ApplyFontToControls(QWidget* form) {
  if (!form) return;
  ApplyControlFont(form);
  for (QWidget* control : form->findChildren<QWidget*>()) ApplyControlFont(control);
}

// Each part is applied before the next is required: "Face,9,true" sets face, size and bold, then
// throws for the missing italic. A size of 0 or less keeps the default size, and any word but
// "true", in any case, means off.
void CreatePrintFont(QFont& font, const QString& name) {
  const TelvaneThreadState& state = TelvaneThreadState::Current();
  const QString* found = state.printFonts ? state.printFonts->Find(name) : nullptr;
  font = QFont();
  if (!found || found->isEmpty()) return;
  const QStringList parts = found->split(QLatin1Char(','));
  if (parts.size() < 2) ThrowSubscript();
  const double size = Platform::NumberText::LeadingNumber(parts.at(1));
  if (size > 0) font.setPointSizeF(size);
  font.setFamilies({parts.at(0).trimmed()});
  if (parts.size() < 3) ThrowSubscript();
  font.setBold(parts.at(2).trimmed().toLower() == QLatin1String("true"));
  if (parts.size() < 4) ThrowSubscript();
  font.setItalic(parts.at(3).trimmed().toLower() == QLatin1String("true"));
}

}  // namespace Telvane2::basTelvaneCommon
