/*
 * Reads and writes an event folder's small settings file while the password travels by another
 * route. Reading splits each line at its first equals sign and fills the struct through the key
 * table; the password then comes from the secret store, or from an older file, which is thereupon
 * rewritten without it, so a read can change the disk. The secret's name is made from the folder's
 * path, so a folder that was moved or copied looks under another name.
 */
#include "client/network/CloudSavedInfoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "client/network/DataFolderFiles.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kPasswordKey = QStringLiteral("password");

// The keys the file holds, in the order they are written.
struct KeyField {
  const char* key;
  QString CloudSavedInfo::*field;
};
// Password has no entry, so Write's loop cannot put it into the file; Read matches its key apart.
// Keys are compared with regard to case.
const KeyField kFileKeys[] = {{"savedDate", &CloudSavedInfo::SavedDate},
                              {"serverDomain", &CloudSavedInfo::ServerDomain},
                              {"userId", &CloudSavedInfo::UserId},
                              {"workingHour", &CloudSavedInfo::WorkingHour},
                              {"dataKey", &CloudSavedInfo::DataKey}};

QString* FieldOfKey(CloudSavedInfo& info, const QString& key) {
  for (const KeyField& entry : kFileKeys)
    if (key == QLatin1String(entry.key)) return &(info.*entry.field);
  return nullptr;
}

// The key of a "key = value" line; empty when the line has no "=".
QString LineKey(const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  return equals < 0 ? QString() : line.left(equals).trimmed();
}

// Cuts at the first equals sign only: "dataKey = a=b" gives "a=b". Without one the whole line
// would come back, so Read checks the key first.
QString LineValue(const QString& line) {
  return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool StartsWithByteOrderMark(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(3);
  return head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff") ||
         head.startsWith("\xef\xbb\xbf");
}

void WriteLines(const QString& path, const QStringList& lines, bool unicode) {
  Common::TextFileWriter writer(path, unicode ? Common::TextFileWriter::Start::UnicodeMark
                                              : Common::TextFileWriter::Start::Nothing);
  for (const QString& line : lines) {
    if (unicode)
      writer.WriteUnicodeLine(line);
    else
      writer.WriteAnsiLine(line, 0);
  }
  writer.Commit();
}

}  // namespace

const QString CloudSavedInfoFile::kFileName = QStringLiteral("CloudSavedInfo.ini");

CloudSavedInfoFile::CloudSavedInfoFile(const QString& eventFolder,
                                       Platform::SecretStore secretStore)
    : eventFolder_(eventFolder), secretStore_(std::move(secretStore)) {}

QString CloudSavedInfoFile::FilePath() const {
  return DataFolderFiles::ResolvePath(eventFolder_, kFileName);
}

bool CloudSavedInfoFile::Exists() const {
  return QFileInfo(FilePath()).isFile();
}

QString CloudSavedInfoFile::SecretName() const {
  const QFileInfo folder(eventFolder_);
  // Resolves links, so two paths to one folder share a name; it is empty for a folder that does
  // not exist, which falls back to the cleaned absolute path.
  const QString path = folder.canonicalFilePath();
  return QStringLiteral("CloudSavedInfo:") +
         (path.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : path);
}

std::optional<CloudSavedInfo> CloudSavedInfoFile::Read() {
  const std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLines(FilePath());
  if (!lines) return std::nullopt;
  CloudSavedInfo info;
  // Tells a password line with an empty value from no such line; the former still counts as a
  // password found.
  std::optional<QString> passwordInFile;
  for (const QString& line : *lines) {
    const QString key = LineKey(line);
    if (key == kPasswordKey) {
      passwordInFile = LineValue(line);
    } else if (QString* field = FieldOfKey(info, key)) {
      *field = LineValue(line);
    }
  }
  if (passwordInFile) {
    info.Password = *passwordInFile;
    MovePasswordOutOfFile(*lines, *passwordInFile);
  } else {
    info.Password = secretStore_.Get(SecretName()).value_or(QString());
  }
  return info;
}

void CloudSavedInfoFile::MovePasswordOutOfFile(const QStringList& lines, const QString& password) {
  // The store comes first: if the file were rewritten before a failed Set, the password would be
  // lost from both.
  if (!secretStore_.Set(SecretName(), password)) return;
  const QString path = FilePath();
  QStringList kept;
  // Lines with unknown keys are kept; blank lines and every password line are dropped.
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty() && LineKey(line) != kPasswordKey) kept.append(line);
  try {
    // The mark is looked up before the writer gets the path, so a marked file is written as
    // Unicode again.
    WriteLines(path, kept, StartsWithByteOrderMark(path));
  } catch (const Platform::RuntimeError&) {
    // The old file stays whole; the next reading tries again.
  }
}

bool CloudSavedInfoFile::Write(const CloudSavedInfo& info) {
  secretStore_.TellWhenKeptUntilExit(secretStore_.Keep(SecretName(), info.Password),
                                     QStringLiteral("The cloud password"));
  // The stamp goes into a copy, so the caller's SavedDate is neither used nor changed.
  CloudSavedInfo stamped = info;
  stamped.SavedDate = Platform::Format::Value(Platform::Clock::Current().Now(),
                                              QStringLiteral("yyyy/mm/dd hh:nn:ss"));
  QStringList lines;
  for (const KeyField& entry : kFileKeys)
    lines.append(QLatin1String(entry.key) + QStringLiteral(" = ") + stamped.*entry.field);
  try {
    WriteLines(FilePath(), lines, false);
  } catch (const Platform::RuntimeError&) {
    return false;
  }
  return true;
}

bool CloudSavedInfoFile::Remove() {
  const QString path = FilePath();
  // A missing file is no failure, so a password left behind is still removed; when the file cannot
  // be deleted, the password stays too.
  if (QFileInfo::exists(path) && !QFile::remove(path)) return false;
  return secretStore_.Remove(SecretName());
}

}  // namespace OrvikClient2
