#pragma once

#include <QString>
#include <QVariant>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/OrvikFieldTypes.h"

namespace OrvikClient2 {

// The vocabulary of column headers of every table file and imported list.
// Headers are accepted in English and Japanese, under several synonyms, in
// either letter case, full- or half-width, with or without spaces, so that
// lists typed or exported by other programs load without editing.
//
// Each field-type getter rewrites `expression` in place: to the header's
// lookup text, or for numbered columns (card 2, member 3, intermediate 4) to
// the text after the matched prefix, which the reader takes as the column's
// number. Instances hold no state: every instance answers alike.
class clsFieldParser {
 public:
  OrvikIntermediateDataFieldType IntermediateDataFieldType(QString& expression) const;
  OrvikCourseDataFieldType CourseDataFieldType(QString& expression) const;
  OrvikClassDataFieldType ClassDataFieldType(QString& expression) const;
  OrvikRunnerListDataFieldType RunnerListDataFieldType(QString& expression) const;
  OrvikRelayClassDataFieldType RelayClassDataFieldType(QString& expression) const;
  OrvikRelayTeamDataFieldType RelayTeamDataFieldType(QString& expression) const;
  OrvikTeamClassDataFieldType TeamClassDataFieldType(QString& expression) const;
  OrvikTeamDataFieldType TeamDataFieldType(QString& expression) const;
  OrvikMultiDayClassDataFieldType MultiDayClassDataFieldType(QString& expression) const;
  OrvikMultiDayEntryDataFieldType MultiDayEntryDataFieldType(QString& expression) const;

  // The round-type word compared exactly as given, without normalisation.
  OrvikRoundType RoundType(const QString& expression) const;
  // "NONE", "OFF", "DOWN", "UP"; empty for any other value.
  QString RoundTypeToString(int value) const;

  // Standard headers, Japanese when the program language is Japanese. None
  // and values outside the enumeration give the empty text.
  QString CourseDataStandardFieldName(int fieldType, const QVariant& optionData = QVariant()) const;
  QString ClassDataStandardFieldName(int fieldType, const QVariant& optionData = QVariant()) const;
  // Numbered columns (cards, ids, members, categories) come without their
  // number; the writer appends it.
  QString RunnerListDataStandardFieldName(int fieldType,
                                          const QVariant& optionData = QVariant()) const;
  QString MultiDayClassDataStandardFieldName(int fieldType,
                                             const QVariant& optionData = QVariant()) const;
  QString MultiDayEntryDataStandardFieldName(int fieldType, const QString& eventId,
                                             const QVariant& optionData = QVariant()) const;
};

}  // namespace OrvikClient2
