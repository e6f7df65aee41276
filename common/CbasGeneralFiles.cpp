#include "common/CbasGeneralFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

#include "common/CbasGeneralText.h"
#include "common/TextLineEnds.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"

namespace Common::CbasGeneral {

namespace {

const QChar kSeparator = QDir::separator();

bool IsSeparator(QChar c) {
  return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

qsizetype LastSeparator(const QString& path) {
  return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

// Index of the last separator, or else of the last ":", or -1.
qsizetype FolderPartEnd(const QString& path) {
  const qsizetype separator = LastSeparator(path);
  return separator >= 0 ? separator : path.lastIndexOf(QLatin1Char(':'));
}

QString WithoutInvalidChars(QString name) {
  for (const QChar c : QStringLiteral(":/|><'\"")) name.remove(c);
  return name;
}

bool HasWildcard(const QString& path) {
  return path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'));
}

bool IsNetworkPath(const QString& path) {
  for (qsizetype i = 1; i < path.size(); ++i)
    if (IsSeparator(path[i - 1]) && IsSeparator(path[i])) return true;
  return false;
}

Platform::KeyedCollection<QString> ListEntries(const QString& folder, QDir::Filters filter,
                                               bool fullPaths) {
  Platform::KeyedCollection<QString> entries;
  const QString folderPath = ToPlatformSeparators(folder);
  if (folderPath.isEmpty()) return entries;
  const QDir dir(folderPath);
  const QStringList names =
      dir.entryList(filter | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    if (name.contains(QLatin1Char('?'))) continue;
    entries.Add(fullPaths ? AddPathSeparator(folderPath) + name : name);
  }
  return entries;
}

// The 1-based numbers of the lines of the text that hold one of the
// positions (ascending), each once.
QList<int> LineNumbersOf(const QString& text, const QList<qsizetype>& positions) {
  QList<int> numbers;
  if (positions.isEmpty()) return numbers;
  const QChar* data = text.constData();
  qsizetype next = 0;
  int number = 0;
  ForEachTextLine(
      text.size(), [data](qsizetype i) { return data[i].unicode(); },
      [&](qsizetype, qsizetype end) {
        ++number;
        if (next >= positions.size() || positions.at(next) >= end) return;
        numbers << number;
        while (next < positions.size() && positions.at(next) < end) ++next;
      });
  return numbers;
}

// Replaces each surrogate of `text` that has no partner with a replacement
// character, adding its position to `damagedAt`: how many there were.
qsizetype ReplaceLoneSurrogates(QString& text, QList<qsizetype>* damagedAt) {
  // Most texts hold no surrogate at all: a walk without branches, which the
  // compiler turns into a vector loop, finds that for every line of a load.
  const char16_t* const units = reinterpret_cast<const char16_t*>(text.constData());
  unsigned holdsSurrogate = 0;
  for (qsizetype i = 0; i < text.size(); ++i) holdsSurrogate |= (units[i] & 0xF800) == 0xD800;
  if (holdsSurrogate == 0) return 0;
  qsizetype replaced = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text.at(i);
    if (!unit.isSurrogate()) continue;
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
      continue;
    }
    text[i] = QChar::ReplacementCharacter;
    if (damagedAt) *damagedAt << i;
    ++replaced;
  }
  return replaced;
}

// UTF-16 behind its mark, each damaged place one replacement character as
// Unicode's practice has it: a surrogate without its partner, and an odd
// last byte, but for one after a high surrogate, which it would have
// completed. As the lines' cutter does, a second mark right after the first
// is dropped.
QString DecodeUtf16(QByteArrayView body, bool bigEndian, QList<qsizetype>* damagedAt) {
  const qsizetype units = body.size() / 2;
  const bool oddByte = body.size() % 2 != 0;
  const auto unit = [&](qsizetype i) {
    return bigEndian ? qFromBigEndian<char16_t>(body.data() + 2 * i) : qFromLittleEndian<char16_t>(body.data() + 2 * i);
  };
  QString text;
  text.reserve(units + 1);
  const auto damaged = [&] {
    if (damagedAt) *damagedAt << text.size();
    text += QChar(QChar::ReplacementCharacter);
  };
  bool oddByteRead = false;
  for (qsizetype i = units > 0 && unit(0) == 0xFEFF ? 1 : 0; i < units; ++i) {
    const QChar c(unit(i));
    if (c.isHighSurrogate() && i + 1 < units && QChar(unit(i + 1)).isLowSurrogate()) {
      text += c;
      text += QChar(unit(++i));
    } else if (c.isSurrogate()) {
      damaged();
      oddByteRead = c.isHighSurrogate() && i + 1 == units && oddByte;
    } else {
      text += c;
    }
  }
  if (oddByte && !oddByteRead) damaged();
  return text;
}

// The lines of UTF-16LE bytes after their byte-order mark, each decoded on
// its own: a journal of many megabytes is not first decoded into one text of
// its own, a copy that cost as much as cutting it. As the decoder does, a
// second mark right after the first is dropped; bytes of an odd count (a
// broken file) give nullopt and are left to the decoder, which marks the
// last byte. The lines holding a surrogate without its partner are added to
// `damagedLines`.
std::optional<QStringList> CutUtf16LeLines(const QByteArray& bytes, QList<int>* damagedLines) {
  QByteArrayView body = QByteArrayView(bytes).sliced(2);
  if (body.size() % 2 != 0) return std::nullopt;
  if (body.startsWith("\xFF\xFE")) body = body.sliced(2);
  const char* units = body.data();
  const qsizetype size = body.size() / 2;
  QStringList lines;
  if (size == 0) return lines;
  const auto unitAt = [units](qsizetype i) { return qFromLittleEndian<char16_t>(units + 2 * i); };
  // The list is sized once, for a line at every LF and one more; counted in
  // 32 bits a block at a time, which the compiler makes a vector count.
  constexpr qsizetype kCountBlock = qsizetype(1) << 20;
  qsizetype lineFeeds = 0;
  for (qsizetype start = 0; start < size; start += kCountBlock) {
    quint32 inBlock = 0;
    for (qsizetype i = start; i < std::min(size, start + kCountBlock); ++i) inBlock += unitAt(i) == u'\n';
    lineFeeds += inBlock;
  }
  lines.reserve(lineFeeds + 1);
  ForEachTextLine(
      size, unitAt,
      [&](qsizetype start, qsizetype end) {
        QString line(end - start, Qt::Uninitialized);
        if (end > start) qFromLittleEndian<char16_t>(units + 2 * start, end - start, line.data());
        if (ReplaceLoneSurrogates(line, nullptr) > 0 && damagedLines) *damagedLines << lines.size() + 1;
        lines.append(std::move(line));
      });
  return lines;
}

std::optional<QStringList> ReadLines(const QString& path, bool removeAllQuotes, const QByteArray& codePage,
                                     const QByteArray& locale, QList<int>* damagedLines) {
  if (!FileExists(path)) return std::nullopt;
  QFile file(ToPlatformSeparators(path));
  if (!file.open(QIODevice::ReadOnly))
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw Platform::RuntimeError(Platform::ErrorCode::FileError, file.errorString());
  QStringList lines = TextFileLines(bytes, codePage, damagedLines, locale);
  if (removeAllQuotes)
    for (QString& line : lines) line.remove(QLatin1Char('"'));
  return lines;
}

}  // namespace

QString DecodeTextFile(const QByteArray& bytes, const QByteArray& codePage, QList<qsizetype>* damagedAt,
                       const QByteArray& locale) {
  if (damagedAt) *damagedAt = QList<qsizetype>();
  const QByteArrayView all(bytes);
  if (bytes.startsWith("\xFF\xFE")) return DecodeUtf16(all.sliced(2), false, damagedAt);
  if (bytes.startsWith("\xFE\xFF")) return DecodeUtf16(all.sliced(2), true, damagedAt);
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    // Marked UTF-8 is UTF-8 however damaged.
    Platform::CodePage::Utf8Reading reading = Platform::CodePage::ReadUtf8(all.sliced(3));
    if (damagedAt) *damagedAt = std::move(reading.damagedAt);
    return std::move(reading.text);
  }
  if (std::optional<QString> utf8 = Platform::CodePage::DecodeUtf8BeyondAscii(bytes, damagedAt, codePage, locale))
    return *std::move(utf8);
  return Platform::CodePage::Decode(bytes, codePage);
}

