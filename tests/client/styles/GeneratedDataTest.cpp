/*
 * Checks when the style engine makes a generated-data writer, what it takes from it and when it
 * lets it go. The fixture installs factories that hand out fake writers, and factories, writers
 * and the engine's signals all append to one log, so comparing that log checks the order of calls
 * across them. The variable stores of a style show what its loops and placeholders produced, and
 * documents.requests shows which documents were asked of the fixture's own source instead of a
 * writer.
 */
#include <stdexcept>

#include "StyleEventFixture.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/ObjectRef.h"
#include "support/SignalLog.h"

namespace OrvikClient2::StyleTest {
namespace {

using Common::ObjectRef;

// A writer whose loop runs over the stage names it was given, naming the
// stage as the multi-day writer does, and whose document is a small one; it
// writes what happens to it into a log.
class FakeWriter : public GeneratedDataWriter {
 public:
  // The log is kept by reference, so it has to outlive the writer, which the engine owns once a
  // factory has returned it.
  FakeWriter(QString name, QStringList stages, QStringList& log)
      : name_(std::move(name)), stages_(std::move(stages)), log_(log) {}

  XmlDocumentPtr GetXmlDocument(clsXmlData&, clsStyleItem&, const QString& targetType,
                                const QVariant&, clsXmlGeneratedData&) override {
    log_ << name_ + QStringLiteral(" document for ") + targetType;
    return Platform::XmlDocument::LoadText("<series/>");
  }
  int GetEnumElementSize(const QString&, const QVariant&) override {
    // The loop name is ignored: every loop that asks this writer is told the number of stages.
    return static_cast<int>(stages_.size());
  }
  QVariant GetEnumElement(const QString&, const QVariant&, int index) override {
    // Loop indexes start at 1, so index 1 is stages_[0]. ReplaceMetaExpression gets the string
    // back through ObjectRef::As.
    return ObjectRef::Of(&stages_[index - 1]);
  }
  QString ReplaceMetaExpression(const QVariant& current, const QString& expression) override {
    // A current object that is no string gives null here, and the expression is then returned
    // untouched. With "Day 1" as current object, "$multi-day-event-id," becomes "Day 1,".
    const QString* stage = ObjectRef::As<QString>(current);
    return stage ? QString(expression).replace(QStringLiteral("$multi-day-event-id"), *stage)
                 : expression;
  }
  void PrepareTerminate() override { log_ << name_ + QStringLiteral(" terminate"); }

 private:
  QString name_;
  QStringList stages_;
  QStringList& log_;
};

class OfferedSeries : public MultiDayDataGenerator {
 public:
  explicit OfferedSeries(QStringList& log) : log_(log) {}
  std::unique_ptr<GeneratedDataWriter> PrepareMultiDayXmlData() override {
    // Set by a test to see what happens when the offered series cannot be made.
    if (fail) throw std::runtime_error("no series");
    return std::make_unique<FakeWriter>(QStringLiteral("offered"), QStringList{"Day A"}, log_);
  }
  bool fail = false;

