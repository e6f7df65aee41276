/*
 * Checks how column headers of the score and class tables are turned into field types, in English
 * and Japanese, and that the standard names the parser hands out are read back as the same types.
 * The lookups normalise the text they are given, so the tests pass a fresh, changeable string each
 * time. The read-back test also switches the program's language through a settings file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "client/score/clsScoreFieldParser.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {
namespace {

TEST(ScoreFieldParserTest, ControlPointHeaders) {
  // Case, character width and spaces make no difference. "Code of station" counts as a unit
  // although it contains "code", and a header that matches nothing, such as "M21" or "Codes", is
  // taken as a class column.
  const std::pair<const char*, OrvikScorePointDataFieldType> cases[] = {
      {"", ftspNone},
      {" ", ftspNone},
      {"Code", ftspControlCode},
      {"ｃｏｄｅ ｏｎ ｍａｐ", ftspControlCode},
      {"地図上の表記", ftspControlCode},
      {"Control number", ftspControlCode},
      {"Ctrl", ftspControlCode},
      {"番号", ftspControlCode},
      {"unit", ftspUnitCode},
      {"Unit/Station Number", ftspUnitCode},
      {"Code of station", ftspUnitCode},
      {"Station 1", ftspUnitCode},
      {"ユニット", ftspUnitCode},
      {"M21", ftspClassPoint},
      {"Codes", ftspClassPoint},
  };
  const clsScoreFieldParser parser;
  for (const auto& [header, type] : cases) {
    QString text = QString::fromUtf8(header);
    EXPECT_EQ(parser.ScorePointDataFieldType(text), type) << header;
  }
  QString text = QStringLiteral(" code on\u3000map ");
  parser.ScorePointDataFieldType(text);
  EXPECT_EQ(text, QStringLiteral("CODEONMAP")) << "the caller gets the normalised text";
}

TEST(ScoreFieldParserTest, ClassRuleHeaders) {
  // "Extended" in front turns a deduction header into the one for the extended time, and a
  // trailing colon does no harm. Unlike in the score table, an unknown header such as "Course"
  // becomes ftsrOther.
  const std::pair<const char*, OrvikScoreDataFieldType> cases[] = {
      {"", ftsrNone},
      {"Competition Time", ftsrStandardTime},
      {"標準時間", ftsrStandardTime},
      {"Extended time:", ftsrExtendedTime},
      {"最大時間", ftsrMaximumTime},
      {"ＤＥＤＵＣＴＩＯＮ ＲＡＴＥ", ftsrStandardDeductionRate},
      {"減点量", ftsrStandardDeductionPoint},
      {"Extended Deduction Rate", ftsrExtendedDeductionRate},
      {"延長減点値", ftsrExtendedDeductionPoint},
      {"Member visit time limit", ftsrMemberVisitTimeLimit},
      {"Course", ftsrOther},
  };
  const clsScoreFieldParser parser;
  for (const auto& [header, type] : cases) {
    QString text = QString::fromUtf8(header);
    EXPECT_EQ(parser.ClassDataScoreFieldType(text), type) << header;
  }
}

// Every name the writers use reads back as its own field type, in both languages.
TEST(ScoreFieldParserTest, StandardNamesReadBack) {
  QTemporaryDir install;
  const clsScoreFieldParser parser;
  for (const char* language : {"en", "ja"}) {
    // Truncate drops the previous language, and the file is closed before the folder is set so
    // that its text is on disk when the settings are read.
    QFile ini(install.filePath(QStringLiteral("Orvik2.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QByteArray("LANGUAGE=") + language + "\r\n");
    ini.close();
    Common::basCommonFunction::SetProgramFolder(install.path());
    SCOPED_TRACE(language);
    // Walks the enum by number, so the field types from first to last must stay contiguous; a type
    // added between them is tested too.
    for (int type = ftsrStandardTime; type <= ftsrMemberVisitTimeLimit; ++type) {
      QString name = parser.ScoreDataStandardFieldName(static_cast<OrvikScoreDataFieldType>(type));
      EXPECT_FALSE(name.isEmpty());
      EXPECT_EQ(parser.ClassDataScoreFieldType(name), type) << name.toStdString();
    }
    for (auto type : {ftspControlCode, ftspUnitCode}) {
      QString name = parser.ScorePointDataStandardFieldName(type);
      EXPECT_EQ(parser.ScorePointDataFieldType(name), type) << name.toStdString();
    }
  }
  // The language is still Japanese from the last pass, so this check depends on "ja" standing last
  // in the loop.
  EXPECT_EQ(parser.ScoreDataStandardFieldName(ftsrStandardTime), QStringLiteral("競技時間"));
  EXPECT_EQ(parser.ScoreDataStandardFieldName(ftsrOther, QStringLiteral("Memo")),
            QStringLiteral("Memo"));
  // A class column is headed by the class itself and has no standard name.
  EXPECT_EQ(parser.ScorePointDataStandardFieldName(ftspClassPoint), QString());
  // The setting is shared by the whole process, and the temporary folder is deleted when this test
  // ends, so later tests must not be left pointing at it.
  Common::basCommonFunction::SetProgramFolder(QString());
}

}  // namespace
}  // namespace OrvikClient2
