#include "platform/CodePage.h"

#include <QHash>
#include <QSysInfo>
#include <unicode/uniset.h>
#include <unicode/uspoof.h>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/CodePageTable.h"
#include "platform/IconvConverter.h"
#include "platform/LanguageLetters.h"
#include "platform/RuntimeError.h"
#include "platform/WritingSystem.h"
#include "platform/WindowsLocales.h"

namespace Platform::CodePage {

namespace {

std::mutex systemPageMutex;
QByteArray systemPage = QByteArrayLiteral("CP1252");
QByteArray systemLocale;

const char* HostUtf16() {
  return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

QByteArrayView Utf16Bytes(QStringView text) {
  return QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

[[noreturn]] void ThrowUnknown(const QByteArray& codePage) {
  throw RuntimeError(ErrorCode::InvalidArgument,
                     QStringLiteral("Unknown code page ") + QString::fromLatin1(codePage));
}

}  // namespace

QByteArray SystemCodePage() {
  std::lock_guard lock(systemPageMutex);
  return systemPage;
}

bool SetSystemCodePage(const QByteArray& codePage) {
  if (codePage.isEmpty() || !IconvConverter(codePage, HostUtf16()).IsOpen()) return false;
  std::lock_guard lock(systemPageMutex);
  systemPage = codePage;
  systemLocale.clear();
  return true;
}

QByteArray SystemLocale() {
  std::lock_guard lock(systemPageMutex);
  return systemLocale;
}

void SetSystemLocale(const QByteArray& locale) {
  std::lock_guard lock(systemPageMutex);
  systemLocale = locale;
}

namespace {

bool WritesAsciiAsItStands(IconvConverter& converter, const QByteArray& codePage) {
  thread_local QHash<QByteArray, bool> known;
  const auto found = known.constFind(codePage);
  if (found != known.constEnd()) return *found;
  QByteArray ascii;
  QString probe;
  for (int c = 1; c < 0x80; ++c) {
    ascii.append(static_cast<char>(c));
    probe.append(QChar(c));
  }
  const bool same = converter.Run(Utf16Bytes(probe), sizeof(char16_t), QByteArrayLiteral("?"), true) == ascii;
  known.insert(codePage, same);
  return same;
}

}  // namespace

QByteArray Encode(const QString& text, const QByteArray& codePage) {
  IconvConverter converter(codePage, HostUtf16());
  if (!converter.IsOpen()) ThrowUnknown(codePage);
  // Pages that write ASCII as it stands (the ANSI pages, not UTF-16) copy
  // ASCII runs themselves: iconv is slow on long texts such as web pages.
  if (!WritesAsciiAsItStands(converter, codePage))
    return converter.Run(Utf16Bytes(text), sizeof(char16_t), QByteArrayLiteral("?"), true);
  QByteArray bytes;
  bytes.reserve(text.size());
  const auto* data = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size) {
    const qsizetype start = i;
    if (data[i] < 0x80) {
      while (i < size && data[i] < 0x80) ++i;
      const qsizetype at = bytes.size();
      bytes.resize(at + (i - start));
      char* out = bytes.data() + at;
      for (qsizetype k = start; k < i; ++k) *out++ = static_cast<char>(data[k]);
      continue;
    }
    while (i < size && data[i] >= 0x80) ++i;
    bytes += converter.Run(Utf16Bytes(QStringView(data + start, i - start)), sizeof(char16_t), QByteArrayLiteral("?"),
                           true);
  }
  return bytes;
}

bool Holds(const QString& text, const QByteArray& codePage) {
  return EncodeHeld(text, codePage).has_value();
}

std::optional<QByteArray> EncodeHeld(const QString& text, const QByteArray& codePage) {
  // Character by character, each looked up once (web pages are long); ASCII
  // is held by every page.
  for (const QChar c : text)
    if (c.unicode() >= 0x80 && CharacterBytes(c, codePage) == 0) return std::nullopt;
  return Encode(text, codePage);
}

QByteArray EncodeWhole(const QString& text, const QByteArray& codePage) {
  if (std::optional<QByteArray> bytes = EncodeHeld(text, codePage)) return *std::move(bytes);
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString Decode(const QByteArray& bytes, const QByteArray& codePage) {
  if (const CodePageTable* table = CodePageTable::Of(codePage)) return table->Decode(bytes);
  IconvConverter converter(HostUtf16(), codePage);
  if (!converter.IsOpen()) ThrowUnknown(codePage);
  const char16_t replacement = 0xFFFD;
  const QByteArray utf16 =
      converter.Run(bytes, 1, QByteArray(reinterpret_cast<const char*>(&replacement), sizeof replacement), false);
  // Copied rather than cast: a pointer to bytes is never taken for one to wider values.
  QString text(utf16.size() / 2, Qt::Uninitialized);
  if (!text.isEmpty())
    std::memcpy(text.data(), utf16.constData(), static_cast<size_t>(text.size()) * sizeof(QChar));
  return text;
}

namespace {

// A letter that Unicode does not recommend for the names people write
// (double-grave vowels, digraphs, phonetic letters): two code-page letters
// that pair as UTF-8 often make one. The letters of the Western pages (the
// ordinal indicators, the micro sign) and the width forms are written all
// the same.
bool IsUnwrittenLetter(char32_t codePoint) {
  if (!QChar::isLetter(codePoint) || codePoint < 0x100 || (codePoint >= 0xFF00 && codePoint <= 0xFFEF))
    return false;
  static const icu::UnicodeSet* const recommended = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeSet* set = uspoof_getRecommendedUnicodeSet(&status);
    return U_SUCCESS(status) ? set : nullptr;
  }();
  return recommended && !recommended->contains(static_cast<UChar32>(codePoint));
}

}  // namespace

Utf8Reading ReadUtf8(QByteArrayView bytes) {
  Utf8Reading reading;
  reading.text.reserve(bytes.size());
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  const qsizetype size = bytes.size();
  // The run of bytes beyond ASCII the walk is in: whether it is damaged,
  // whether it is no one's writing, the writing system and the count of its
  // whole characters, and whether an ASCII letter touches it.
  bool inRun = false;
  bool runDamaged = false;
  bool runImplausible = false;
  QChar::Script runSystem = QChar::Script_Unknown;
  qsizetype runWhole = 0;
  qsizetype runWholeFourByte = 0;
  bool runTouchesLatin = false;
  const auto endRun = [&](bool beforeLatin) {
    if (!inRun) return;
    // Han and kana are written beside Latin letters; other scripts apart.
    if ((runTouchesLatin || beforeLatin) && runSystem != QChar::Script_Unknown &&
        runSystem != QChar::Script_Latin && runSystem != QChar::Script_Han)
      runImplausible = true;
    if (runImplausible) {
      reading.implausibleMultiByte += runWhole;
      reading.implausibleFourByte += runWholeFourByte;
    }
    ++(runDamaged || runImplausible ? reading.damagedRuns : reading.wholeRuns);
    inRun = false;
    runDamaged = false;
    runImplausible = false;
    runSystem = QChar::Script_Unknown;
    runWhole = 0;
    runWholeFourByte = 0;
  };
  const auto isAsciiLetter = [](uchar byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); };
  qsizetype i = 0;
  while (i < size) {
    const uchar lead = data[i];
    if (lead < 0x80) {
      endRun(isAsciiLetter(lead));
      reading.text += QChar(lead);
      ++i;
      continue;
    }
    if (!inRun) runTouchesLatin = i > 0 && isAsciiLetter(data[i - 1]);
    inRun = true;
    // The continuation bytes the lead asks for, and the range of the first
    // of them (which rules out overlong forms, surrogates and code points
    // beyond U+10FFFF).
    int following = 0;
    uchar firstLow = 0x80;
    uchar firstHigh = 0xBF;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      following = 1;
      codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      following = 2;
      codePoint = lead & 0x0F;
      if (lead == 0xE0) firstLow = 0xA0;
      if (lead == 0xED) firstHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      following = 3;
      codePoint = lead & 0x07;
      if (lead == 0xF0) firstLow = 0x90;
      if (lead == 0xF4) firstHigh = 0x8F;
    }
    // The bytes that still fit: a damaged place ends before the first that
    // does not, and that byte starts what follows.
    int fitting = 0;
    while (fitting < following && i + 1 + fitting < size) {
      const uchar next = data[i + 1 + fitting];
      const uchar low = fitting == 0 ? firstLow : 0x80;
      const uchar high = fitting == 0 ? firstHigh : 0xBF;
      if (next < low || next > high) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
      ++fitting;
    }
    if (following > 0 && fitting == following) {
      // Appended unit by unit: QString::fromUcs4 would drop U+FEFF.
      if (QChar::requiresSurrogates(codePoint)) {
        reading.text += QChar(QChar::highSurrogate(codePoint));
        reading.text += QChar(QChar::lowSurrogate(codePoint));
      } else {
        reading.text += QChar(static_cast<char16_t>(codePoint));
      }
      ++reading.wholeMultiByte;
      ++runWhole;
      if (following == 3) {
        ++reading.wholeFourByte;
        ++runWholeFourByte;
      }
      // Controls, format and private characters, letters no one writes
      // names with, and letters of two writing systems side by side, are no
      // one's name: the letters of a code page that pair as UTF-8 read that way.
      switch (QChar::category(codePoint)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned: runImplausible = true; break;
        default: runImplausible = runImplausible || IsUnwrittenLetter(codePoint); break;
      }
      const QChar::Script system = WritingSystemOf(codePoint);
      if (system != QChar::Script_Unknown) {
        if (runSystem != QChar::Script_Unknown && runSystem != system) runImplausible = true;
        runSystem = system;
      }
    } else {
      reading.damagedAt << reading.text.size();
      reading.text += QChar(QChar::ReplacementCharacter);
      runDamaged = true;
    }
    i += 1 + fitting;
  }
  endRun(false);
  return reading;
}

