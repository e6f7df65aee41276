#include "common/CbasGeneralText.h"

#include <cstdlib>

#include "common/CodePoints.h"
#include "platform/CodePage.h"
#include "platform/EastAsianWidth.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"

namespace Common::CbasGeneral {

namespace {

// Kana, ideographs, Hangul syllables and full-width forms.
bool IsEastAsian(QChar c) {
  return c.unicode() >= 0x2E80;
}

constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kFullWidthYen = 0xFFE5;

bool InRange(char16_t c, char16_t first, char16_t last) {
  return c >= first && c <= last;
}

// The ASCII symbols that have a full-width form at code + FEE0; the backslash
// has none there (FF3C stays as it is) and maps to the full-width yen sign.
bool IsAsciiSymbol(char16_t c) {
  return InRange(c, 0x21, 0x2F) || InRange(c, 0x3A, 0x40) || c == 0x5B || InRange(c, 0x5D, 0x60) ||
         InRange(c, 0x7B, 0x7E);
}

char16_t HalfWidthChar(char16_t c, bool letters, bool digits, bool space, bool symbols,
                       bool toUpper, bool toLower) {
  if (InRange(c, 0xFF21, 0xFF3A) && letters) return c - kFullWidthOffset + (toLower ? 0x20 : 0);
  if (InRange(c, 0xFF41, 0xFF5A) && letters) return c - kFullWidthOffset - (toUpper ? 0x20 : 0);
  if (InRange(c, u'A', u'Z') && toLower) return c + 0x20;
  if (InRange(c, u'a', u'z') && toUpper) return c - 0x20;
  if (InRange(c, 0xFF10, 0xFF19) && digits) return c - kFullWidthOffset;
  if (c == kIdeographicSpace && space) return u' ';
  if (c > kFullWidthOffset && IsAsciiSymbol(c - kFullWidthOffset) && symbols)
    return c - kFullWidthOffset;
  if (c == kFullWidthYen && symbols) return u'\\';
  return c;
}

char16_t FullWidthChar(char16_t c, bool letters, bool digits, bool space, bool symbols,
                       bool toUpper) {
  if (InRange(c, u'A', u'Z') && letters) return c + kFullWidthOffset;
  if (InRange(c, u'a', u'z') && letters) return c + kFullWidthOffset - (toUpper ? 0x20 : 0);
  if (InRange(c, u'0', u'9') && digits) return c + kFullWidthOffset;
  if (c == u' ' && space) return kIdeographicSpace;
  if (IsAsciiSymbol(c) && symbols) return c + kFullWidthOffset;
  if (c == u'\\' && symbols) return kFullWidthYen;
  return c;
}

// A character's columns are its bytes in the system code page, as a list in
// fixed columns counts them ("Š" one in CP1252, a kanji two in CP932); a
// character the page does not hold (a text read as UTF-8 or UTF-16, every
// character beyond 16 bits) takes two when it is East Asian wide and one
// otherwise. The page is looked up once for a whole text.
class ColumnWidths {
 public:
  ColumnWidths() : page_(Platform::CodePage::SystemCodePage()) {
    const QByteArray upper = page_.toUpper();
    // A Unicode page counts bytes of its own (two for "é" in UTF-8).
    countsBytes_ = !upper.startsWith("UTF") && upper != "CP65001";
  }

  int Of(char32_t c) const {
    if (c < 0x80) return 1;
    const int bytes = countsBytes_ && c <= 0xFFFF ? Platform::CodePage::CharacterBytes(QChar(c), page_) : 0;
    if (bytes == 1 || bytes == 2) return bytes;
    return Platform::EastAsianWidth::IsWide(c) ? 2 : 1;
  }

 private:
  QByteArray page_;
  bool countsBytes_ = true;
};

}  // namespace

QString ToHalfWidth(const QString& text, bool letters, bool digits, bool space, bool symbols,
                    bool toUpper, bool toLower) {
  QString result = text;
  for (QChar& c : result)
    c = QChar(HalfWidthChar(c.unicode(), letters, digits, space, symbols, toUpper, toLower));
  return result;
}

QString ToFullWidth(const QString& text, bool letters, bool digits, bool space, bool symbols,
                    bool toUpper) {
  QString result = text;
  for (QChar& c : result)
    c = QChar(FullWidthChar(c.unicode(), letters, digits, space, symbols, toUpper));
  return result;
}

QString UpperCaseAscii(const QString& text) {
  return ToHalfWidth(text, false, false, false, false, true, false);
}

QString LowerCaseAscii(const QString& text) {
  return ToHalfWidth(text, false, false, false, false, false, true);
}

QVariant AnsiByteLength(const QString& text) {
  // ASCII is one byte in every system code page; skip the conversion for it.
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) return QVariant(static_cast<int>(text.size()));
  const QByteArray bytes = Platform::CodePage::Encode(text, Platform::CodePage::SystemCodePage());
  return QVariant(static_cast<int>(bytes.size()));
}