 private:
  QStringList& log_;
};

class GeneratedDataTest : public StyleEventTest {
 protected:
  // Called after the test has written its styles. Start comes first because xmlData is used right
  // after it; the factories only run when a style needs them, so "made ..." in the log marks that
  // moment.
  void StartWithWriters() {
    Start();
    xmlData->SetGeneratedDataWriterFactories(
        [this] {
          log << QStringLiteral("made multi-day");
          return std::make_unique<FakeWriter>(QStringLiteral("multi-day"),
                                              QStringList{"Day 1", "Day 2"}, log);
        },
        [this] {
          log << QStringLiteral("made score");
          return std::make_unique<FakeWriter>(QStringLiteral("score"), QStringList{"S1"}, log);
        });
    TestSupport::LogSignals(
        *xmlData, log,
        {{&clsXmlData::XmlDocCreating, "creating"}, {&clsXmlData::XmlDocCreated, "created"}});
  }
  // A test that applies a second style clears this in between, so that each comparison covers one
  // run.
  QStringList log;
};

// The writer supplies both the document, between creating and created, and the stages of the loop.
// The store adds to itself: the first pass leaves "Day 1,", the second "Day 1,Day 2,". The
// score-class loop does not run at all, although the fake writer would report two elements for it.
TEST_F(GeneratedDataTest, AMultiDayStyleRunsOverTheStagesOfItsWriter) {
  WriteStyle(QStringLiteral("Series"), R"(<command>
      <each-event><store var="1" value="$var1$multi-day-event-id,"/></each-event>
      <each-score-class><store var="2" value="never"/></each-score-class></command>)",
             "multi-day");
  StartWithWriters();
  clsStyleItem* series = Style(QStringLiteral("Series"), QStringLiteral("multi-day"));
  ASSERT_TRUE(xmlData->ApplyStyle(series, QString(), false, false));
  EXPECT_EQ(series->VarStore1, QStringLiteral("Day 1,Day 2,"));
  EXPECT_TRUE(series->VarStore2.isEmpty());
  EXPECT_EQ(log, (QStringList{"made multi-day", "creating", "multi-day document for multi-day",
                              "created", "multi-day terminate"}));
  EXPECT_TRUE(documents.requests.isEmpty());
}

// Here the series is only additional data: the event document still comes from the fixture's
// source, so no writer is asked for a document. The log holds nothing but the end of the offered
// writer, which shows that the event's own factory was not called.
TEST_F(GeneratedDataTest, AnOfferedSeriesGoesBeforeTheEventsOwn) {
  WriteStyle(QStringLiteral("Totals"), R"(<additional-data>multi-day</additional-data>
      <command><each-event><store var="1" value="$var1$multi-day-event-id,"/></each-event>
      </command>)");
  StartWithWriters();
  OfferedSeries offered(log);
  xmlData->setExternalDataGenerator(&offered);
  ASSERT_TRUE(Apply(QStringLiteral("Totals")));
  EXPECT_EQ(Style(QStringLiteral("Totals"))->VarStore1, QStringLiteral("Day A,"));
  EXPECT_EQ(log, QStringList{"offered terminate"});

  // A generator that fails leaves the event's own series.
  log.clear();
  offered.fail = true;
  ASSERT_TRUE(Apply(QStringLiteral("Totals")));
  EXPECT_EQ(log, (QStringList{"made multi-day", "multi-day terminate"}));
  // One request for each of the two runs; the failed offer did not cost the second run its
  // document.
  EXPECT_EQ(documents.requests, (QStringList{"all", "all"}));
}

// A placeholder in the text of the print layout is what gets a writer made. The multi-day writer
// is made and ended before the score writer even though the score placeholder stands first in the
// layout.
TEST_F(GeneratedDataTest, PrintLayoutPlaceholdersAskForTheirWriters) {
  // A list layout (its four heads and feet are required) with no groups.
  WriteStyle(QStringLiteral("Layout"), R"(<command>
      <create-print-data><print-style><text>%%score-points</text>
        <text>%%long-multi-day-total</text></print-style>
        <list-head/><list-foot/><column-head/><column-foot/></create-print-data></command>)");
  // The first of these layouts holds a score placeholder too, yet no writer is made for it.
  WriteStyle(QStringLiteral("TwoLayouts"), R"(<command>
      <create-print-data><print-style><text>%%score-points</text></print-style>
        <list-head/><list-foot/><column-head/><column-foot/></create-print-data>
      <create-print-data><list-head/><list-foot/><column-head/><column-foot/>
        </create-print-data></command>)");
  StartWithWriters();
  ASSERT_TRUE(Apply(QStringLiteral("Layout")));
  // The print-data command raises creating and created around its book.
  EXPECT_EQ(log, (QStringList{"made multi-day", "made score", "creating", "created",
                              "multi-day terminate", "score terminate"}));
  log.clear();
  ASSERT_TRUE(Apply(QStringLiteral("TwoLayouts")));
  EXPECT_EQ(log, (QStringList{"creating", "created", "creating", "created"}))
      << "only a script with exactly one print layout is looked at";
}

// The chosen runners go to the document source in the order given, as one request. The run has no
// class to work on, so $class stays in the text as written.
TEST_F(GeneratedDataTest, ChosenCompetitorsGetTheirOwnDocument) {
  WriteStyle(QStringLiteral("Chosen"), R"(<command><store var="1" value="[$class]"/></command>)");
  StartWithWriters();
  ASSERT_TRUE(xmlData->ApplyStyleWithCompetitors(
      Style(QStringLiteral("Chosen")), {QStringLiteral("RUNNER_1"), QStringLiteral("RUNNER_2")},
      false, false));
  EXPECT_EQ(documents.requests, QStringList{"competitors RUNNER_1,RUNNER_2"});
  EXPECT_EQ(Style(QStringLiteral("Chosen"))->VarStore1, QStringLiteral("[$class]"))
      << "no current object";
  // Without a style there is nothing to apply, and the call reports failure.
  EXPECT_FALSE(xmlData->ApplyStyleWithCompetitors(nullptr, {}, false, false));
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
