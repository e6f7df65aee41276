/*
 * Reads a name-database text file into persons, one line at a time and without state between
 * calls. ColumnTypes has to read the header line first; its list then goes to ReadPerson with each
 * later line, because fields are matched to columns by position alone. Both split their own line,
 * so a header with TABs may stand over lines with commas.
 */
#include "client/journal/OrienteerFile.h"

#include "client/base/clsFieldParser.h"
#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2::OrienteerFile {

namespace {

namespace General = Common::CbasGeneral;

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// The digits of the given base at the start of the text; nothing when there
// is none or the value passes 32 bits.
std::optional<qint32> LeadingDigits(QStringView text, int base) {
  // Held in 64 bits: the value is at most 0x7FFFFFFF before each step, so one more digit cannot
  // overflow it ahead of the check below.
  qint64 value = 0;
  qsizetype count = 0;
  for (const QChar c : text) {
    const int digit = DigitValue(c);
    // The first character that is no digit of the base ends the number: "18" in base 8 gives 1.
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
    if (value > 0x7FFFFFFF) return std::nullopt;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return static_cast<qint32>(value);
}

}  // namespace

QStringList SplitFields(const QString& line) {
  QString text = line;
  // Commas become TABs only in a line without a TAB; otherwise they stay part of their field.
  if (!text.contains(u'\t')) text.replace(u',', u'\t');
  QStringList fields = text.split(u'\t');
  for (QString& field : fields) field = field.trimmed();
  return fields;
}

QList<OrvikRunnerListDataFieldType> ColumnTypes(const QString& headerLine) {
  const clsFieldParser parser;
  QList<OrvikRunnerListDataFieldType> types;
  for (const QString& header : SplitFields(headerLine).mid(0, kMaxColumns)) {
    QString expression = header;
    types.append(parser.RunnerListDataFieldType(expression));
  }
  return types;
}

std::optional<OrienteerPerson> ReadPerson(const QString& line,
                                          const QList<OrvikRunnerListDataFieldType>& columns) {
  const QStringList fields = SplitFields(line);
  if (fields.join(QString()).trimmed().isEmpty()) return std::nullopt;
  OrienteerPerson person;
  for (qsizetype column = 0; column < columns.size(); ++column) {
    // A line shorter than the header gives empty fields, and these are assigned too. Fields past
    // the last column are ignored.
    const QString field = column < fields.size() ? fields[column] : QString();
    switch (columns[column]) {
      case ftrnRunnerName1:
        person.RunnerName1 = field;
        break;
      case ftrnRunnerName2:
        person.RunnerName2 = field;
        break;
      case ftrnClubName1:
        person.ClubName1 = ClubName1(field);
        break;
      case ftrnClubName2:
        person.ClubName2 = field;
        break;
      case ftrnSex:
        person.Sex = SexCode(field);
        break;
      case ftrnCardNumber:
        person.CardNumber = CardNumber(field);
        break;
      case ftrnPhoneNumber:
        person.PhoneNumber = field;
        break;
      case ftrnCompetitorId:
        person.CompetitorId = field;
        break;
      default:
        break;
    }
  }
  // The keys are made after the loop, when no later column can replace a name any more. Club1Key
  // comes from the name without its team digit.
  person.Runner1Key = NameSearchKey(person.RunnerName1);
  person.Runner2Key = NameSearchKey(person.RunnerName2);
  person.Club1Key = NameSearchKey(person.ClubName1);
  person.Club2Key = NameSearchKey(person.ClubName2);
  return person;
}

int SexCode(const QString& text) {
  if (text == u"M" || text == u"H" || text == u"\u7537") return 1;
  if (text == u"W" || text == u"F" || text == u"D" || text == u"\u5973") return 2;
  return 0;
}

qint32 CardNumber(const QString& text) {
  QString digits = text;
  // Blanks go first, so that "12 345" reads as 12345 and a prefix written "& H" is still
  // recognised.
  digits.removeIf(IsBlank);
  // "&H1F" gives 31. "&H80000000" passes 32 signed bits and gives 0, not a negative number.
  if (digits.startsWith(u"&H", Qt::CaseInsensitive))
    return LeadingDigits(QStringView(digits).mid(2), 16).value_or(0);
  if (digits.startsWith(u"&O", Qt::CaseInsensitive))
    return LeadingDigits(QStringView(digits).mid(2), 8).value_or(0);
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(digits)).value_or(0);
}

QString ClubName1(const QString& text) {
  if (text.isEmpty()) return text;
  // Folded to half width, so that one range test covers both forms of a digit. Only this copy is
  // folded; the name keeps its own characters.
  const QString last = General::ToHalfWidth(text.right(1), true, true, true, true, false, false);
  if (last.size() != 1 || last[0] < u'0' || last[0] > u'9') return text;
  // Just one digit goes: "Club 12" becomes "Club 1", and "Club 2" becomes "Club" once the space is
  // trimmed.
  return General::CutRight(text, 1).trimmed();
}

}  // namespace OrvikClient2::OrienteerFile
