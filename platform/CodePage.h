#pragma once

#include <QByteArray>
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
bool SetSystemCodePage(const QByteArray& codePage);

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
// The bytes read in the code page; a byte sequence the page does not define
// becomes U+FFFD. An unknown code page raises Platform::RuntimeError(InvalidArgument).
QString Decode(const QByteArray& bytes, const QByteArray& codePage);

// The text of bytes that are UTF-8 but for a few damaged bytes and hold at
// least one character beyond ASCII; nullopt for any other bytes. Each damaged
// sequence (a byte that begins no UTF-8 character, or a character cut short)
// becomes one U+FFFD, and its position in the text is added to `damagedAt`
// when given. Bytes pass while their whole multi-byte characters outnumber
// the damaged sequences kWholePerDamaged to 1: text in an ANSI or a
// double-byte code page never comes near that (its bytes above 127 seldom
// form UTF-8 sequences), so a file without a byte-order mark that passes is
// read as UTF-8, and a damaged byte or two of an editor or a mail leave the
// rest of the file readable.
std::optional<QString> DecodeUtf8BeyondAscii(const QByteArray& bytes, QList<qsizetype>* damagedAt = nullptr);
constexpr qsizetype kWholePerDamaged = 8;

// The bytes of one character in the code page; 0 when the page does not hold
// it (a lone surrogate never is). Looked up once per character and page.
int CharacterBytes(QChar c, const QByteArray& codePage);

// The ANSI code page of a Windows locale id (WindowsLocales); 0, and a
// locale written in Unicode alone, give the system code page, an id the
// list lacks "CP1252".
QByteArray CodePageForLcid(int lcid);

}  // namespace Platform::CodePage
