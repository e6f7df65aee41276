/*
 * Finds the style definitions on disk and keeps the styles in a table by key. SetLocalSettings
 * works out the two style folders and caches them, so it has to come before SearchStyles, which
 * walks the default folder and then the user's. Each XML entry found goes through ReadDefinition,
 * where a style whose key is already in the table replaces the earlier one. Lookups hand out plain
 * pointers to items the table holds.
 */
#include "client/styles/clsStyleData.h"

#include <QDir>
#include <QFileInfo>

#include "client/base/StyleDefinitionFile.h"
#include "client/base/clsStyleItem.h"
#include "client/network/clsConfigData.h"
#include "client/styles/StyleDefinitionReader.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "platform/RuntimeError.h"
#include "platform/SpecialFolders.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

const QString kCategory = QStringLiteral("STYLE");
const QString kStyleFolderItem = QStringLiteral("FOLDER");
const QString kDefaultStyleFolderItem = QStringLiteral("DEFAULT_FOLDER");

QString UnderProductFolder(const QString& base, const QString& name) {
  return base + QStringLiteral("/Orvik2/") + name;
}

// The part of an entry's name after its first dot, trimmed and in capitals.
QString TypeOfEntry(const QString& name) {
  // The first dot counts, not the last: "sprint.xml" gives "XML", but "sprint.v2.xml" gives
  // "V2.XML" and is not taken for a definition.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : gen::UpperCaseAscii(name.mid(dot + 1).trimmed());
}

}  // namespace

clsStyleData::clsStyleData(QObject* parent) : QObject(parent) {}

clsStyleData::~clsStyleData() = default;

clsStyleItem* clsStyleData::StyleItem(const QString& Key) const {
  const auto* item = table_.Find(Key);
  return item ? item->get() : nullptr;
}

clsStyleItem* clsStyleData::StyleItem(int position) const {
  // Positions count from 1; one outside 1 to Count() gives null.
  return position >= 1 && position <= table_.Count() ? table_.Item(position).get() : nullptr;
}

// More than a lookup: an unset or empty setting falls back to the default, and each call also asks
// for the folder to be created.
QString clsStyleData::Folder(const QString& item, const QString& defaultFolder) const {
  QString folder = settings_ ? settings_->Value(kCategory, item) : QString();
  folder = folder.isEmpty() ? defaultFolder : gen::RemovePathSeparator(folder);
  gen::CreateFolders(folder);
  return gen::RemovePathSeparator(gen::ToPlatformSeparators(folder));
}

QString clsStyleData::DefaultStyleFolder() const {
  return Folder(kDefaultStyleFolderItem,
                UnderProductFolder(Platform::SpecialFolders::ApplicationData(),
                                   QStringLiteral("DefaultStyle")));
}

void clsStyleData::setDefaultStyleFolder(const QString& folder) {
  if (settings_) settings_->setValue(kCategory, kDefaultStyleFolderItem, folder);
}

QString clsStyleData::StyleFolder() const {
  return Folder(kStyleFolderItem,
                UnderProductFolder(Platform::SpecialFolders::Documents(), QStringLiteral("Style")));
}

void clsStyleData::setStyleFolder(const QString& folder) {
  if (settings_) settings_->setValue(kCategory, kStyleFolderItem, folder);
}

// With null settings both folders come out as their defaults.
void clsStyleData::SetLocalSettings(clsConfigData* localSettings) {
  settings_ = localSettings;
  styleFolder_ = StyleFolder();
  defaultStyleFolder_ = DefaultStyleFolder();
}

void clsStyleData::SearchStyles() {
  emit StartSearch();
  QSet<QString> visited;
  // The default folder goes first so that a user's style with the same key replaces the default
  // one. Both walks share the set of visited folders.
  SearchFolder(defaultStyleFolder_, true, visited);
  SearchFolder(styleFolder_, false, visited);
  emit FinishSearch();
}

void clsStyleData::SearchFolder(const QString& folder, bool defaultFolderStyle,
                                QSet<QString>& visited) {
  // A folder is read once: the default style folder inside the user style
  // folder only as the default, and a loop of links cannot run away.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // The canonical path is empty for a folder that does not exist, which ends the walk here.
  if (canonical.isEmpty() || visited.contains(canonical)) return;
  visited.insert(canonical);
  emit Searching(folder);
  QStringList subFolders;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                           QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& entry : entries) {
    if (TypeOfEntry(entry.fileName()) == QLatin1String("XML"))
      ReadDefinition(entry.filePath(), defaultFolderStyle);
    else if (entry.isDir())
      subFolders << entry.filePath();
  }
  // Subfolders wait until this folder's own files are read, so on equal keys a definition from
  // deeper down replaces one from here.
  for (const QString& subFolder : subFolders) SearchFolder(subFolder, defaultFolderStyle, visited);
}

void clsStyleData::ReadDefinition(const QString& path, bool defaultFolderStyle) {
  const auto document = StyleDefinitionFile::Load(path);
  if (!document) return;
  const Platform::XmlNode root = document->Root();
  if (root.LocalName() != QLatin1String("orvik")) return;
  const float version =
      StyleDefinitionReader::ReadVersion(root.Attribute(QStringLiteral("version"), QString()));
  // A file of a newer version is skipped whole, before any of its styles reaches the table.
  if (version > StyleDefinitionReader::kNewestVersion) return;
  const QFileInfo file(path);
  try {
    for (const Platform::XmlNode& style : root.ChildElements()) {
      if (style.LocalName() != QLatin1String("style")) continue;
      auto item = std::make_shared<clsStyleItem>();
      item->TargetOrvikVersion = version;
      item->DefinitionFileName = path;
      item->DefinitionTimeStamp = file.lastModified();
      item->DefaultFolderStyle = defaultFolderStyle;
      // Only the file name is carried over: x.xml in a subfolder of the default folder maps to
      // x.xml directly in the user's style folder.
      if (defaultFolderStyle)
        item->FileNameInStyleFolder = styleFolder_ + QDir::separator() + file.fileName();
      StyleDefinitionReader::ReadStyle(style, *item);
      // The key is built from the item ReadStyle has filled, so it must follow the reading. As the
      // item is added last, a style whose reading throws never reaches the table.
      item->ObjectId = StyleDefinitionReader::StyleKey(*item);
      if (table_.HasKey(item->ObjectId)) table_.Remove(item->ObjectId);
      table_.Add(item, item->ObjectId);
    }
  } catch (const Platform::RuntimeError&) {
    // A broken style ends its file; the styles read before it stay.
  }
}

std::optional<QString> clsStyleData::DefinitionFileName(const QString& styleObjectId) const {
  if (const clsStyleItem* item = StyleItem(styleObjectId)) return item->DefinitionFileName;
  return std::nullopt;
}

}  // namespace OrvikClient2