bool ReadsAsUtf8(const Utf8Reading& reading) {
  const qsizetype evidence = reading.wholeMultiByte - reading.implausibleMultiByte +
                             (kFourByteWeight - 1) * (reading.wholeFourByte - reading.implausibleFourByte);
  return 4 * reading.damagedAt.size() <= 5 * evidence &&
         reading.damagedRuns <= kDamagedRunsPerWholeRun * reading.wholeRuns;
}

std::optional<QString> DecodeUtf8BeyondAscii(const QByteArray& bytes, QList<qsizetype>* damagedAt,
                                             const QByteArray& codePage, const QByteArray& locale) {
  if (damagedAt) *damagedAt = QList<qsizetype>();
  const bool beyondAscii =
      std::any_of(bytes.begin(), bytes.end(), [](char b) { return (static_cast<uchar>(b) & 0x80) != 0; });
  if (!beyondAscii) return std::nullopt;
  Utf8Reading reading = ReadUtf8(bytes);
  const LanguageLetters* letters = codePage.isEmpty() ? nullptr : LanguageLetters::Of(locale);
  if (reading.damagedAt.isEmpty() && reading.damagedRuns == 0) {
    // Whole and plausible, but for a page's letters that the language
    // writes where UTF-8 would hold letters it does not.
    if (letters != nullptr && letters->Writes(Decode(bytes, codePage)) && !letters->Writes(reading.text))
      return std::nullopt;
  } else {
    const bool readsAsUtf8 = ReadsAsUtf8(reading);
    if (letters == nullptr) {
      if (!readsAsUtf8) return std::nullopt;
    } else {
      // Against the page's reading: an odd one loses to UTF-8 that reads as
      // UTF-8, one odder than the UTF-8 is damaged to any.
      const LanguageLetters::Oddness page = letters->Oddity(Decode(bytes, codePage));
      const qsizetype damaged = readsAsUtf8 ? 0 : reading.damagedRuns;
      if (page.weight < damaged || (page.weight == damaged && page.unwrittenRuns == 0)) return std::nullopt;
    }
  }
  if (damagedAt) *damagedAt = std::move(reading.damagedAt);
  return std::move(reading.text);
}

