#include "lapanalysis/common/clsConfigControl.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>

#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/TextFileWriter.h"
#include "platform/FileLock.h"

namespace Telvane2 {

namespace {

const QString kVendorKey = QStringLiteral("SOFTWARE\\K.Velder");
const QString kLineBreakToken = QStringLiteral("/ov2er/");

QString FolderWord(int configFolder) {
  return configFolder == TV_CONFIG_FOLDER_DATA ? QStringLiteral("DATA") : QStringLiteral("CONFIG");
}

// The pause between two tries, so that writers of one file fall out of step.
void PauseBeforeRetry() {
  Common::CbasWinAPI::WaitSeconds(
      static_cast<float>(1.0 + QRandomGenerator::global()->generateDouble()));
}

// The text before a line's first "=", trimmed; the whole line without one.
QString LineKey(const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  return (equals < 0 ? line : line.left(equals)).trimmed();
}

}  // namespace

clsConfigControl::clsConfigControl() {
  OpenStore(QStringLiteral("Telvane2"));
}

void clsConfigControl::OpenStore(const QString& storeName) {
  if (storeName.isEmpty())
    keyPath_ = kVendorKey;
  else if (storeName.contains(kVendorKey))
    keyPath_ = storeName;
  else
    keyPath_ = kVendorKey + QLatin1Char('\\') +
               (storeName.startsWith(QLatin1Char('\\')) ? storeName.mid(1) : storeName);
  const QString folder =
      Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kApplicationDataFolder) +
      QStringLiteral("/Telvane2/Config");
  Common::CbasGeneral::CreateFolders(folder);
  storePath_ = folder + QLatin1Char('/') +
               keyPath_.mid(keyPath_.lastIndexOf(QLatin1Char('\\')) + 1) + QStringLiteral(".dat");
  CompactStore();
}

// One line a key, the last one of each, in the order of those last lines.
// The new file replaces the old one whole or not at all.
void clsConfigControl::CompactStore() const {
  try {
    // Held from the read to the rename, so no other process's append falls between.
    const Platform::FileLock lock(storePath_, Platform::FileLock::Mode::Exclusive);
    if (!lock.CanProceed()) return;
    const std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLines(storePath_);
    if (!lines) return;
    // Keys compare exactly, so the walk from the end keeps each key's last line.
    QStringList kept;
    QSet<QString> seen;
    for (auto line = lines->crbegin(); line != lines->crend(); ++line) {
      if (line->isEmpty()) continue;
      if (!seen.contains(LineKey(*line))) {
        seen.insert(LineKey(*line));
        kept.prepend(*line);
      }
    }
    Common::TextFileWriter writer(storePath_);
    for (const QString& line : kept) writer.WriteUnicodeLine(line);
    writer.Commit();
  } catch (...) {
    // The stored values stay as they were; the next store compacts again.
  }
}

QString clsConfigControl::Value(int configFolder, const QString& item,
                                const QString& defaultValue) const {
  return ReadStoredValue(FolderWord(configFolder), item, defaultValue);
}

void clsConfigControl::setValue(int configFolder, const QString& item, const QString& defaultValue,
                                const QString& value) {
  WriteStoredValue(FolderWord(configFolder), item, defaultValue, value);
}

QString clsConfigControl::ReadStoredValue(const QString& folderWord, const QString& item,
                                          const QString& defaultValue) const {
  if (Common::CbasGeneral::FileExists(storePath_)) {
    const QString wanted = folderWord + QLatin1Char('_') + item;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
      bool failed = false;
      bool found = false;
      QString value;
      try {
        const Platform::FileLock lock(storePath_, Platform::FileLock::Mode::Shared);
        const std::optional<QStringList> lines =
            lock.CanProceed() ? Common::CbasGeneral::ReadTextLines(storePath_) : std::nullopt;
        failed = !lines;
        for (const QString& line : lines.value_or(QStringList())) {
          const qsizetype equals = line.indexOf(QLatin1Char('='));
          if (equals < 0 || line.left(equals).trimmed() != wanted) continue;
          value = line.mid(equals + 1).trimmed().replace(kLineBreakToken, QStringLiteral("\r\n"));
          found = true;
        }
      } catch (...) {
        failed = true;
      }
      if (found) return value;
      if (!failed) break;
      PauseBeforeRetry();
    }
  }
  return ReadLegacyValue(folderWord, item, defaultValue);
}

void clsConfigControl::WriteStoredValue(const QString& folderWord, const QString& item,
                                        const QString& defaultValue,
                                        const QString& newValue) const {
  QString value = newValue.isEmpty() ? defaultValue : newValue;
  value.replace(QStringLiteral("\r\n"), kLineBreakToken);
  QStringEncoder encoder(QStringEncoder::Utf16LE);
  const QByteArray line = encoder(folderWord + QLatin1Char('_') + item + QLatin1Char('=') + value +
                                  QStringLiteral("\r\n"));
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    // Appending whole lines lets other processes append between two writes;
    // the lock keeps an append out of another's compaction.
    const Platform::FileLock lock(storePath_, Platform::FileLock::Mode::Exclusive);
    QFile file(storePath_);
    const bool isNew = !file.exists();
    if (lock.CanProceed() && file.open(QIODevice::WriteOnly | QIODevice::Append)) {
      QByteArray bytes = isNew ? QByteArray("\xFF\xFE", 2) + line : line;
      if (file.write(bytes) == bytes.size() && file.flush()) return;
    }
    PauseBeforeRetry();
  }
}

QString clsConfigControl::ReadLegacyValue(const QString& folderWord, const QString& item,
                                          const QString& defaultValue) const {
  const QString value =
      Common::CbasWinAPI::GetRegistryString(Common::CbasWinAPI::RootKey::LocalMachine, keyPath_,
                                            (folderWord + QLatin1Char('_') + item).toUpper());
  return value.isEmpty() ? defaultValue : value;
}

}  // namespace Telvane2
