/*
 * Turns iconv's answers into lookup tables, so that decoding needs no converter. Of hands out one
 * table per page name; on the first request Build tries each single byte and, behind a byte that
 * is only a start, each second byte. Correct then writes the rows of kCorrections over iconv's
 * results. Decode reads just the finished table, which nothing changes afterwards, so the lock in
 * Of does not have to cover it.
 */
#include "platform/CodePageTable.h"

#include <QChar>
#include <QtEndian>
#include <map>
#include <mutex>
#include <optional>

#include "platform/IconvConverter.h"

namespace Platform {

namespace {

// Where iconv's tables differ from Python's codecs: the bytes CP932 keeps
// for Windows (0x80, 0xA0, 0xFD to 0xFF), CP936's 0x80, and CP950's 0x80
// and its Eten extensions, which iconv gives as private characters. Each
// row gives a run of byte sequences (one byte, or a first and a second byte
// as one number) and the character of its first, those after it following in
// order; 0 for sequences that are no character.
struct Correction {
  const char* page;
  quint16 first;
  quint16 last;
  char32_t character;
};
// A run of characters is split where its second bytes jump: 0xC740 to 0xC77E give U+30A8 to
// U+30E6, and the next row goes on at 0xC7A1 with U+30E7.
constexpr Correction kCorrections[] = {
    {"CP932", 0x80, 0x80, 0x0080},     {"CP932", 0xA0, 0xA0, 0xF8F0},     {"CP932", 0xFD, 0xFF, 0xF8F1},
    {"CP936", 0x80, 0x80, 0},          {"CP950", 0x80, 0x80, 0},          {"CP950", 0xC6A1, 0xC6A1, 0x30FE},
    {"CP950", 0xC6A2, 0xC6A3, 0x309D}, {"CP950", 0xC6A4, 0xC6A4, 0x3005}, {"CP950", 0xC6A5, 0xC6F7, 0x3041},
    {"CP950", 0xC6F8, 0xC6FE, 0x30A1}, {"CP950", 0xC740, 0xC77E, 0x30A8}, {"CP950", 0xC7A1, 0xC7B0, 0x30E7},
    {"CP950", 0xC7B1, 0xC7B2, 0x0414}, {"CP950", 0xC7B3, 0xC7B3, 0x0401}, {"CP950", 0xC7B4, 0xC7BA, 0x0416},
    {"CP950", 0xC7BB, 0xC7CD, 0x0423}, {"CP950", 0xC7CE, 0xC7CE, 0x0451}, {"CP950", 0xC7CF, 0xC7E8, 0x0436},
    {"CP950", 0xC7E9, 0xC7F2, 0x2460}, {"CP950", 0xC7F3, 0xC7FC, 0x2474}, {"CP950", 0xC7FD, 0xC7FE, 0},
    {"CP950", 0xC840, 0xC87E, 0},      {"CP950", 0xC8A1, 0xC8FE, 0},
};

}  // namespace

// The lock also covers the build, so threads that ask together build once. A nullptr is kept too,
// so a refused page is not tried again. Entries are never removed, so the returned pointer stays
// good after the lock is released. The key is the name as spelled: "cp932" and "CP932" get an
// entry each.
const CodePageTable* CodePageTable::Of(const QByteArray& codePage) {
  static std::mutex mutex;
  static std::map<QByteArray, std::unique_ptr<CodePageTable>> tables;
  std::lock_guard lock(mutex);
  auto found = tables.find(codePage);
  if (found == tables.end()) found = tables.emplace(codePage, Build(codePage)).first;
  return found->second.get();
}

std::unique_ptr<CodePageTable> CodePageTable::Build(const QByteArray& codePage) {
  IconvConverter converter("UTF-32LE", codePage);
  if (!converter.IsOpen()) return nullptr;
  auto table = std::unique_ptr<CodePageTable>(new CodePageTable);
  QByteArray output;
  // One character, or none for a page whose sequences give more or nothing.
  const auto character = [&output]() -> std::optional<char32_t> {
    if (output.size() != 4) return std::nullopt;
    return qFromLittleEndian<char32_t>(output.constData());
  };
  for (int first = 0; first < 256; ++first) {
    const char lead = static_cast<char>(first);
    table->single_[first] = kNone;
    switch (converter.ConvertAlone(QByteArrayView(&lead, 1), &output)) {
      case IconvConverter::Outcome::Whole:
        if (!character()) return nullptr;
        table->single_[first] = *character();
        continue;
      case IconvConverter::Outcome::NotConverted: continue;
      // Leaves only the switch, so a byte that needs a second one goes on to the pairs below; the
      // other cases move on to the next byte.
      case IconvConverter::Outcome::CutShort: break;
    }
    auto trails = std::make_unique<Characters>();
    trails->fill(kNone);
    for (int second = 0; second < 256; ++second) {
      const char pair[2] = {lead, static_cast<char>(second)};
      switch (converter.ConvertAlone(QByteArrayView(pair, 2), &output)) {
        case IconvConverter::Outcome::Whole:
          if (!character()) return nullptr;
          (*trails)[second] = *character();
          break;
        case IconvConverter::Outcome::NotConverted: break;
        // A pair that still wants more bytes means characters of three or more, which these tables
        // cannot hold.
        case IconvConverter::Outcome::CutShort: return nullptr;
      }
    }
    table->pairs_[first] = std::move(trails);
  }
  table->Correct(codePage);
  return table;
}

void CodePageTable::Correct(const QByteArray& codePage) {
  for (const Correction& correction : kCorrections) {
    if (codePage.compare(correction.page, Qt::CaseInsensitive) != 0) continue;
    for (char32_t sequence = correction.first; sequence <= correction.last; ++sequence) {
      const char32_t character = correction.character == 0 ? kNone : correction.character + (sequence - correction.first);
      if (sequence < 0x100) {
        single_[sequence] = character;
        // Without its pairs, a byte corrected to kNone, such as CP936's 0x80, decodes as U+FFFD
        // whatever follows it.
        pairs_[sequence].reset();
        continue;
      }
      // The high byte picks the row and the low byte the place in it: 0xC6A1 is place 0xA1 of row
      // 0xC6.
      std::unique_ptr<Characters>& trails = pairs_[sequence >> 8];
      if (!trails) {
        trails = std::make_unique<Characters>();
        trails->fill(kNone);
      }
      (*trails)[sequence & 0xFF] = character;
    }
  }
}

QString CodePageTable::Decode(QByteArrayView bytes) const {
  QString text;
  text.reserve(bytes.size());
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  const qsizetype size = bytes.size();
  const auto append = [&text](char32_t character) {
    if (QChar::requiresSurrogates(character)) {
      text += QChar(QChar::highSurrogate(character));
      text += QChar(QChar::lowSurrogate(character));
    } else {
      text += QChar(static_cast<char16_t>(character));
    }
  };
  qsizetype i = 0;
  while (i < size) {
    const uchar first = data[i];
    if (single_[first] != kNone) {
      append(single_[first]);
      ++i;
      continue;
    }
    const Characters* trails = pairs_[first].get();
    if (trails && i + 1 < size && (*trails)[data[i + 1]] != kNone) {
      append((*trails)[data[i + 1]]);
      i += 2;
      continue;
    }
    // Only the first byte is given up: in CP932, 0x81 0x20 reads as U+FFFD and a space. A lead
    // byte at the very end lands here too.
    text += QChar(QChar::ReplacementCharacter);
    ++i;
  }
  return text;
}

}  // namespace Platform