int CharacterBytes(QChar c, const QByteArray& codePage) {
  thread_local QByteArray cachedPage;
  thread_local QHash<char16_t, int> bytesOf;
  if (codePage != cachedPage) {
    bytesOf.clear();
    cachedPage = codePage;
  }
  const auto found = bytesOf.constFind(c.unicode());
  if (found != bytesOf.constEnd()) return *found;
  const QString text(c);
  const QByteArray bytes = Encode(text, codePage);
  const int count = Decode(bytes, codePage) == text ? static_cast<int>(bytes.size()) : 0;
  bytesOf.insert(c.unicode(), count);
  return count;
}

QByteArray CodePageForLcid(int lcid) {
  if (lcid == 0) return SystemCodePage();
  const WindowsLocales::Entry* locale = WindowsLocales::Find(lcid);
  if (locale == nullptr) return QByteArrayLiteral("CP1252");
  // A locale without an ANSI page of its own draws in the system's.
  return *locale->codePage != '\0' ? QByteArray(locale->codePage) : SystemCodePage();
}

QByteArray LocaleForLcid(int lcid) {
  if (lcid == 0) return SystemLocale();
  const WindowsLocales::Entry* locale = WindowsLocales::Find(lcid);
  if (locale == nullptr) return QByteArray();
  // Text in the system's page is not in the language of a locale without one.
  return *locale->codePage != '\0' ? QByteArray(locale->locale) : SystemLocale();
}

}  // namespace Platform::CodePage
