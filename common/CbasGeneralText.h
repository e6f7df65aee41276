#pragma once

#include <QString>
#include <QVariant>

#include "platform/KeyedCollection.h"

// The text procedures every deliverable shares. Positions are 1-based and
// count UTF-16 code units. They report failure by an empty text, false, an
// empty collection or the caller's default, and never log or show anything.
namespace Common::CbasGeneral {

// Typed full-width letters, digits, spaces and symbols to plain ASCII. The
// defaults are the system's standard call, applied to typed numbers, times and
// codes before they are parsed: everything converted, case kept. With both
// case flags on, capitals become small letters and small letters capitals.
QString ToHalfWidth(const QString& text, bool letters = true, bool digits = true, bool space = true,
                    bool symbols = true, bool toUpper = false, bool toLower = false);
// ASCII letters, digits, space and symbols to their full-width forms.
QString ToFullWidth(const QString& text, bool letters = true, bool digits = true, bool space = true,
                    bool symbols = true, bool toUpper = false);
QString UpperCaseAscii(const QString& text);
QString LowerCaseAscii(const QString& text);

// Bytes of the text in the system ANSI code page (a variant holding an int).
QVariant AnsiByteLength(const QString& text);
// Display columns: a character takes its bytes in the system code page, as
// a list in fixed columns counts them; one the page does not hold takes two
// when it is East Asian wide (kana, ideographs, Hangul, full-width forms, the
// ideographs beyond 16 bits), one otherwise. Characters are counted as code
// points: a surrogate pair is one character.
int DisplayWidth(const QString& text);
// The characters in columns firstColumn .. firstColumn + columns - 1; a
// two-column character cut by either end becomes one space, and no
// character beyond 16 bits is ever cut in two.
QString MidByWidth(const QString& text, int firstColumn, int columns);
// The text cut to width columns, or padded with spaces behind it (in front when alignRight).
QString FitToWidth(const QString& text, int width, bool alignRight = false, bool trimFirst = false);

// Without the first count characters; with a prefix only when they equal it.
QString CutLeft(const QString& text, int count, const QString& prefix = QString());
// Without the last count characters; with a suffix only when they equal it.
QString CutRight(const QString& text, int count, const QString& suffix = QString());
// The text cut before its first NUL.
QString TrimNull(const QString& text);
// Without spaces, ideographic spaces or NULs.
QString RemoveSpaces(const QString& text);
// A name made short for a narrow field: its spaces and ideographic spaces
// between two East Asian characters (U+2E80 and above: kana, ideographs,
// full-width forms) go, as in a Japanese name ("高橋 舞" is "高橋舞"); a space
// beside any other letter or digit stays ("Jonas Berg", "SK Praha",
// "Řehoř Šťastný"), runs of spaces become one, the ends are trimmed.
QString CompactName(const QString& text);
// Non-overlapping occurrences scanning from the left; 0 for an empty find.
int CountOccurrences(const QString& text, const QString& find);
// Every non-overlapping occurrence, scanning from the left, replaced; an
// empty search text changes nothing. Letter case counts.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement);
// The index-th (1-based) field, untrimmed; empty when there is none.
QString GetSplitItem(const QString& text, int index, const QString& delimiter);
// Head and rest around the first delimiter, both trimmed; without a delimiter
// head is the text and rest empty, trimmed only when trimBoth.
void SplitAtFirst(const QString& text, const QString& delimiter, QString& head, QString& rest,
                  bool trimBoth);
// The fields split at every delimiter outside double quotes; the quotes are dropped.
Platform::KeyedCollection<QVariant> SplitQuoted(const QString& text, QChar delimiter,
                                                bool trimFields);
QString AppendWithSeparator(const QString& list, const QString& item, const QString& separator);
QString AddQuotes(const QString& text);
QString RemoveQuotes(const QString& text);
// Characters above 255 as "u" and four lower-case hexadecimal digits.
QString EscapeNonAnsiChars(const QString& text);
// 1st, 2nd, 3rd, 4th ... with 11th, 12th, 13th (and 111th ...) as spoken.
QString ToOrdinalText(int number, const QString& separator = QString());
// An RRGGBB text as a colour value with red in the lowest byte; 0 when not six characters.
qint32 HexColorToLong(const QString& text);
// The number value of a text's half-width form; 0 for any value that is not a text.
double VariantToNumber(const QVariant& value);
// Default when the value is Null: a valid variant holding no value (a typed
// null or nullptr). An Empty variant (invalid QVariant) is not Null.
QVariant NullToDefault(const QVariant& value, const QVariant& defaultValue);

// Keyed-collection helpers. Object references are Common::ObjectRef variants.
void AddToCollection(Platform::KeyedCollection<QVariant>& collection, const QVariant& item);
// A key already present raises Platform::RuntimeError(DuplicateKey).
void AddToCollectionWithKey(Platform::KeyedCollection<QVariant>& collection, const QVariant& item,
                            const QString& key);
void RemoveFromCollection(Platform::KeyedCollection<QVariant>& collection, const QString& key);
// Replaces any item of the key; the item moves to the end.
void SetCollectionItem(Platform::KeyedCollection<QVariant>& collection, const QVariant& item,
                       const QString& key);
QVariant GetCollectionItem(const QString& key,
                           const Platform::KeyedCollection<QVariant>& collection,
                           const QVariant& defaultValue = QVariant());
bool CollectionContains(const QVariant& value,
                        const Platform::KeyedCollection<QVariant>& collection);
bool CollectionHasKey(const QString& key, const Platform::KeyedCollection<QVariant>& collection);

}  // namespace Common::CbasGeneral