QString MidByWidth(const QString& text, int firstColumn, int columns) {
  const qint64 first = static_cast<qint64>(firstColumn) - 1;
  const qint64 end = first + columns;
  const auto inside = [&](qint64 column) { return column >= first && column < end; };
  const ColumnWidths widths;
  QString result;
  qint64 column = 0;
  // By characters, never by UTF-16 units: a character beyond 16 bits is
  // copied whole or not at all.
  CodePoints::ForEach(text, [&](const CodePoints::CodePointAt& c) {
    const int columnsOfC = widths.Of(c.value);
    const auto whole = [&] { result += QStringView(text).sliced(c.at, c.units); };
    if (columnsOfC == 1) {
      if (inside(column)) whole();
    } else if (inside(column)) {
      if (inside(column + 1))
        whole();
      else
        result += u' ';
    } else if (column < first && inside(column + 1)) {
      result += u' ';
    }
    column += columnsOfC;
  });
  return result;
}

int DisplayWidth(const QString& text) {
  const ColumnWidths widths;
  int width = 0;
  CodePoints::ForEach(text, [&](const CodePoints::CodePointAt& c) { width += widths.Of(c.value); });
  return width;
}

QString FitToWidth(const QString& text, int width, bool alignRight, bool trimFirst) {
  const QString fitted = trimFirst ? Platform::TrimSpaces(text) : text;
  const int length = DisplayWidth(fitted);
  if (length > width) return MidByWidth(fitted, 1, width);
  const QString padding(width - length, u' ');
  return alignRight ? padding + fitted : fitted + padding;
}

QString CutLeft(const QString& text, int count, const QString& prefix) {
  count = std::max(count, 0);
  if (prefix.isEmpty()) return text.size() < count ? QString() : text.mid(count);
  return text.size() >= count && text.left(count) == prefix ? text.mid(count) : text;
}

QString CutRight(const QString& text, int count, const QString& suffix) {
  count = std::max(count, 0);
  if (suffix.isEmpty()) return text.size() < count ? QString() : text.left(text.size() - count);
  return text.size() >= count && text.right(count) == suffix ? text.left(text.size() - count)
                                                             : text;
}

QString TrimNull(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

QString CompactName(const QString& text) {
  const auto isSpace = [](QChar c) { return c == u' ' || c.unicode() == kIdeographicSpace; };
  QString result;
  result.reserve(text.size());
  bool spacePending = false;
  for (QChar c : text) {
    if (c == u'\0') continue;
    if (isSpace(c)) {
      spacePending = !result.isEmpty();
      continue;
    }
    if (spacePending && !(IsEastAsian(result.back()) && IsEastAsian(c))) result += u' ';
    spacePending = false;
    result += c;
  }
  return result;
}

QString RemoveSpaces(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text)
    if (c != u' ' && c.unicode() != kIdeographicSpace && c != u'\0') result += c;
  return result;
}

int CountOccurrences(const QString& text, const QString& find) {
  if (find.isEmpty()) return 0;
  int count = 0;
  for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + find.size()))
    ++count;
  return count;
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement) {
  if (find.isEmpty()) return text;
  QString result;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, from)) {
    result += QStringView(text).mid(from, at - from);
    result += replacement;
    from = at + find.size();
  }
  result += QStringView(text).mid(from);
  return result;
}

QString GetSplitItem(const QString& text, int index, const QString& delimiter) {
  if (text.isEmpty() || delimiter.isEmpty() || index < 1) return QString();
  const QStringList fields = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
  return index > fields.size() ? QString() : fields[index - 1];
}

