#pragma once

#include <QString>
#include <QVariant>

#include "client/score/OrvikScoreTypes.h"

namespace OrvikClient2 {

// The header vocabulary of the score tables, shared by the readers and the
// writers: the columns of the control point table ("Score.dat") and the
// score rule columns of the class table. Headers are accepted in English and
// Japanese, in either letter case, full- or half-width, with or without
// spaces. Instances hold no state.
class clsScoreFieldParser {
 public:
  // The column kind of a control point table header; `Expression` becomes
  // its normalised form (half-width, upper case, without blanks).
  OrvikScorePointDataFieldType ScorePointDataFieldType(QString& Expression) const;
  // The score rule of a class table header; normalised likewise, ":" removed too.
  OrvikScoreDataFieldType ClassDataScoreFieldType(QString& Expression) const;
  // The header names the writers use, Japanese when the program language is
  // Japanese; `OptionData` is the name of an other column.
  QString ScoreDataStandardFieldName(OrvikScoreDataFieldType FieldType,
                                     const QVariant& OptionData = QVariant()) const;
  QString ScorePointDataStandardFieldName(OrvikScorePointDataFieldType FieldType,
                                          const QVariant& OptionData = QVariant()) const;
};

}  // namespace OrvikClient2
