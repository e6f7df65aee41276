/*
 * Checks the wording the system check gives for a row, worked out from its function, its level and
 * an info string. ReadIntermediateInfo() splits the info of the intermediate row into a list of
 * names and a set of flags; Text() turns function, level and info into a caption, or into no value
 * where the row does not use the level. Each test creates its InstalledTexts first and keeps it to
 * the end, since the expected captions are looked up in, or written to match, the texts in force.
 */
#include <gtest/gtest.h>

#include "common/basCommonFunctionResources.h"
#include "controls/setup/SystemCheckConditionText.h"
#include "support/InstalledTexts.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Function = OrvikClient2::OrvikCheckingFunction;
using Info = SystemCheckConditionText::IntermediateInfo;
using Level = OrvikClient2::OrvikSystemConditionLevel;

QString Listed(const char* key, const QString& list) {
  return GetResourceText(key) + QStringLiteral(" ( ") + list + QStringLiteral(" )");
}

// The intermediate-time row's info, item by item: clients and links of
// several computers, what each adds to the list and which flag it raises.
TEST(SystemCheckConditionText, IntermediateInfoListsClientsAndLinksAndRaisesTheirFlags) {
  InstalledTexts texts;
  const QString runners42 = QStringLiteral(" <42 runners>");
  // Makes sure first that the caption really gives "42 runners", because the table below spells
  // such texts out.
  ASSERT_EQ(Common::basCommonFunction::FormatResourceText(QStringLiteral("RES_CAPTION_RUNNERS"),
                                                          QStringLiteral("42")),
            QStringLiteral("42 runners"));
  // /ov2icd/ parts the entries and /ov2ec/ stands for a comma within a field; unknown and empty
  // entries are passed over. In the last case LOW lists pc1-srv <20%> and raises its flag, FAILED
  // raises a flag but leaves pc2 out of the list, 5 becomes pc3 <5 runners>, and SUSPENDED adds
  // pc4 with the third flag. Flags not written in a case are false.
  const struct {
    const char* info;
    Info read;
  } cases[] = {
      {"", {}},
      {"IC,pc1", {"pc1"}},
      {"IC,pc1,42", {QStringLiteral("pc1") + runners42}},
      {"IC,pc1,FAILED", {"", true}},
      {"IC,pc1,42,7", {"pc1"}},
      {"IC", {}},
      {"EL,GOOD,pc1,srv,85%", {"pc1-srv <85%>"}},
      {"EL,GOOD,pc1,srv,85%/ov2ec/ 3 units", {"pc1-srv <85%, 3 units>"}},
      {"EL,UNKNOWN,pc1", {"pc1"}},
      {"EL,LOW,pc1,srv,20%", {"pc1-srv <20%>", false, true}},
      {"EL,SUSPENDED,pc1,srv,85% (12:00:00)", {"pc1-srv <85% (12:00:00)>", false, false, true}},
      {"EL,STOPPED,pc1,srv,10% Stopped", {"pc1-srv <10% Stopped>", false, false, false, true}},
      {"EL,STOPPED,pc1,srv", {"pc1", false, false, false, true}},
      {"XX,pc9,1/ov2icd//ov2icd/IC,pc1", {"pc1"}},
      {"EL,LOW,pc1,srv,20%/ov2icd/IC,pc2,FAILED/ov2icd/IC,pc3,5/ov2icd/EL,SUSPENDED,pc4",
       {"pc1-srv <20%>, pc3 <5 runners>, pc4", true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.info);
    const Info read = SystemCheckConditionText::ReadIntermediateInfo(QString::fromUtf8(c.info));
    // The list is compared by itself first, so that a wrong text shows in the failure message; the
    // comparison of the whole then covers the flags.
    EXPECT_EQ(read.list, c.read.list);
    EXPECT_EQ(read, c.read);
  }
}

struct ConditionCase {
  Function function;
  Level level;
  const char* info;
  // Empty for a level the row does not use.
  QString text;
};

void ExpectConditionTexts(std::initializer_list<ConditionCase> cases) {
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.function) << " level "
                                      << static_cast<int>(c.level) << " info " << c.info);
    const std::optional<QString> text =
        SystemCheckConditionText::Text(c.function, c.level, QString::fromUtf8(c.info));
    // An empty expectation asks for no value at all, so a text that is present but empty fails as
    // well. In the other branch "(none)" takes the place of a missing value, which gives a
    // readable mismatch.
    if (c.text.isEmpty())
      EXPECT_FALSE(text.has_value()) << text.value_or(QString()).toStdString();
    else
      EXPECT_EQ(text.value_or(QStringLiteral("(none)")), c.text);
  }
}