void SplitAtFirst(const QString& text, const QString& delimiter, QString& head, QString& rest,
                  bool trimBoth) {
  const qsizetype at = delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
  if (at < 0) {
    head = trimBoth ? Platform::TrimSpaces(text) : text;
    rest.clear();
    return;
  }
  head = Platform::TrimSpaces(text.left(at));
  rest = Platform::TrimSpaces(text.mid(at + delimiter.size()));
}

Platform::KeyedCollection<QVariant> SplitQuoted(const QString& text, QChar delimiter,
                                                bool trimFields) {
  Platform::KeyedCollection<QVariant> fields;
  if (text.isEmpty()) return fields;
  const auto append = [&](const QString& field) {
    fields.Add(trimFields ? Platform::TrimSpaces(field) : field);
  };
  bool quoted = false;
  QString field;
  for (QChar c : text) {
    if (c == u'"') {
      quoted = !quoted;
    } else if (c == delimiter && !quoted) {
      append(field);
      field.clear();
    } else {
      field += c;
    }
  }
  append(field);
  return fields;
}

QString AppendWithSeparator(const QString& list, const QString& item, const QString& separator) {
  return list.isEmpty() ? item : list + separator + item;
}

QString AddQuotes(const QString& text) {
  if (text.startsWith(u'"') && text.endsWith(u'"')) return text;
  return u'"' + text + u'"';
}

QString RemoveQuotes(const QString& text) {
  if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
    return text.mid(1, text.size() - 2);
  return text;
}

QString EscapeNonAnsiChars(const QString& text) {
  QString result;
  for (QChar c : text) {
    if (c.unicode() > 255)
      result += u'u' + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    else
      result += c;
  }
  return result;
}

QString ToOrdinalText(int number, const QString& separator) {
  // 11, 12 and 13 (and 111, 212 ...) are said "eleventh", "twelfth", "thirteenth".
  const qint64 magnitude = std::llabs(static_cast<qint64>(number));
  const qint64 lastTwo = magnitude % 100;
  QString suffix = QStringLiteral("th");
  if (lastTwo < 11 || lastTwo > 13) {
    switch (magnitude % 10) {
      case 1:
        suffix = QStringLiteral("st");
        break;
      case 2:
        suffix = QStringLiteral("nd");
        break;
      case 3:
        suffix = QStringLiteral("rd");
        break;
      default:
        break;
    }
  }
  return QString::number(number) + separator + suffix;
}

qint32 HexColorToLong(const QString& text) {
  if (text.size() != 6) return 0;
  const QString blueGreenRed = text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
  qint32 value = 0;
  for (QChar c : blueGreenRed) {
    const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value;
}

double VariantToNumber(const QVariant& value) {
  if (value.metaType() != QMetaType::fromType<QString>()) return 0.0;
  return Platform::NumberText::LeadingNumber(ToHalfWidth(value.toString()));
}

QVariant NullToDefault(const QVariant& value, const QVariant& defaultValue) {
  return value.isValid() && value.isNull() ? defaultValue : value;
}

void AddToCollection(Platform::KeyedCollection<QVariant>& collection, const QVariant& item) {
  collection.Add(item);
}

void AddToCollectionWithKey(Platform::KeyedCollection<QVariant>& collection, const QVariant& item,
                            const QString& key) {
  collection.Add(item, key);
}

void RemoveFromCollection(Platform::KeyedCollection<QVariant>& collection, const QString& key) {
  if (collection.HasKey(key)) collection.Remove(key);
}

void SetCollectionItem(Platform::KeyedCollection<QVariant>& collection, const QVariant& item,
                       const QString& key) {
  RemoveFromCollection(collection, key);
  try {
    collection.Add(item, key);
  } catch (const Platform::RuntimeError&) {
    // Failures are ignored: the collection keeps what it had.
  }
}

QVariant GetCollectionItem(const QString& key,
                           const Platform::KeyedCollection<QVariant>& collection,
                           const QVariant& defaultValue) {
  const QVariant* item = collection.Find(key);
  return item == nullptr ? defaultValue : *item;
}

bool CollectionContains(const QVariant& value,
                        const Platform::KeyedCollection<QVariant>& collection) {
  for (const QVariant& item : collection)
    if (item == value) return true;
  return false;
}

bool CollectionHasKey(const QString& key, const Platform::KeyedCollection<QVariant>& collection) {
  return collection.HasKey(key);
}

}  // namespace Common::CbasGeneral
