#include "client/network/clsConfigData.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>
#include <vector>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileLock.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {
namespace {

const QString kRootKey = QStringLiteral("SOFTWARE\\K.Velder");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kTries = 3;
// Machine-wide values are read as the registry reader gives them.
constexpr int kMachineValueLimit = 1023;

// One to two seconds, so processes that collided do not collide again.
void WaitBeforeRetry() {
  Platform::Clock::Current().Sleep(1000 + QRandomGenerator::global()->bounded(1000));
}

// Key before the first "=", value after it, both trimmed.
void SplitLine(const QString& line, QString& key, QString& value) {
  Common::CbasGeneral::SplitAtFirst(line, QStringLiteral("="), key, value, true);
}

QByteArray Utf16Line(const QString& text) {
  return Platform::CodePage::Encode(text + kCrLf, QByteArrayLiteral("UTF-16LE"));
}

QByteArray Utf16ByteOrderMark() {
  return QByteArrayLiteral("\xFF\xFE");
}

// Appends one whole line, creating the file with its mark when missing. A
// write cut short is taken back, so no half line (or half a character)
// shifts the lines after it.
bool AppendLine(const QString& path, const QByteArray& line) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
  const qint64 size = file.size();
  const QByteArray bytes = size == 0 ? Utf16ByteOrderMark() + line : line;
  if (file.seek(size) && file.write(bytes) == bytes.size()) return true;
  file.resize(size);
  return false;
}

QStringList LinesOf(const QString& path) {
  return Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
}

// The value of the last line of `name` (exact letter case), or none.
std::optional<QString> FindValue(const QStringList& lines, const QString& name) {
  std::optional<QString> found;
  for (const QString& line : lines) {
    QString key;
    QString value;
    SplitLine(line, key, value);
    if (key == name) found = value;
  }
  return found;
}

// The lines with only the last of each key (letter case ignored), each at
// the place of its last occurrence; blank lines carry nothing and go.
QStringList LastLineOfEachKey(const QStringList& lines) {
  std::vector<std::optional<QString>> kept;
  QHash<QString, size_t> placeOfKey;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    QString key;
    QString value;
    SplitLine(line, key, value);
    const QString folded = key.toCaseFolded();
    if (const auto place = placeOfKey.constFind(folded); place != placeOfKey.cend())
      kept[*place].reset();
    placeOfKey.insert(folded, kept.size());
    kept.push_back(line);
  }
  QStringList result;
  for (const auto& line : kept) {
    if (line) result.append(*line);
  }
  return result;
}

QString RestoreLineBreaks(QString value) {
  return value.replace(Common::DelimiterTokens::kLineBreak, kCrLf);
}

}  // namespace

void clsConfigData::setKeyName(const QString& keyName) {
  if (keyName.isEmpty()) {
    keyName_ = kRootKey;
  } else if (!keyName.contains(kRootKey)) {
    keyName_ = kRootKey + QLatin1Char('\\') +
               (keyName.startsWith(QLatin1Char('\\')) ? keyName.mid(1) : keyName);
  } else {
    keyName_ = keyName;
  }
  const QString folder = Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Config");
  Common::CbasGeneral::CreateFolders(folder);
  filePath_ = folder + QLatin1Char('/') + Common::CbasGeneral::GetFileName(keyName_) +
              QStringLiteral(".dat");
  Compact();
}

QString clsConfigData::Value(const QString& category, const QString& item,
                             const QString& defaultValue) const {
  if (filePath_.isEmpty()) return QString();
  const QString name = category + QLatin1Char('_') + item;
  if (QFileInfo::exists(filePath_)) {
    for (int attempt = 1; attempt <= kTries; ++attempt) {
      try {
        Platform::FileLock lock(filePath_, Platform::FileLock::Mode::Shared);
        if (lock.CanProceed()) {
          if (const auto value = FindValue(LinesOf(filePath_), name))
            return RestoreLineBreaks(*value);
          break;
        }
      } catch (const std::exception&) {
        // Unreadable at this moment: tried again below.
      }
      if (attempt < kTries) WaitBeforeRetry();
    }
  }
  const QString machineValue = MachineValue(name.toUpper());
  return machineValue.isEmpty() ? defaultValue : machineValue;
}

bool clsConfigData::setValue(const QString& category, const QString& item, const QString& value,
                             const QString& defaultValue) {
  if (filePath_.isEmpty()) return false;
  QString text = value.isEmpty() ? defaultValue : value;
  // The line reader ends a line at a lone CR or LF as well, so those are
  // stored as line breaks too rather than cutting the value in two.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  for (const QString& segment : text.split(lineBreak))
    if (Common::DelimiterTokens::ContainsDelimiterToken(segment,
                                                        {Common::DelimiterTokens::kLineBreak}))
      return false;
  text.replace(lineBreak, Common::DelimiterTokens::kLineBreak);
  const QByteArray line = Utf16Line(category + QLatin1Char('_') + item + QLatin1Char('=') + text);
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    Platform::FileLock lock(filePath_, Platform::FileLock::Mode::Exclusive);
    if (lock.CanProceed() && AppendLine(filePath_, line)) return true;
    if (attempt < kTries) WaitBeforeRetry();
  }
  return false;
}

// Rewrites the file with only the last line of each setting. The new content
// replaces the file only once it is complete, and appenders wait for the
// lock meanwhile, so neither a failure midway nor a concurrent write loses a
// setting. A compaction that cannot get the lock is skipped: the file keeps
// its older duplicates until the next binding.
void clsConfigData::Compact() const {
  if (!QFileInfo::exists(filePath_)) return;
  try {
    Platform::FileLock lock(filePath_, Platform::FileLock::Mode::Exclusive);
    if (!lock.CanProceed()) return;
    QByteArray content = Utf16ByteOrderMark();
    for (const QString& line : LastLineOfEachKey(LinesOf(filePath_))) content += Utf16Line(line);
    // Unbuffered, so a write cut short (a full disk, a file size limit) fails
    // the commit instead of renaming a truncated file over the settings.
    QSaveFile file(filePath_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(content) == content.size()) {
      file.commit();
    }
  } catch (const std::exception&) {
    // Unreadable or unwritable: the file stays as it was.
  }
}

QString clsConfigData::MachineValue(const QString& name) const {
  const QString path = Platform::SpecialFolders::SystemSettingsFolder() +
                       QStringLiteral("/Config/") + QFileInfo(filePath_).fileName();
  try {
    const auto value = FindValue(LinesOf(path), name);
    return value ? RestoreLineBreaks(*value).left(kMachineValueLimit) : QString();
  } catch (const std::exception&) {
    return QString();
  }
}

}  // namespace OrvikClient2
