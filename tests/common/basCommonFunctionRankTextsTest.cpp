/*
 * Checks the texts made from a rank and the footnotes of the course check. Each test first calls
 * UseLanguage, which writes a settings file and a small resource file into a temporary
 * installation and points the program at it. The footnote texts there show all four placeholders,
 * so a result tells which value went into which one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/CodePage.h"
#include "support/TemporaryHome.h"

namespace bcf = Common::basCommonFunction;

namespace {

// An installation of the given language whose footnote texts show every placeholder.
class RankTextsTest : public ::testing::Test {
 protected:
  void UseLanguage(const QString& language) {
    WriteFile(QStringLiteral("Orvik2.ini"), "LANGUAGE=" + language.toLatin1() + "\r\n");
    WriteFile(QStringLiteral("resource-%1.txt").arg(language),
              "RES_META_FOOT_NO_PUNCH_MESSAGE\tno $1|$2|$3|$4\r\n"
              "RES_META_FOOT_MISS_PUNCH_MESSAGE\tmiss $1|$2|$3|$4\r\n"
              "RES_META_FOOT_NO_FINISH_MESSAGE\tno finish\r\n");
    // Both calls come after the files are written: the texts must be built anew from this folder,
    // not kept from another test.
    bcf::SetProgramFolder(install_.path());
    bcf::ResetResourceTexts();
  }
  void TearDown() override {
    bcf::ResetResourceTexts();
    bcf::SetProgramFolder(QString());
    // Loading the Japanese settings switches the code page of the whole process, so it is set back
    // for the tests that follow.
    Platform::CodePage::SetSystemCodePage("CP1252");
  }

  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(install_.path() + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  TemporaryHome home_;
  QTemporaryDir install_;
};

const QChar kPlaceMark(0x4F4D);

TEST_F(RankTextsTest, RanksAndMarksInEnglish) {
  UseLanguage(QStringLiteral("en"));
  const QString substitute(QChar(0x4EE3));
  const QString onTheDay(QChar(0x5F53));
  const QString outside(QChar(0x53C2));
  const struct {
    QString rank;
    QString text;
  } cases[] = {
      {QStringLiteral("1"), QStringLiteral("1st")},
      {QStringLiteral("3"), QStringLiteral("3rd")},
      {QStringLiteral("12"), QStringLiteral("12th")},
      {QStringLiteral("22"), QStringLiteral("22nd")},
      {QString(), QString()},
      {substitute, substitute + QChar(0x8D70)},
      {onTheDay, onTheDay + QChar(0x65E5)},
      {outside, outside + QChar(0x8003)},
      {substitute + substitute, substitute + substitute},
      {QStringLiteral("DNF"), QStringLiteral("DNF")},
  };
  // A single mark character gains its second one, while the doubled mark and "DNF" come back
  // unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(bcf::FormatRankText(c.rank), c.text) << c.rank.toStdString();
}

TEST_F(RankTextsTest, RanksInJapaneseTakeThePlaceMark) {
  UseLanguage(QStringLiteral("ja"));
  EXPECT_EQ(bcf::FormatRankText(QStringLiteral("3")), QStringLiteral("3") + kPlaceMark);
  EXPECT_EQ(bcf::FormatRankText(QString()), QString());
}

TEST_F(RankTextsTest, CourseCheckFootnotes) {
  UseLanguage(QStringLiteral("en"));
  // 13 becomes "13th", not "13rd". $3 has no value in this message and stays as written.
  EXPECT_EQ(bcf::GetNoPunchMessage(13, QStringLiteral("101/102")),
            QStringLiteral("no 13th|101/102|$3|13"));
  // The "$4" handed in as a value is not expanded again, although $4 itself becomes 2.
  EXPECT_EQ(bcf::GetMissPunchMessage(2, QStringLiteral("$4"), 145),
            QStringLiteral("miss 2nd|$4|145|2"));
  EXPECT_EQ(bcf::GetNoFinishMessage(), QStringLiteral("no finish"));
}

}  // namespace
