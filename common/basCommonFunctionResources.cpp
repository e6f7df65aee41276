/*
 * Looks up shown texts by key in one process-wide table and fills numbered places in them. The
 * first lookup builds the table through LoadResourceTexts: the language's text file is the base,
 * then LoadXmlResources lays the XML files over it, later entries replacing earlier ones. Without
 * the base file there is no table, lookups give empty texts and the next lookup tries again. The
 * Format functions substitute values only after the lookup. ResetResourceTexts is needed before
 * changed files or a changed command line take effect.
 */
#include "common/basCommonFunctionResources.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/SpecialFolders.h"
#include "platform/TrimSpaces.h"

namespace Common::basCommonFunction {
namespace {

// XML resource files newer than this program are skipped.
constexpr double kProgramVersion = 2.29;

using TextTable = QHash<QString, QString>;

// None means not built, or the base file could not be read; a table without entries still counts
// as built and is not read again.
std::optional<TextTable>& Table() {
  static std::optional<TextTable> table;
  return table;
}

std::optional<QString>& CommandLineOverride() {
  static std::optional<QString> commandLine;
  return commandLine;
}

// Keys must pass through here both when stored and when looked up, or a difference in letter case
// would hide an entry.
QString FoldKey(const QString& key) {
  return key.toCaseFolded();
}

QString ProcessCommandLine() {
  if (CommandLineOverride()) return *CommandLineOverride();
  return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

QString KeyTextFileName() {
  return QStringLiteral("resource-") + GetLanguage() + QStringLiteral(".txt");
}

QString UserAppDataFolder() {
  const QString folder = Platform::SpecialFolders::ApplicationData();
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Key TAB text; a line without TAB is a key with an empty text; the first
// line of a key wins. The key is trimmed, the text kept as written: the
// blank of a separator such as ", " is part of it. None when the file is
// missing or cannot be read.
std::optional<TextTable> ReadKeyTextFile(const QString& path) {
  std::optional<QStringList> lines;
  try {
    lines = CbasGeneral::ReadTextLines(path);
  } catch (const Platform::RuntimeError&) {
    return std::nullopt;
  }
  // A missing file and an unreadable one end alike, so callers check for one outcome only.
  if (!lines) return std::nullopt;
  TextTable table;
  for (const QString& line : *lines) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    const QString key = tab < 0 ? line : Platform::TrimSpaces(line.left(tab));
    // Only the first TAB separates; further ones stay in the text.
    const QString text = tab < 0 ? QString() : line.mid(tab + 1);
    if (key.isEmpty()) continue;
    const QString folded = FoldKey(key);
    // QHash::insert would replace the earlier text, so the check is what lets the first line win.
    // TakeStrings leaves it out on purpose of overlaying: there the last entry wins.
    if (!table.contains(folded)) table.insert(folded, text);
  }
  return table;
}

// xmlGetProp hands over an allocated copy, which is freed here once the QString holds its own. A
// missing attribute and an empty one both read as an empty string.
QString Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return QString();
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The type is tested first because the children of an element also include text nodes, such as the
// blanks between tags, and comments.
bool IsElement(xmlNode* node, const char* localName) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(localName)) == 0;
}

// An entry replaces whatever the table holds for its key, even with an empty text when its "value"
// is missing. Only direct children of the resource are read.
void TakeStrings(xmlNode* resource, TextTable& table) {
  for (xmlNode* node = resource->children; node != nullptr; node = node->next) {
    if (!IsElement(node, "string")) continue;
    const QString key = Attribute(node, "key");
    if (!key.isEmpty()) table.insert(FoldKey(key), Attribute(node, "value"));
  }
}

// Frees the whole tree on each way out of LoadXmlResourceFile; its nodes belong to the document
// and must not be used after that.
struct XmlDocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// The resource files of one folder in ascending name order.
QStringList XmlFilesOf(const QString& folder) {
  QStringList files;
  const auto sorted = SortStringCollection(CbasGeneral::GetFileList(folder, false, false));
  for (const QString& name : sorted) {
    // The names are joined to `folder` as they are, so it must end with a separator.
    if (CbasGeneral::GetExtension(name) == QLatin1String("xml")) files.append(folder + name);
  }
  return files;
}

// "$1".."$4" of `text` replaced in one pass.
QString ReplaceValues(const QString& text, const QString& value1, const QString& value2,
                      const QString& value3, const QString& value4) {
  const QString values[] = {value1, value2, value3, value4};
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // After the last character `next` is a null character, so a "$" at the end is copied as it
    // stands.
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (text[i] == QLatin1Char('$') && next >= QLatin1Char('1') && next <= QLatin1Char('4')) {
      // With "3rd" and "5" as first and fourth values, "$1 ($4)" gives "3rd (5)". Just one digit
      // is read: "$10" is the first value followed by "0".
      result += values[next.unicode() - '1'];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace

QString GetResourceText(const QString& key, bool lineBreaks) {
  LoadResourceTexts();
  if (!Table()) return QString();
  // An unknown key yields an empty text, the same as a key stored without one.
  QString text = Table()->value(FoldKey(key));
  if (lineBreaks) text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
  return text;
}

QString GetResourceText(const char* key) {
  return GetResourceText(QString::fromLatin1(key));
}

QString FormatResourceText(const QString& key, const QString& value1, const QString& value2,
                           const QString& value3, const QString& value4) {
  return ReplaceValues(GetResourceText(key), value1, value2, value3, value4);
}

QString FormatResourceLines(const QString& key, const QString& value1, const QString& value2,
                            const QString& value3, const QString& value4) {
  // The breaks are made before the values go in, so a value holding a backslash and an "n", as a
  // path may, is not broken up.
  return ReplaceValues(GetResourceText(key, true), value1, value2, value3, value4);
}

void LoadResourceTexts() {
  if (Table()) return;
  // Must come first: GetAppBaseFolder returns the stored folder without loading the settings
  // itself.
  LoadCommonSettings();
  Table() = ReadKeyTextFile(GetAppBaseFolder() + KeyTextFileName());
  if (!Table()) return;
  LoadXmlResources();
  // The developer switch: texts being written are tried from the user's own file.
  if (ProcessCommandLine() == QLatin1String("/d")) LoadUserResourceTexts();
}

void LoadXmlResources() {
  const QString installed = GetAppBaseFolder() + QStringLiteral("Resource/");
  if (QFileInfo(installed).isDir()) {
    const QStringList files = XmlFilesOf(installed);
    // The English pass runs over all files before the language pass starts. In a single loop, an
    // English text in b.xml would replace the Japanese one a.xml had just set for the same key.
    for (const QString& file : files) LoadXmlResourceFile(file, true);
    for (const QString& file : files) LoadXmlResourceFile(file, false);
  }
  const QString user = UserAppDataFolder() + QStringLiteral("Orvik2/Resource/");
  if (QFileInfo(user).isDir()) {
    // The user's files come last and so win over the installed ones. They get no English pass:
    // their "en" texts count only when the language is "en".
    for (const QString& file : XmlFilesOf(user)) LoadXmlResourceFile(file, false);
  }
}

void LoadXmlResourceFile(const QString& path, bool englishPass) {
  if (!Table()) return;
  // Resource files are data: no network, no DTD and no entity expansion.
  std::unique_ptr<xmlDoc, XmlDocumentDeleter> document(
      xmlReadFile(QFile::encodeName(path).constData(), nullptr,
                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document) return;
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (root == nullptr || !IsElement(root, "orvik")) return;
  // Versions compare as decimal numbers: 2.3 is above 2.29 and skipped, while 2.100 counts as 2.1
  // and is read.
  if (Platform::NumberText::LeadingNumber(Attribute(root, "version")) > kProgramVersion) return;

  const QString wanted = englishPass ? QStringLiteral("en") : GetLanguage();
  for (xmlNode* node = root->children; node != nullptr; node = node->next) {
    // The code must match exactly, letter case included. Several resources of one language in a
    // file are all taken, in file order.
    if (IsElement(node, "resource") && Attribute(node, "languageCode") == wanted)
      TakeStrings(node, *Table());
  }
}

// The table is exchanged, not overlaid: texts from the XML files are gone too, and a key missing
// in the user's file comes back empty. If that file cannot be read, the table stays.
void LoadUserResourceTexts() {
  if (auto userTable = ReadKeyTextFile(UserAppDataFolder() + KeyTextFileName()))
    Table() = std::move(userTable);
}

Platform::KeyedCollection<QString> SortStringCollection(
    const Platform::KeyedCollection<QString>& texts) {
  // Positions as payloads keep equal texts apart.
  CclsSort sort;
  // Positions count from 1, as the collection does. For "b", "a", "b" the sorter holds 1, 2 and 3;
  // position 2 comes out first, then the two others, and each leads back to its own item.
  for (int position = 1; position <= texts.Count(); ++position)
    sort.AddLong(texts.Item(position), position);
  Platform::KeyedCollection<QString> sorted;
  for (int index = 1; index <= sort.Count(); ++index) sorted.Add(texts.Item(sort.LongItem(index)));
  return sorted;
}

// Drops the texts only. The settings stay loaded until SetProgramFolder clears them, so a new
// language in the settings file needs that call as well.
void ResetResourceTexts() {
  Table().reset();
}

// Read only while the table is being built: set it before the first lookup, or reset the table
// afterwards.
void SetResourceCommandLine(const QString& commandLine) {
  CommandLineOverride() = commandLine;
}

}  // namespace Common::basCommonFunction
