/*
 * Checks what a multi-day writer supplies to styles: the elements of the stage loop, path
 * variables, the texts of print placeholders, and the sections of an export document. The tests of
 * the first fixture call a writer from series.Writer() directly, passing the current element as a
 * QVariant or a runner that names its entry by id. Those of the second fixture start the style
 * engine, then reach the series through an applied style or a created event document. Where a test
 * adds an entry or alters the method, it does so before asking for the writer.
 */
#include <gtest/gtest.h>

#include "MultiDayXmlSeries.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/StyleEventFixture.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/ObjectRef.h"
#include "platform/Clock.h"
#include "support/InstalledTexts.h"
#include "support/XmlCanonical.h"

namespace OrvikClient2 {
namespace {

using Common::ObjectRef;
using Testing::MultiDayXmlSeries;

class MultiDayStyleHooksTest : public ::testing::Test {
 protected:
  // Googletest builds a new fixture object for each test, so an entry or method setting changed in
  // one test is gone in the next. Members are constructed in the order declared, so texts exists
  // before series and outlives it.
  InstalledTexts texts;
  MultiDayXmlSeries series;
};

TEST_F(MultiDayStyleHooksTest, TheStageLoopRunsOverEveryStageInSeriesOrder) {
  auto writer = series.Writer();
  const QString each = QStringLiteral("each-event");
  ASSERT_EQ(writer->GetEnumElementSize(each, QVariant()), 4);
  QStringList stages;
  // Loop indexes are 1-based: with a size of 4 the valid ones are 1 to 4.
  for (int index = 1; index <= 4; ++index) {
    const auto* stage =
        ObjectRef::As<clsMultiDayEventData>(writer->GetEnumElement(each, QVariant(), index));
    ASSERT_NE(stage, nullptr);
    stages << stage->MultiDayEventId();
  }
  EXPECT_EQ(stages, (QStringList{"D1", "D2", "D3", "D4"}));
  // A loop name for which this series has no elements gives size 0 and, for index 1, an invalid
  // QVariant.
  EXPECT_EQ(writer->GetEnumElementSize(QStringLiteral("each-score-class"), QVariant()), 0);
  EXPECT_FALSE(writer->GetEnumElement(QStringLiteral("each-score-class"), QVariant(), 1).isValid());
}

TEST_F(MultiDayStyleHooksTest, PathVariablesNameTheSeriesAndTheCurrentStage) {
  auto writer = series.Writer();
  const QVariant stage = ObjectRef::Of(series.stages.Item(QStringLiteral("D2")).get());
  clsRunnerData runner;
  const QString name = MultiDayXmlSeries::kSeriesName;
  // One variable name is the start of the other, so the longer has to be matched first when a
  // stage is current. Replacing $multi-day-event first would turn the file name into the series
  // name plus "-id.xml" instead of "D2.xml".
  EXPECT_EQ(writer->ReplaceMetaExpression(stage, "$multi-day-event/$multi-day-event-id.xml"),
            name + QStringLiteral("/D2.xml"));
  // The current element here is a runner, so just the front part of the text matches a variable
  // and the rest, "-id", stays as literal text.
  EXPECT_EQ(writer->ReplaceMetaExpression(ObjectRef::Of(&runner), "$multi-day-event-id"),
            name + QStringLiteral("-id"))
      << "without a stage only the series variable is known";
  EXPECT_EQ(writer->ReplaceMetaExpression(QVariant(), "$multi-day-event"), name);
  EXPECT_EQ(writer->ReplaceMetaExpression(stage, "results.xml"), QStringLiteral("results.xml"));
}

TEST_F(MultiDayStyleHooksTest, PrintPlaceholdersGiveTheEntrysTotalsAndRanks) {
  auto writer = series.Writer();
  const auto runnerOf = [](const char* entryId) {
    auto runner = std::make_shared<clsRunnerData>();
    runner->setMultiDayEntryId(QString::fromUtf8(entryId));
    return runner;
  };
  // These shared pointers must stay in scope until the loop below ends, because the cases hold raw
  // pointers to the runners.
  const auto first = runnerOf("1");
  const auto notCompeting = runnerOf("3");
  const auto withoutStages = runnerOf("4");
  const auto unentered = runnerOf("");
  struct Case {
    const clsRunnerData* runner;
    const char* format;
    const char* field;
    const char* expected;
  };
  // An empty format gives the default text, so 3:03:00 prints as it stands, while "hh\:nn" makes
  // it 03:03. A misspelt field such as multi-day-total-tme gives empty text, as does a category
  // the entry lacks. Entry 4 has a total of "0" but no rank, yet its class is still known. With an
  // empty entry id the class is empty while the series name still prints, since that needs no
  // entry.
  const Case cases[] = {
      {first.get(), "", "%%multi-day-total-time%%", "3:03:00"},
      {first.get(), "hh\\:nn", "%%multi-day-total-time%%", "03:03"},
      {first.get(), "", "%%multi-day-total-point%%", "250"},
      {first.get(), "0.0", "%%multi-day-total-point%%", "250.0"},
      {first.get(), "", "%%multi-day-total-rank%%", "1"},
      {first.get(), "", "%%long-multi-day-total-rank%%", "1st"},
      {first.get(), "", "%%multi-day-class%%", "M21"},
      {first.get(), "", "%%multi-day-category-2%%", "Veteran"},
      {first.get(), "", "%%multi-day-category-rank-1%%", "1"},
      {first.get(), "", "%%multi-day-category-3%%", ""},
      {first.get(), "", "%%multi-day-total-tme%%", ""},
      {notCompeting.get(), "", "%%multi-day-category-rank-1%%", "NC"},
      {notCompeting.get(), "", "%%multi-day-category-2%%", ""},
      {notCompeting.get(), "", "%%multi-day-category-rank-2%%", ""},
      {withoutStages.get(), "", "%%multi-day-total-time%%", "0"},
      {withoutStages.get(), "", "%%multi-day-total-rank%%", ""},
      {withoutStages.get(), "", "%%multi-day-class%%", "H35"},
      {unentered.get(), "", "%%multi-day-class%%", ""},
      {unentered.get(), "", "%%multi-day-event-name%%", "Spring Week <&> 春"},
      {nullptr, "", "%%multi-day-total-rank%%", ""},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row, and the
  // streamed field and entry id tell which row it was.
  for (const Case& c : cases)
    EXPECT_EQ(writer
                  ->ReplaceCompetitorPrintItemParam(c.runner, QString::fromUtf8(c.format),
                                                    QString::fromUtf8(c.field))
                  .toStdString(),
              c.expected)
        << c.field << " of " << (c.runner ? c.runner->MultiDayEntryId().toStdString() : "none");
}

TEST_F(MultiDayStyleHooksTest, AnEntryKnownOnlyFromAStageIsFound) {
  series.AddTemporaryEntry(QStringLiteral("T1"), QStringLiteral("W21"), QStringLiteral("D1"),
                           QStringLiteral("1:02:03"));
  // Each entry's best stage counts, so one stage is enough for a rank.
  series.method.setIncludeRaceCount(1);
  auto writer = series.Writer();
  clsRunnerData runner;
  // The entry was added as "T1"; asking for "t1" pins down that the lookup ignores letter case.
  runner.setMultiDayEntryId(QStringLiteral("t1"));
  EXPECT_EQ(writer->ReplaceCompetitorPrintItemParam(&runner, QString(),
                                                    QStringLiteral("%%multi-day-total-time%%")),
            QStringLiteral("1:02:03"));
  EXPECT_EQ(writer->ReplaceCompetitorPrintItemParam(&runner, QString(),
                                                    QStringLiteral("%%multi-day-total-rank%%")),
            QStringLiteral("1"));
}

// Race points rank every line, so the entry that does not compete keeps its mark.
TEST_F(MultiDayStyleHooksTest, ANotCompetingEntryGetsItsRankText) {
  series.method.setMethodName(clsMultiDayRsltClcMethd::kRacePoint);
  auto writer = series.Writer();
  clsRunnerData runner;
  runner.setMultiDayEntryId(QStringLiteral("3"));
  EXPECT_EQ(writer->ReplaceCompetitorPrintItemParam(&runner, QString(),
                                                    QStringLiteral("%%multi-day-total-rank%%")),
            QStringLiteral("NC"));
  // The long form adds no ordinal ending to the mark: rank 1 becomes "1st", but NC stays NC.
  EXPECT_EQ(writer->ReplaceCompetitorPrintItemParam(
                &runner, QString(), QStringLiteral("%%long-multi-day-total-rank%%")),
            QStringLiteral("NC"));
}

// The real style engine of a client system on the sample event, with the
// fixture series as its multi-day data.
class MultiDayStyleEngineTest : public StyleTest::StyleEventTest {
 protected:
  // Start() comes first, before the factory is set on xmlData. The lambda captures the fixture, so
  // a writer is made from series when the factory is called, not at this point. The second factory
  // is left null.
  void StartWithSeries() {
    Start();
    xmlData->SetGeneratedDataWriterFactories([this] { return series.Writer(); }, nullptr);
  }
  MultiDayXmlSeries series;
};

TEST_F(MultiDayStyleEngineTest, AMultiDayStyleRunsOverTheSeriesStages) {
  // The style appends to its own variable: each pass stores the previous $var1 followed by the
  // stage id and the series name. After D1 it holds "D1=name;", after D2 "D1=name;D2=name;", so
  // the final text shows both which stages were visited and in what order.
  WriteStyle(QStringLiteral("Totals"), R"(<command>
      <each-event><store var="1" value="$var1$multi-day-event-id=$multi-day-event;"/></each-event>
      </command>)",
             "multi-day");
  StartWithSeries();
  clsStyleItem* totals = Style(QStringLiteral("Totals"), QStringLiteral("multi-day"));
  ASSERT_NE(totals, nullptr);
  ASSERT_TRUE(xmlData->ApplyStyle(totals, QString(), false, true));
  const QString name = MultiDayXmlSeries::kSeriesName;
  // A single arg() call replaces every %1, so the one name fills all four places.
  EXPECT_EQ(totals->VarStore1, QStringLiteral("D1=%1;D2=%1;D3=%1;D4=%1;").arg(name));
}

TEST_F(MultiDayStyleEngineTest, TheEventDocumentCarriesTheSeriesSections) {
  StartWithSeries();
  clsStyleItem style;
  style.AdditionalData = QStringList{QStringLiteral("multi-day")};
  clsXmlGeneratedData holder;
  holder.setMultiDayXmlData(series.Writer());
  const auto document = xmlData->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder);
  ASSERT_NE(document, nullptr);
  const auto exported = series.Writer()->GetXmlDocument(
      *xmlData, style, QStringLiteral("multi-day"), QVariant(), holder);
  ASSERT_NE(exported, nullptr);

  // The five sections of the series follow the event's own, as in the export
  // document; the event's team sections may follow them.
  const auto sections = [](const Platform::XmlDocument& doc) {
    QString text;
    int series = 0;
    for (const Platform::XmlNode& section :
         doc.Root().FirstDescendant(QStringLiteral("export")).ChildElements()) {
      // The counter is 0 until the first result-calc element and 1 on it. Each copied section
      // raises it, so that element and the next four are taken; at 6 copying stops and later
      // sections are ignored.
      if (series == 0 && section.LocalName() == QLatin1String("result-calc")) series = 1;
      if (series > 0 && series <= 5) {
        text += TestSupport::CanonicalXml(section);
        ++series;
      }
    }
    return text;
  };
  // Without this check the comparison below would also pass if neither document had a result-calc
  // section, as both texts would be empty.
  EXPECT_FALSE(sections(*exported).isEmpty());
  EXPECT_EQ(sections(*document).toStdString(), sections(*exported).toStdString());
}

}  // namespace
}  // namespace OrvikClient2
