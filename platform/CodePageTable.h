#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>

namespace Platform {

// The characters of a code page whose characters are one or two bytes (the
// ANSI pages, the double-byte pages of East Asia), each byte sequence read
// on its own as the page's table gives it, as Python's codecs read them:
// iconv's converters of CP1258 and CP1255 compose a letter with a mark that
// follows, where the page writes both, and the converter of CP949 takes two
// bytes of which the first alone is no character. A byte that starts no
// character of the page is one U+FFFD, and what follows it reads on its own.
class CodePageTable {
 public:
  // The table of the page, built once from iconv; nullptr for a page of
  // longer characters or of states (UTF-8, GB18030, ISO-2022), and for one
  // iconv does not know.
  static const CodePageTable* Of(const QByteArray& codePage);

  QString Decode(QByteArrayView bytes) const;

 private:
  static constexpr char32_t kNone = 0xFFFFFFFF;
  using Characters = std::array<char32_t, 256>;

  static std::unique_ptr<CodePageTable> Build(const QByteArray& codePage);
  void Correct(const QByteArray& codePage);

  // The character of each byte alone, and of each pair by its first byte.
  Characters single_{};
  std::array<std::unique_ptr<Characters>, 256> pairs_;
};

}  // namespace Platform
