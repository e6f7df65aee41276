/*
 * Checks the report view on a viewer node while a desk records passings, finishes and corrections:
 * the text and order of its lines, their colours, the filter window and the saved settings. Lines
 * are added on top as batches arrive. Confirming the filter, a reload or a new name choice
 * rebuilds them from the history with current results and ranks. ConfirmFilter is the way most
 * tests change the settings, and expected lines are written with placeholders that Expand fills
 * from the viewer's data.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlReportView.h"
#include "controls/resultviews/ReportConditionTestSupport.h"
#include "controls/resultviews/frmReportFilter.h"
#include "controls/resultviews/frmReportFilterAdd.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/ViewerNodes.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using ReportChanges = OrvikClient2::clsChangesData;
using ShellTest::Program;
using ShellTest::kSecond;

QString ReportRunner(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}
// The point's object id is the prefix plus its name, as in POINT_Radio 1. Only a clock time is
// recorded, so the 0:20:00 in a line follows from the runner's start: 101 passing after 20 minutes
// is recorded at 10:20:00.
void ReportPass(ReportChanges& journal, int startNumber, const char* point, int minutes) {
  // The sample's runners 101 to 103 start at 10:00, 10:04 and 10:08.
  const int start = 10 * 3600 + (startNumber - 101) * 240;
  journal.AddGotIntermediateTime(ReportRunner(startNumber),
                                 QStringLiteral("POINT_") + QLatin1String(point),
                                 (start + minutes * 60) * kSecond);
}
// Records the running time and the clock time, which must agree: 102 starts at 10:04, so 38
// minutes end at 10:42:00.
void ReportFinish(ReportChanges& journal, int startNumber, int minutes) {
  const int start = 10 * 3600 + (startNumber - 101) * 240;
  journal.AddGotPrimaryTime(ReportRunner(startNumber), QStringLiteral("OK"), minutes * 60 * kSecond,
                            0, (start + minutes * 60) * kSecond, 0);
}
// Takes the same times as a finish but records them as an edit of the result, which the view
// reports as a changed result with the old time before the arrow.
void ReportCorrect(ReportChanges& journal, int startNumber, int minutes) {
  const int start = 10 * 3600 + (startNumber - 101) * 240;
  journal.AddCompulsoryResultEdit(ReportRunner(startNumber), QStringLiteral("OK"),
                                  minutes * 60 * kSecond, 0, (start + minutes * 60) * kSecond, 0, 0,
                                  0);
}
std::shared_ptr<clsReportFilterItem> ReportViewCondition(QStringList classes, QStringList points,
                                                         int paletteIndex) {
  // The palette index is used unchecked and must be one that the palette has.
  return ReportFilterTest::ClassCondition(std::move(classes), std::move(points),
                                          frmReportFilterAdd::Palette()[paletteIndex]);
}

// A (desk2) records; B (desk3) shows the report view in a host made for its
// view type, with view index 1.
class ReportViewTest : public ShellTest::ViewerNodes {
 protected:
  void SetUp() override {
    ViewerNodes::SetUp();
    view = HostView<ctlReportView>(host, ovtReportView, QRect(0, 0, 900, 300));
    ASSERT_NE(view, nullptr);
    // Index 1 gives the view a place to store its settings; with index 0 nothing is saved.
    host.setViewIndex(1);
    QObject::connect(&host, &ctlView::ObjectClicked,
                     [this](const QString& objectId) { clicked << objectId; });
  }
  QStringList Lines() const { return LinesOf(*view); }
  // Static and given the view, so that it depends on no fixture state. The top line, which is the
  // latest, comes first.
  static QStringList LinesOf(const ctlReportView& reportView) {
    QStringList lines;
    for (int row = 0; row < reportView.List()->count(); ++row)
      lines << reportView.List()->item(row)->text();
    return lines;
  }
  QList<QColor> Colors() const {
    QList<QColor> colors;
    for (int row = 0; row < view->List()->count(); ++row)
      colors << view->List()->item(row)->foreground().color();
    return colors;
  }
  // "$N" stands for runner N's first name and "$cN" for its first club.
  QStringList Expand(QStringList lines) {
    // Names are read from the viewer's data at the time of the call, so the expected lines hold
    // whatever names the sample has. Runners 101 to 103 must be in those data even when a line
    // names only one of them, as all three are looked up for each line.
    for (QString& line : lines)
      for (int number : {101, 102, 103}) {
        const OrvikClient2::clsRunnerData* runner = Main(viewer).RunnerData(ReportRunner(number));
        line.replace(QStringLiteral("$c%1").arg(number), runner->ClubName1());
        line.replace(QStringLiteral("$%1").arg(number), runner->RunnerName1());
      }
    return lines;
  }
  // Opens the filter window of B's view (or of another), lets `change` set
  // it and confirms it.
  void ConfirmFilter(const std::function<void(frmReportFilter&)>& change,
                     ctlReportView* reportView = nullptr) {
    // A default argument cannot name a member, so null stands for the fixture's own view.
    if (reportView == nullptr) reportView = view;
    // The window is fetched only after the click that opens it.
    reportView->SettingButton()->click();
    frmReportFilter* window = reportView->FilterSetting();
    ASSERT_NE(window, nullptr);
    change(*window);
    window->OkButton()->click();
  }
  static void SetConditions(frmReportFilter& window, const ReportViewSettings::Conditions& list,
                            OrvikClient2::clsClientSystem& clientSystem) {
    ReportViewSettings settings;
    settings.AllShowMode = false;
    settings.FilterList = list;
    // Hands the window a complete settings object with show-all off. A caller that also ticks
    // detail boxes does so after this call, so that its ticks are set on top of these settings.
    window.DataSet(&clientSystem, settings);
  }
  QString Saved(Program& node, int index) {
    auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
    return personal->ItemValue(ctlReportView::kSettingsItemPrefix + QString::number(index),
                               QString());
  }

  ctlView host{&window};
  ctlReportView* view = nullptr;
  QStringList clicked;
};

TEST_F(ReportViewTest, EachBatchAddsItsLinesOnTopAndARebuildDropsTheResultChanges) {
  struct Batch {
    const char* what;
    std::function<void(ReportChanges&)> record;
    QStringList lines;
  };
  // The expected lists hold all lines so far. Earlier lines keep the rank they were written with:
  // 101 stays 2nd in its finish line even after the correction to 37 minutes puts it ahead of the
  // 38 of 102.
  const std::vector<Batch> batches{
      {"a passing",
       [](ReportChanges& journal) { ReportPass(journal, 101, "Radio 1", 20); },
       {"Radio 1   (101)   M21E   $101   $c101   0:20:00    1st"}},
      {"two finishes in one batch, the later on top",
       [](ReportChanges& journal) {
         // Ranks are taken with the whole batch in place: 101 is recorded first, yet its 40
         // minutes already show as 2nd behind 38.
         ReportFinish(journal, 101, 40);
         ReportFinish(journal, 102, 38);
       },
       {"Finish   (102)   M21E   $102   $c102   0:38:00    1st",
        "Finish   (101)   M21E   $101   $c101   0:40:00    2nd",
        "Radio 1   (101)   M21E   $101   $c101   0:20:00    1st"}},
      {"a result correction shows the result before it",
       [](ReportChanges& journal) { ReportCorrect(journal, 101, 37); },
       {"Result changed   (101)   M21E   $101   $c101   0:40:00 -> 0:37:00    1st",
        "Finish   (102)   M21E   $102   $c102   0:38:00    1st",
        "Finish   (101)   M21E   $101   $c101   0:40:00    2nd",
        "Radio 1   (101)   M21E   $101   $c101   0:20:00    1st"}},
  };
  for (const Batch& batch : batches) {
    SCOPED_TRACE(batch.what);
    const QStringList expected = Expand(batch.lines);
    RecordOnDesk(batch.record, [&] { return Lines() == expected; });
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(view->List()->currentRow(), 0);
  }
  // No filter has been confirmed yet, so the default settings are in force and the lines are
  // black.
  for (const QColor& color : Colors()) EXPECT_EQ(color, QColor(Qt::black));

  view->List()->scrollToItem(view->List()->item(1));
  // Item 1 is the finish of 102, below the correction.
  emit view->List()->itemClicked(view->List()->item(1));
  EXPECT_EQ(clicked, QStringList{"RUNNER_102"});

  // Rebuilt from the history the lines show the ranks of now.
  ConfirmFilter([](frmReportFilter&) {});
  EXPECT_EQ(Lines(), Expand({"Finish   (102)   M21E   $102   $c102   0:38:00    2nd",
                             "Finish   (101)   M21E   $101   $c101   0:37:00    1st",
                             "Radio 1   (101)   M21E   $101   $c101   0:20:00    1st"}));
}

TEST_F(ReportViewTest, AReloadOrANewNameChoiceRebuildsWithoutTheResultChanges) {
  RecordOnDesk([](ReportChanges& journal) { ReportFinish(journal, 101, 40); },
               [this] { return Lines().size() == 1; });
  OrvikClient2::clsMainData& main = Main(viewer);
  // The signals are emitted by hand on the viewer's main data, which sets off the rebuild without
  // a real reload.
  const std::pair<const char*, std::function<void()>> rebuilds[] = {
      {"Initialized", [&] { emit main.Initialized(); }},
      {"ExpressionDefaultChanged", [&] { emit main.ExpressionDefaultChanged(); }}};
  int minutes = 39;
  for (const auto& [what, rebuild] : rebuilds) {
    SCOPED_TRACE(what);
    // Gives 39 in the first round and 38 in the second. The result has to differ from the one
    // before it, or there would be no change to report.
    const int corrected = minutes--;
    // The finish line plus the new correction. The rebuild brings the list back to one line, so
    // the same count serves both rounds.
    RecordOnDesk([&](ReportChanges& journal) { ReportCorrect(journal, 101, corrected); },
                 [this] { return Lines().size() == 2; });
    rebuild();
    EXPECT_EQ(Lines(),
              Expand({QStringLiteral("Finish   (101)   M21E   $101   $c101   0:%1:00    1st")
                          .arg(corrected)}));
  }
}

TEST_F(ReportViewTest, TheDetailFlagsChooseThePiecesOfALine) {
  RecordOnDesk([](ReportChanges& journal) { ReportFinish(journal, 101, 40); },
               [this] { return Lines().size() == 1; });
  const OrvikClient2::clsRunnerData* runner = Main(viewer).RunnerData(ReportRunner(101));
  struct Case {
    const char* what;
    QList<int> ticked;  // the detail boxes, in their order
    QString line;
  };
  // Class, time and rank stand with no box ticked. Box 7 is the start number, which comes before
  // the class in the line although its box is near the end.
  const Case cases[] = {
      {"none", {}, "Finish   M21E   0:40:00    1st"},
      {"start number alone", {7}, "Finish   (101)   M21E   0:40:00    1st"},
      {"every detail",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       "Finish   (101)   M21E   " + runner->RunnerName1() + "   " + runner->RunnerName2() + "   " +
           runner->ClubName1() + "   " + runner->ClubName2() + "   " + runner->CountryName1() +
           "   " + runner->CountryName2() + "   " +
           runner->SexToString("Male", "Female", QString()) + "   " + runner->Memo() +
           "   0:40:00    1st"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConfirmFilter([&](frmReportFilter& window) {
      // Sets every box, ticked or not, so that nothing is left over from the case before.
      for (int index = 0; index < frmReportFilter::kDetailCount; ++index)
        window.DetailBox(index)->setChecked(c.ticked.contains(index));
    });
    EXPECT_EQ(Lines(), QStringList{c.line});
  }
}

TEST_F(ReportViewTest, TheFirstMatchingConditionGivesTheColourAndShowAllWritesBlack) {
  // The conditions are in force before anything is recorded, so the lines get their colours as
  // they arrive.
  ConfirmFilter([this](frmReportFilter& window) {
    SetConditions(window,
                  {ReportViewCondition({"CLASS_M21E"}, {"POINT_Radio 1"}, 1),
                   ReportViewCondition({"CLASS_W21E", "CLASS_M21E"}, {"FINISH_POINT"}, 5),
                   ReportViewCondition({"CLASS_M21E"}, {"FINISH_POINT", "POINT_Radio 2"}, 2)},
                  viewer.clientSystem);
  });
  // Conditions part by a comma and two blanks.
  EXPECT_EQ(view->InfoLabel()->text(),
            "Report only the selected conditions  (M21E Radio 1,  W21E M21E Finish,  M21E Finish "
            "Radio 2)");
  RecordOnDesk(
      [](ReportChanges& journal) {
        ReportPass(journal, 101, "Radio 1", 20);
        ReportPass(journal, 101, "Radio 2", 30);
        ReportFinish(journal, 101, 40);
      },
      [this] { return Lines().size() == 3; });
  // Latest first. The finish fits the second and the third condition and takes the colour of the
  // second, palette entry 5; Radio 2 fits only the third, with entry 2, and Radio 1 only the
  // first, with entry 1.
  EXPECT_EQ(Colors(), (QList<QColor>{QColor(192, 0, 0), QColor(0, 128, 0), QColor(0, 0, 192)}));
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlReportView")));

  ConfirmFilter([](frmReportFilter& window) { window.AllShowOption(0)->setChecked(true); });
  // The lines already listed turn black as well, without a new record.
  EXPECT_EQ(Colors(), QList<QColor>(3, QColor(Qt::black)));
  EXPECT_EQ(view->Settings().FilterList.size(), 3) << "the conditions stay, unused";
}

TEST_F(ReportViewTest, SettingsAreSavedOnOkPerIndexAndPerComputer) {
  EXPECT_TRUE(Saved(viewer, 1).isEmpty()) << "nothing is written before OK";
  ConfirmFilter([this](frmReportFilter& window) {
    SetConditions(window, {ReportViewCondition({"CLASS_W40"}, {"FINISH_POINT"}, 3)},
                  viewer.clientSystem);
    // Ticked after SetConditions, so the saved text covers a detail flag as well as a condition.
    window.DetailBox(8)->setChecked(true);
  });
  const QString saved = view->Settings().Text();
  // The text reaches the personal data some time after OK, so it is awaited and not read at once.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return Saved(viewer, 1) == saved; }));
  // The text ends with the condition: its class, its point and the colour of palette entry 3 as a
  // decimal number.
  EXPECT_TRUE(saved.endsWith("/ov2rf1/CLASS_W40/ov2rf2//ov2rf2/FINISH_POINT/ov2rf2/32896"));

  // A restarted view with the same index reads them back.
  ctlView again{&window};
  auto* restarted = HostView<ctlReportView>(again, ovtReportView, QRect(0, 300, 900, 200));
  ASSERT_NE(restarted, nullptr);
  // The view already has its client system from the host, so giving the index is what makes it
  // read the saved settings.
  again.setViewIndex(1);
  EXPECT_EQ(restarted->Settings().Text(), saved);
  EXPECT_EQ(restarted->InfoLabel()->text(), view->InfoLabel()->text());

  // So does one given its index before its client system.
  auto* indexedFirst = qobject_cast<ctlReportView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlReportView"), &window));
  ASSERT_NE(indexedFirst, nullptr);
  // The other order: the index alone cannot load anything yet, so the settings must be read when
  // the client system follows. Whichever of the two comes last has to do the loading.
  indexedFirst->setViewIndex(1);
  indexedFirst->setClientSystemObject(&viewer.clientSystem);
  EXPECT_EQ(indexedFirst->Settings().Text(), saved);

  // The desk's view with the same index keeps its own (none).
  auto* deskView = qobject_cast<ctlReportView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlReportView"), &window));
  ASSERT_NE(deskView, nullptr);
  // Index 1 again, but on the desk's client system, where nothing was saved under it; the view
  // therefore keeps the default settings.
  deskView->setClientSystemObject(&desk->clientSystem);
  deskView->setViewIndex(1);
  EXPECT_EQ(deskView->Settings().Text(), ReportViewSettings().Text());
  EXPECT_EQ(deskView->Caption(), "Report");

  // Without an index nothing is stored.
  deskView->setViewIndex(0);
  // Confirms the filter on the desk's view rather than the fixture's; index 0 counts as having
  // none, so OK leaves no item behind.
  ConfirmFilter([](frmReportFilter&) {}, deskView);
  EXPECT_TRUE(Saved(*desk, 0).isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
