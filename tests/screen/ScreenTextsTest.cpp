/*
 * Checks the texts that screen settings and screen pages are written as and read back from,
 * together with the mode names and the program-mode argument they rest on. The settings tests go
 * through clsScreenStatus in its token form and its comma form; the page tests go through
 * clsScreenContents and its line items. Round trips write a filled object, read the text into a
 * fresh one and compare the text that one writes. Tables of malformed texts then fix how each
 * reader gives way: settings fall back field by field, while a page is dropped as a whole.
 */
#include <gtest/gtest.h>

#include "screen/basScreen.h"
#include "screen/basScreenConst.h"
#include "screen/clsScreenContents.h"
#include "screen/clsScreenStatus.h"

namespace OrvikScreen2 {
namespace {

// Parts the fields of a settings text. Two in a row stand for an empty field, which still counts
// for the position of those after it.
const QString S = QStringLiteral("/ov2smpd/");
// Parts the class ids inside the one field that holds them.
const QString C = QStringLiteral("/ov2csd/");

TEST(ScreenProgramMode, TheLastLowerCasePrefixWins) {
  // The prefix is matched by case but its value is raised to upper case: "/pgmd:control" gives
  // "CONTROL", while "/PGMD:control" gives nothing. Values are not checked against known modes, as
  // "ANYTHING" shows.
  const struct {
    QStringList arguments;
    const char* mode;
  } cases[] = {
      {{"/pgmd:control"}, "CONTROL"},
      {{"-pgmd:Control"}, "CONTROL"},
      {{"/PGMD:control"}, ""},
      {{"/pgmd:control", "/pgmd:screen"}, "SCREEN"},
      {{}, ""},
      {{"/a:host", "/n"}, ""},
      {{"/pgmd:anything", "", "/x"}, "ANYTHING"},
      // A value is never read as a mode: only an argument of its own is one.
      {{"/pgmd:screen", "/a:/events/Day 1 /pgmd:control"}, "SCREEN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(basScreen::GetProgramMode(c.arguments), QLatin1String(c.mode))
        << c.arguments.join(u'|').toStdString();
}

TEST(ScreenModeNames, NamesAndNumbersBothWays) {
  EXPECT_EQ(basScreenConst::ScreenModeFromName(QStringLiteral("REMOTE")), 99);
  EXPECT_EQ(basScreenConst::ScreenModeName(99), QStringLiteral("REMOTE"));
  // Names match only in their exact case. Anything else, the empty name included, falls back to 2,
  // the number START_LIST also has.
  for (const char* other : {"remote", "Clock", ""})
    EXPECT_EQ(basScreenConst::ScreenModeFromName(QLatin1String(other)), 2) << other;
  // The other direction has no fallback: a number without a name gives an empty string.
  EXPECT_EQ(basScreenConst::ScreenModeName(7), QString());
}

TEST(ScreenSettingsText, RoundTripAndMalformedTexts) {
  clsScreenStatus status;
  status.ScreenMode = 5;
  status.ControlAddress = QStringLiteral("hq.0.screen1");
  status.SelectedClassIdList = QStringList{QStringLiteral("CLASS_A"), QStringLiteral("CLASS_B")};
  status.ContentsInterval = 12;
  status.ContentsLineSize = 9;
  status.HtmlFileName = QStringLiteral("news.html");
  status.LimitOnePageByClass = true;
  const QString text = status.Encode();
  // The order of the fields is part of the format: mode, address, classes, intermediate points,
  // interval, line size, file name, limit. The doubled token after CLASS_B is the list of
  // intermediate points, which was never set.
  EXPECT_EQ(text, "HTML" + S + "hq.0.screen1" + S + "CLASS_A" + C + "CLASS_B" + S + S + "12" + S +
                      "9" + S + "news.html" + S + "true");
  clsScreenStatus back;
  back.Decode(text);
  EXPECT_EQ(back.Encode(), text);
  // An empty field is read as "no list", not as a list without entries, so the optional has to
  // stay unset.
  EXPECT_FALSE(back.SelectedInterPointIdList.has_value());

  const struct {
    QString text;
    // -1 means that the text had too few fields for its mode to be taken, even where it starts
    // with a valid name.
    int mode;
    std::optional<QStringList> classes;
    float interval;
    // Numbers that cannot be read become 0 and do not stop the rest: interval "x" gives 0, and so
    // does line size 99999999999, which passes the range of an int. Of "2.5" and "3.5" the line
    // sizes are 2 and 4.
    int lineSize;
    QString html;
    bool limit;
  } cases[] = {
      {QStringLiteral("RESULT_LIST"), -1, std::nullopt, 0, 0, QString(), false},
      {QString(), -1, std::nullopt, 0, 0, QString(), false},
      // Seven fields: no limit; "TRUE" is no "true".
      {"CLOCK" + S + S + S + S + "5" + S + "6" + S + "a.htm", 0, std::nullopt, 5, 6, "a.htm", false},
      {"CLOCK" + S + S + S + S + "5" + S + "6" + S + S + "TRUE", 0, std::nullopt, 5, 6, "", false},
      // Empty pieces stay; halves of the line size go to the even number.
      {"HTML" + S + S + "A" + C + C + "B" + S + S + "2.5" + S + "2.5" + S +
           "C:\\pages\\results.html" + S + "true",
       5, QStringList{"A", "", "B"}, 2.5F, 2, "results.html", true},
      // Only the file-name part: dots alone survive, the node refuses them.
      {"HTML" + S + S + S + S + "x" + S + "3.5" + S + "../..", 5, std::nullopt, 0, 4, "..", false},
      {"HTML" + S + S + S + S + "1" + S + "99999999999" + S + ":/<>|\"'", 5, std::nullopt, 1, 0, "", false},
      // A name holding a token is cut at it.
      {"START_LIST" + S + "x" + C + "y" + S + "A" + S + S + S + S + "a" + S + "b.html", 2,
       QStringList{"A"}, 0, 0, "a", false},
  };
  for (const auto& c : cases) {
    // A new status for each case, so that a field the text does not reach shows its initial value
    // and not one left by the case before.
    clsScreenStatus decoded;
    decoded.Decode(c.text);
    EXPECT_EQ(decoded.ScreenMode, c.mode) << c.text.toStdString();
    // Compares the optionals themselves: an unset list differs from an empty one.
    EXPECT_EQ(decoded.SelectedClassIdList, c.classes) << c.text.toStdString();
    EXPECT_FLOAT_EQ(decoded.ContentsInterval, c.interval) << c.text.toStdString();
    EXPECT_EQ(decoded.ContentsLineSize, c.lineSize) << c.text.toStdString();
    EXPECT_EQ(decoded.HtmlFileName, c.html) << c.text.toStdString();
    EXPECT_EQ(decoded.LimitOnePageByClass, c.limit) << c.text.toStdString();
  }
}

TEST(ScreenSettingsText, CommaFormOfScreensAndControllers) {
  // In this form the class token stands before each id, not between two of them.
  EXPECT_EQ(clsScreenStatus::EncodeCommaForm(1, "hq", QStringList{"A", "B"}), "RESULT_LIST,hq," + C + "A" + C + "B");
  EXPECT_EQ(clsScreenStatus::EncodeCommaForm(0, "", std::nullopt), QStringLiteral("CLOCK,,"));
  const auto screen = clsScreenStatus::DecodeCommaForm("REMOTE,hq," + C + "A", true);
  EXPECT_EQ(screen.ScreenMode, 99);
  EXPECT_EQ(screen.ControlAddress, QStringLiteral("hq"));
  // The leading token therefore leaves an empty first entry when the list is split: one class
  // written, two entries read.
  EXPECT_EQ(screen.SelectedClassIdList, (QStringList{"", "A"}));
  EXPECT_FALSE(clsScreenStatus::DecodeCommaForm("CLOCK,,", true).SelectedClassIdList.has_value());
  // The flag decides what an empty class field means: unset with true, an empty list with false.
  EXPECT_EQ(clsScreenStatus::DecodeCommaForm("CLOCK,,", false).SelectedClassIdList, QStringList());
  EXPECT_FALSE(clsScreenStatus::DecodeCommaForm("CLOCK,x", true).SelectedClassIdList.has_value());
  // Without a comma even a valid mode name is not taken, and the mode stays at -1.
  const auto shortForm = clsScreenStatus::DecodeCommaForm("RESULT_LIST", true);
  EXPECT_EQ(shortForm.ScreenMode, -1);
  EXPECT_TRUE(shortForm.ControlAddress.isEmpty());
  EXPECT_FALSE(shortForm.SelectedClassIdList.has_value());
}

// Fills a line with distinct values in its text, number and boolean fields. RunnerName1 is the
// name with "1" added, which tells the two apart when fields move.
clsScreenResultItem ResultLine(const QString& name, const QString& topDiff) {
  clsScreenResultItem item;
  item.RunnerObjectId = "RUNNER_1";
  item.RunnerName = name;
  item.RunnerName1 = name + "1";
  item.ClubName2 = "Club";
  item.RankToString = "1";
  item.ResultToString = "45:12";
  item.TopDiff = topDiff;
  item.ForeColor = clsScreenResultItem::kYellow;
  item.StrongFlag = true;
  return item;
}

TEST(ScreenPageText, EveryKindWrittenAndReadBack) {
  std::vector<clsScreenContents> pages(6);
  pages[0].InitByResultList("CLASS_A", 2, 3, 12);
  pages[0].ResultItems = {ResultLine("Ann", "+1'23\""), ResultLine("Bo", "")};
  pages[1].InitByStartList("CLASS_B", 1, 1, 12);
  pages[1].StartItems.resize(1);
  pages[1].StartItems[0].RunnerName = "Cy";
  pages[1].StartItems[0].StartTimeToString = "10:02";
  pages[2].InitByRealTimeIndivIntermediate("CLASS_A", "POINT_1", 6);
  pages[2].ResultItems = {ResultLine("Di", "-0'01\"")};
  // This page is set field by field, so its kind has to be given by hand as well.
  pages[3].ContentsType = sctRealTimeRelay;
  pages[3].ClassObjectId = "RELAY_CLASS_M";
  pages[3].FinishedMemberCount = 2;
  pages[3].LatestIntermediatePointIndex = 1;
  pages[3].LineSize = 8;
  pages[3].RelayItems.resize(1);
  pages[3].RelayItems[0].TeamName = "Team";
  pages[3].RelayItems[0].ResultToString = "+5:00";
  pages[4].InitByApproaching(12);
  pages[4].ApproachItems.resize(1);
  pages[4].ApproachItems[0].RunnerTeamName = "Ed";
  pages[4].ApproachItems[0].RunnerTeamNumber = "(007)";
  pages[5].InitByClock();
  for (const clsScreenContents& page : pages) {
    const QString text = page.SerializedExpression();
    clsScreenContents back;
    back.setSerializedExpression(text);
    EXPECT_EQ(back.ContentsType, page.ContentsType) << text.toStdString();
    // Comparing the rewritten text covers the fields the format carries without naming them one by
    // one.
    EXPECT_EQ(back.SerializedExpression(), text);
  }
  // A clock page has nothing but its kind, so its text is the bare number without a token.
  EXPECT_EQ(pages[5].SerializedExpression(), QStringLiteral("8"));
  // Shows the head of a result page: kind 1, the class, an empty field, then 2, 3 and 12 in the
  // order they were given to InitByResultList. The lines follow after the last token.
  EXPECT_TRUE(pages[0].SerializedExpression().startsWith("1/ov2scd/CLASS_A/ov2scd//ov2scd/2/ov2scd/3/ov2scd/12/ov2scd/"));
}

TEST(ScreenPageText, MalformedTextsGiveNoPage) {
  clsScreenContents html;
  html.InitByHtmlFile("/x/a.html");
  clsScreenContents startInRealTime;
  startInRealTime.ContentsType = sctStartListInRealTime;
  // These two kinds have no text form and write an empty string, which the first case below reads
  // as no page.
  EXPECT_EQ(html.SerializedExpression(), QString());
  EXPECT_EQ(startInRealTime.SerializedExpression(), QString());
  // A line of 15 fields, without the TopDiff that ResultLine sets. It is still accepted, and the
  // tests below vary it.
  const QString line15 = QStringList{"R", "", "", "Ann", "", "", "", "", "", "", "1", "2:00", "", "255", "false"}.join("/ov2sid/");
  const struct {
    QString text;
    // A single bad part costs the whole page: a missing head field, a number too large for an int,
    // a line with too few fields, or a flag that is neither "true" nor "false". The settings
    // reader would have put 0 in place of such a number.
    qint32 kind;
  } cases[] = {
      {QString(), sctNone},
      {QStringLiteral("8"), sctClock},
      {QStringLiteral("5"), sctNone},
      {QStringLiteral("1/ov2scd/A"), sctNone},
      {QStringLiteral("1/ov2scd/A/ov2scd//ov2scd/1/ov2scd/1/ov2scd/99999999999"), sctNone},
      {"1/ov2scd/A/ov2scd//ov2scd/1/ov2scd/1/ov2scd/12/ov2scd/" + line15, sctResultList},
      {QStringLiteral("1/ov2scd/A/ov2scd//ov2scd/1/ov2scd/1/ov2scd/12/ov2scd/R/ov2sid/few"), sctNone},
      {"1/ov2scd/A/ov2scd//ov2scd/1/ov2scd/1/ov2scd/12/ov2scd/" + QString(line15).replace("false", "maybe"), sctNone},
      {QStringLiteral("7/ov2scd/12/ov2scd/Ed/ov2sid/M21"), sctNone},
  };
  for (const auto& c : cases) {
    clsScreenContents page;
    page.setSerializedExpression(c.text);
    EXPECT_EQ(page.ContentsType, c.kind) << c.text.toStdString();
  }
  clsScreenContents older;
  older.setSerializedExpression("1/ov2scd/A/ov2scd//ov2scd/1/ov2scd/1/ov2scd/12/ov2scd/" + line15);
  // Has to stop the test on failure, since the lines below index the first item.
  ASSERT_EQ(older.ResultItems.size(), 1U);
  EXPECT_EQ(older.ResultItems[0].RunnerName, QStringLiteral("Ann"));
  EXPECT_EQ(older.ResultItems[0].ForeColor, 255);
  // The absent field leaves TopDiff empty instead of making the line invalid.
  EXPECT_TRUE(older.ResultItems[0].TopDiff.isEmpty());
  // A name holding the line token moves the fields after it.
  clsScreenResultItem moved = ResultLine("A/ov2sid/B", "");
  clsScreenResultItem read;
  read.setSerializedExpression(moved.SerializedExpression());
  // RunnerName1 is written as "A/ov2sid/B1" and comes before RunnerName2. Split at the token it
  // fills both: "A" goes to the first, "B1" to the second, and what follows shifts by one.
  EXPECT_EQ(read.RunnerName1, QStringLiteral("A"));
  EXPECT_EQ(read.RunnerName2, QStringLiteral("B1"));
}

}  // namespace
}  // namespace OrvikScreen2