QStringList TextFileLines(const QByteArray& bytes, const QByteArray& codePage, QList<int>* damagedLines,
                          const QByteArray& locale) {
  if (damagedLines) *damagedLines = QList<int>();
  if (bytes.startsWith("\xFF\xFE"))
    if (std::optional<QStringList> lines = CutUtf16LeLines(bytes, damagedLines)) return *std::move(lines);
  QList<qsizetype> damagedAt;
  QString text = DecodeTextFile(bytes, codePage, &damagedAt, locale);
  if (damagedLines) *damagedLines = LineNumbersOf(text, damagedAt);
  return SplitTextLines(std::move(text));
}

QStringList SplitTextLines(QString text) {
  QStringList lines;
  if (text.isEmpty()) return lines;
  // One pass over the text: a journal file holds megabytes.
  const QChar* data = text.constData();
  lines.reserve(text.count(QLatin1Char('\n')) + 1);
  ForEachTextLine(
      text.size(), [data](qsizetype i) { return data[i].unicode(); },
      [&](qsizetype start, qsizetype end) { lines.append(text.mid(start, end - start)); });
  return lines;
}

QString ToPlatformSeparators(const QString& path) {
  QString result = path;
  for (QChar& c : result)
    if (IsSeparator(c)) c = kSeparator;
  return result;
}

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(ToPlatformSeparators(path));
  return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path) {
  QString trimmed = RemovePathSeparator(ToPlatformSeparators(path));
  if (trimmed.isEmpty()) {
    if (path.isEmpty()) return false;
    trimmed = kSeparator;  // the root
  }
  if (!HasWildcard(GetFileName(trimmed))) return QFileInfo::exists(trimmed);
  const QString folder = GetFolderPart(trimmed);
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  return !dir.entryList({GetFileName(trimmed)},
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
              .isEmpty();
}

QString AddPathSeparator(const QString& path) {
  if (!path.isEmpty() && IsSeparator(path.back())) return path;
  return path + kSeparator;
}

QString RemovePathSeparator(const QString& path) {
  if (!path.isEmpty() && IsSeparator(path.back())) return path.chopped(1);
  return path;
}

QString GetFileName(const QString& path) {
  return path.mid(FolderPartEnd(path) + 1);
}

QString GetFolderPart(const QString& path) {
  return path.left(FolderPartEnd(path) + 1);
}

QString GetExtension(const QString& path) {
  const QString unquoted = RemoveQuotes(path);
  if (!unquoted.isEmpty() && !HasWildcard(unquoted) &&
      QFileInfo(ToPlatformSeparators(unquoted)).isDir())
    return QString();
  for (qsizetype i = unquoted.size() - 1; i >= 0; --i) {
    const QChar c = unquoted[i];
    if (IsSeparator(c) || c == QLatin1Char(':')) return QString();
    if (c == QLatin1Char('.')) return LowerCaseAscii(unquoted.mid(i + 1));
  }
  return QString();
}

QString RemoveExtension(const QString& path) {
  const QString name = GetFileName(path);
  if (!name.contains(QLatin1Char('.'))) return path;
  return path.chopped(GetExtension(name).size() + 1);
}

QString CombinePath(const QString& relative, const QString& base) {
  const QString relativeFolder = ToPlatformSeparators(AddPathSeparator(relative));
  const QString baseFolder = ToPlatformSeparators(AddPathSeparator(base));
  if (relativeFolder.startsWith(kSeparator) || relativeFolder.contains(QLatin1Char(':')) ||
      IsNetworkPath(relativeFolder) || IsNetworkPath(baseFolder))
    return relativeFolder;

  const QStringList relativePieces = relativeFolder.split(kSeparator);
  const QStringList basePieces = baseFolder.split(kSeparator);
  qsizetype baseLevel = basePieces.size() - 2;  // the last folder piece
  QStringList tail;
  for (qsizetype i = 0; i + 1 < relativePieces.size(); ++i) {
    const QString& piece = relativePieces[i];
    if (piece == QLatin1String(".")) continue;
    if (piece == QLatin1String("..")) {
      if (!tail.isEmpty())
        tail.removeLast();
      else
        --baseLevel;
    } else {
      tail << piece;
    }
  }
  QString result;
  for (qsizetype i = 0; i <= baseLevel; ++i) result += basePieces[i] + kSeparator;
  for (const QString& piece : tail) result += piece + kSeparator;
  return result;
}

QString RemoveInvalidFileNameChars(const QString& path) {
  const qsizetype folderEnd = FolderPartEnd(path);
  const QString name = WithoutInvalidChars(path.mid(folderEnd + 1));
  if (folderEnd < 0) return name;
  return AddPathSeparator(path.left(folderEnd + 1)) + name;
}

QString RemoveInvalidNameChars(const QString& name) {
  return ToSinglePathComponent(WithoutInvalidChars(name));
}

QString ToSinglePathComponent(const QString& name) {
  QString result = name;
  for (QChar& c : result)
    if (IsSeparator(c) || c.category() == QChar::Other_Control) c = QLatin1Char('_');
  if (!result.isEmpty() && result.count(QLatin1Char('.')) == result.size())
    result.fill(QLatin1Char('_'));
  return result;
}

QString ToSafeFileName(const QString& text) {
  const QString halfWidthLower = ToHalfWidth(text, true, true, true, true, false, true);
  // The whole text is one name: a ":" or "\" in it marks no folder part to keep.
  return ToSinglePathComponent(
      RemoveSpaces(EscapeNonAnsiChars(WithoutInvalidChars(halfWidthLower))));
}

void CreateFolders(const QString& path) {
  const QString folder = ToPlatformSeparators(path);
  if (folder.isEmpty() || FolderExists(folder)) return;
  QDir().mkpath(folder);
}

Platform::KeyedCollection<QString> GetFileList(const QString& folder, bool recursive,
                                               bool fullPaths) {
  Platform::KeyedCollection<QString> files = ListEntries(folder, QDir::Files, fullPaths);
  if (!recursive) return files;
  const Platform::KeyedCollection<QString> subFolders = ListEntries(folder, QDir::Dirs, false);
  for (int i = 1; i <= subFolders.Count(); ++i) {
    const QString& name = subFolders.Item(i);
    const QString subFolder = AddPathSeparator(ToPlatformSeparators(folder)) + name;
    const Platform::KeyedCollection<QString> inner = GetFileList(subFolder, true, fullPaths);
    for (int j = 1; j <= inner.Count(); ++j)
      files.Add(fullPaths ? inner.Item(j) : name + kSeparator + inner.Item(j));
  }
  return files;
}

Platform::KeyedCollection<QString> GetSubFolderList(const QString& folder, bool fullPaths) {
  return ListEntries(folder, QDir::Dirs, fullPaths);
}

std::optional<QStringList> ReadTextLines(const QString& path, bool removeAllQuotes, QList<int>* damagedLines) {
  return ReadLines(path, removeAllQuotes, Platform::CodePage::SystemCodePage(), Platform::CodePage::SystemLocale(),
                   damagedLines);
}

std::optional<QStringList> ReadTextLinesLcid(const QString& path, bool removeAllQuotes, int lcid,
                                             QList<int>* damagedLines) {
  return ReadLines(path, removeAllQuotes, Platform::CodePage::CodePageForLcid(lcid),
                   Platform::CodePage::LocaleForLcid(lcid), damagedLines);
}

}  // namespace Common::CbasGeneral