// Red of a link or client wins in the order failed, suspended, stopped;
// yellow tells a low battery before a silent link.
TEST(SystemCheckConditionText, IntermediateRowTellsTheWorstReportOfItsLevel) {
  InstalledTexts texts;
  const Function row = Function::occfIntermediate;
  const QString notWork = GetResourceText("RES_CAPTION_FUNCTION_NOT_WORK");
  const QString failed = GetResourceText("RES_CAPTION_FUNCTION_CONNECTION_FAILED");
  // The level picks the caption, and the reports choose within it. With LOW for pc1 and SUSPENDED
  // for pc2, yellow tells of the low battery but lists both computers. A failed client gives its
  // caption without a list, and red with nothing but good links falls back to the text for a
  // function that does not work.
  ExpectConditionTexts({
      {row, Level::osclGreen, "IC,pc1,42",
       Listed("RES_CAPTION_FUNCTION_WORKING", "pc1 <42 runners>")},
      {row, Level::osclYellow, "EL,LOW,pc1/ov2icd/EL,SUSPENDED,pc2",
       Listed("RES_CAPTION_LOW_BATTERY", "pc1, pc2")},
      {row, Level::osclYellow, "EL,SUSPENDED,pc2", Listed("RES_LABEL_ONLINE_SUSPENDED", "pc2")},
      {row, Level::osclYellow, "EL,GOOD,pc2", Listed("RES_CAPTION_FUNCTION_WORKING", "pc2")},
      {row, Level::osclRed, "IC,pc1,FAILED/ov2icd/EL,STOPPED,pc2", failed},
      {row, Level::osclRed, "EL,STOPPED,pc1/ov2icd/EL,SUSPENDED,pc2",
       Listed("RES_LABEL_ONLINE_SUSPENDED", "pc1, pc2")},
      {row, Level::osclRed, "EL,STOPPED,pc1", Listed("RES_LABEL_ONLINE_STOPPED", "pc1")},
      {row, Level::osclRed, "", notWork},
      {row, Level::osclRed, "EL,GOOD,pc1", notWork},
      {row, Level::osclUnknown, "EL,GOOD,pc1", {}},
  });
}

// Rows 0 to 3 name the computers that work the function; row 7 has no info.
TEST(SystemCheckConditionText, RunningFunctionsAndSuspiciousDataUseTheirOwnLevels) {
  InstalledTexts texts;
  const QString notWork = GetResourceText("RES_CAPTION_FUNCTION_NOT_WORK");
  // Red drops the computer named in the info, so "hq" does not appear in the text. Yellow has a
  // text for suspicious data but none for the running functions, and red is the other way round.
  ExpectConditionTexts({
      {Function::occfCardReader, Level::osclGreen, "hq, desk2",
       Listed("RES_CAPTION_FUNCTION_WORKING", "hq, desk2")},
      {Function::occfResultBoard, Level::osclRed, "hq", notWork},
      {Function::occfPersonalReport, Level::osclYellow, "hq", {}},
      {Function::occfPenacheckReport, Level::osclUnknown, "", {}},
      {Function::occfSuspiciousData, Level::osclGreen, "",
       GetResourceText("RES_CAPTION_NO_SUSPICIOUS_DATA")},
      {Function::occfSuspiciousData, Level::osclYellow, "",
       GetResourceText("RES_CAPTION_SUSPICIOUS_DATA_EXISTS")},
      {Function::occfSuspiciousData, Level::osclRed, "", {}},
  });
}

// The clock row and the result-list row read a time and a computer, a bare
// time, "NEVER" or nothing.
TEST(SystemCheckConditionText, TimeRowsReadTheTimeAndTheComputer) {
  InstalledTexts texts;
  // The same info reads differently by row and level: yellow with a time has a text for the result
  // list and none for the clock. An empty info means not needed at green but not done today at
  // red. A third field, as in "10:15,hq,x", makes the computer drop out while the time stays.
  ExpectConditionTexts({
      {Function::occfNetTime, Level::osclGreen, "", "Not needed now"},
      {Function::occfNetTime, Level::osclGreen, "10:15,hq", "Done at 10:15 ( hq )"},
      {Function::occfNetTime, Level::osclGreen, "10:15", "Done at 10:15"},
      {Function::occfNetTime, Level::osclGreen, "10:15,hq,x", "Done at 10:15"},
      {Function::occfNetTime, Level::osclYellow, "10:15,hq", {}},
      {Function::occfNetTime, Level::osclRed, "NEVER", "Not done today"},
      {Function::occfNetTime, Level::osclRed, "GAP", "The clocks differ: synchronise them"},
      {Function::occfPrintResultList, Level::osclGreen, "", "Not needed now"},
      {Function::occfPrintResultList, Level::osclGreen, "11:35,PC1", "Done at 11:35 ( PC1 )"},
      {Function::occfPrintResultList, Level::osclYellow, "11:35,PC1",
       "Not done since 11:35 ( PC1 )"},
      {Function::occfPrintResultList, Level::osclRed, "11:35", "Not done since 11:35"},
      {Function::occfPrintResultList, Level::osclRed, "", "Not done today"},
      {Function::occfPrintResultList, Level::osclUnknown, "11:35", {}},
  });
}

}  // namespace
}  // namespace OrvikClientCtrl2
