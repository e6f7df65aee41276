#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The platform's code-page conversions (iconv), standing in for the system's
// ANSI code page and its locale services. Code pages are iconv names such as
// "CP1252" or "CP932" (Japanese uses CP932, never plain Shift_JIS, whose
// mappings differ for several symbols).
namespace Platform::CodePage {

// The process-wide system code page; "CP1252" until set.
QByteArray SystemCodePage();
// Returns false, keeping the current page, when iconv does not know the page.
// A page set leaves no language known until SetSystemLocale names one.
bool SetSystemCodePage(const QByteArray& codePage);
// The process-wide locale whose language the texts in the system code page
// are written in (an ICU name such as "et_EE"); empty, no language known,
// until set after the page.
QByteArray SystemLocale();
void SetSystemLocale(const QByteArray& locale);

// The text in the code page; a character the page cannot hold becomes "?".
// An unknown code page raises Platform::RuntimeError(InvalidArgument).
QByteArray Encode(const QString& text, const QByteArray& codePage);
// True when the code page holds every character of the text: written in it
// and read back, the text is the same.
bool Holds(const QString& text, const QByteArray& codePage);
// The text in the code page when the page holds all of it; nullopt otherwise.
std::optional<QByteArray> EncodeHeld(const QString& text, const QByteArray& codePage);
// The text in the code page when the page holds all of it; otherwise in
// UTF-8 behind its byte-order mark (EF BB BF), which the readers of text
// files detect, so that no character of a name is ever written as "?".
QByteArray EncodeWhole(const QString& text, const QByteArray& codePage);
// The bytes read in the code page as Python's codecs read them: each byte
// sequence on its own (a mark that follows a letter stays a character of its
// own), one U+FFFD for each byte that starts no character of the page. An
// unknown code page raises Platform::RuntimeError(InvalidArgument).
QString Decode(const QByteArray& bytes, const QByteArray& codePage);

// Bytes read as UTF-8, each damaged place (a byte that begins no UTF-8
// character, or the longest start of one cut short) as one U+FFFD, the
// replacement the Unicode standard recommends; every other character stands
// as it was written, U+FEFF included.
struct Utf8Reading {
  QString text;
  // The positions in the text of the U+FFFD that stand for damaged places.
  QList<qsizetype> damagedAt;
  // The characters of two or more bytes read whole, and those of four.
  qsizetype wholeMultiByte = 0;
  qsizetype wholeFourByte = 0;
  // The runs of bytes beyond ASCII (bytes between two ASCII ones) read
  // whole and plausible, and those that hold a damaged place or are no
  // one's writing: a control, format or private character, a letter outside
  // the set Unicode recommends for identifiers (but for the letters of the
  // Western pages and the width forms), letters of two writing systems (Han
  // and kana counting as one), or letters of a script other than Latin, Han
  // and kana touching an ASCII letter.
  qsizetype wholeRuns = 0;
  qsizetype damagedRuns = 0;
  // The whole characters of two or more bytes, and of four, in runs that
  // are no one's writing: no evidence of UTF-8.
  qsizetype implausibleMultiByte = 0;
  qsizetype implausibleFourByte = 0;
};
Utf8Reading ReadUtf8(QByteArrayView bytes);

// True when bytes without a byte-order mark read this way are taken as
// UTF-8 rather than in a code page: while the damaged places are at most
// one and a quarter times the whole multi-byte characters in plausible runs (a four-byte one,
// an emoji, counting kFourByteWeight: its lead and three continuation bytes
// hardly ever stand in a code page's text), and the damaged runs of bytes
// beyond ASCII at most kDamagedRunsPerWholeRun times the whole ones.
// Measured on name lists of 3 to 300 runners: text in an ANSI page, read as
// UTF-8, keeps few whole characters, and text in a double-byte page (CP932),
// whose pairs often read as whole characters, hardly a whole run; UTF-8 with
// one to three damaged places keeps both, but for a few lists of a few
// runners.
bool ReadsAsUtf8(const Utf8Reading& reading);
constexpr qsizetype kFourByteWeight = 5;
constexpr qsizetype kDamagedRunsPerWholeRun = 3;

// The text of bytes that hold at least one character beyond ASCII and that
// read as UTF-8 rather than in `codePage`; nullopt for any other bytes.
// Whole UTF-8 whose every run is plausible (ReadUtf8) does, but where a
// `locale` whose letters ICU holds (the event's language, "et_EE") writes
// the page's reading and not the UTF-8 one (LanguageLetters::Writes). A
// page's letters that happen to make valid UTF-8 most often make runs that
// are no one's writing, and those bytes are judged as damaged ones are: by
// ReadsAsUtf8, and for such a `locale` against the page's reading, which
// wins when it is no odder for the language (LanguageLetters::Oddity) than
// the UTF-8 is damaged (its damaged and implausible runs, none when
// ReadsAsUtf8 takes it), and at a tie when it holds nothing that no one
// writes. A small list whose one letter beyond ASCII is cut short reads in
// the page as a letter the language does not write, and stays UTF-8. The
// positions of the damaged places go to `damagedAt` when given.
std::optional<QString> DecodeUtf8BeyondAscii(const QByteArray& bytes, QList<qsizetype>* damagedAt = nullptr,
                                             const QByteArray& codePage = QByteArray(),
                                             const QByteArray& locale = QByteArray());

// The bytes of one character in the code page; 0 when the page does not hold
// it (a lone surrogate never is). Looked up once per character and page.
int CharacterBytes(QChar c, const QByteArray& codePage);

// The ANSI code page of a Windows locale id (WindowsLocales); 0, and a
// locale written in Unicode alone, give the system code page, an id the
// list lacks "CP1252".
QByteArray CodePageForLcid(int lcid);
// The platform's locale of a Windows locale id, the language of the texts
// in CodePageForLcid; 0, and a locale written in Unicode alone, give the
// system locale, an id the list lacks none.
QByteArray LocaleForLcid(int lcid);

}  // namespace Platform::CodePage
