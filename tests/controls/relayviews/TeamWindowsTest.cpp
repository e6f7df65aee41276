#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/base/OrvikCardDataType.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayRaceDaySupport.h"
#include "controls/relayviews/TeamViewsTestSupport.h"
#include "controls/relayviews/frmTeamClassInfo.h"
#include "controls/relayviews/frmTeamInfo.h"
#include "controls/relayviews/frmTeamResultEdit.h"
#include "controls/relayviews/frmTeamShareCtrlInfo.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using Platform::Prompt;
using TeamViewsTest::TeamSystem;
using NetViewsTest::Program;
using NetViewsTest::WaitFor;

QString TeamObjectId(int team) {
  return QStringLiteral("TEAM_TEAM_%1").arg(team);
}

// The team windows on the sample event's root and desk, opened through the
// real dispatcher.
class TeamWindowsTest : public RelayViewsTest::RaceDayNodesOn<TeamViewsTest::SampleTeamNodes> {
 protected:
  template <class Window>
  Window* OpenObject(Program& node, const QString& id) {
    return qobject_cast<Window*>(basClientControl::ShowObjectWindow(&node.clientSystem, id, true));
  }
  frmTeamInfo* OpenTeam(Program& node, int team) { return OpenObject<frmTeamInfo>(node, TeamObjectId(team)); }
  static QList<bool> Buttons(const frmTeamInfo& window) {
    return {window.ChangeButton(0)->isVisibleTo(window.MainPanel()), window.ChangeButton(0)->isEnabled(),
            window.ChangeButton(1)->isVisibleTo(window.MainPanel()), window.ChangeButton(1)->isEnabled()};
  }
  static QList<bool> Shown(bool enabled) { return {true, enabled, true, enabled}; }
  static OrvikClient2::clsTeamData& Team(Program& node, int team) {
    return *TeamSystem(node).TeamData(TeamObjectId(team));
  }
  static OrvikClient2::clsRunnerData& Member(Program& node, int startNumber) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QStringLiteral("RUNNER_%1").arg(startNumber));
  }
  // The result edit of the team window, once it edits under the lock.
  frmTeamResultEdit* EditResult(frmTeamInfo& info) {
    info.ChangeButton(1)->click();
    frmTeamResultEdit* edit = info.findChild<frmTeamResultEdit*>();
    if (!edit) return nullptr;
    if (!WaitFor([&] { return edit->Frame().CurrentState() == clsLockedEdit::State::Editing; })) return nullptr;
    return edit;
  }
  // A read SPORTident card of the runner holding these controls, stocked on
  // the root as a card reading desk stocks it.
  void ReadCard(int startNumber, const std::vector<int>& codes) {
    ReplayOnRoot([&](OrvikClient2::clsChangesData& journal) {
      const QString card = QStringLiteral("CARD_SI_%1").arg(startNumber);
      auto outline = OrvikClient2::CourseCheckTest::SIRun(codes);
      outline.number = 700000 + startNumber;
      journal.AddGotAttendedCard(card, outline.number, QStringLiteral("RUNNER_%1").arg(startNumber),
                                 OrvikClient2::ocdSI, OrvikClient2::CourseCheckTest::SICardText(outline));
      journal.AddGotCardData(QStringLiteral("RUNNER_%1").arg(startNumber), card);
    });
  }
};

// The team's fields, one grid row a member slot ("---" for an empty one),
// the shared-control button only for a class with such rules, and member
// windows only from member rows.
TEST_F(TeamWindowsTest, TheTeamWindowShowsTheTeamAndItsMemberSlots) {
  QStringList opened;
  QObject::connect(&desk.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& value, QObject*& useAnotherForm) {
                     if (!value.toString().startsWith(QLatin1String("RUNNER_"))) return;
                     opened << value.toString();
                     useAnotherForm = &window;
                   });
  frmTeamInfo* elite = OpenTeam(desk, 5);
  ASSERT_NE(elite, nullptr);
  EXPECT_EQ(elite->windowTitle(), GetResourceText("RES_WINDOW_TEAM_INFO"));
  EXPECT_EQ(elite->LabelText("lblTeamNumber"), QStringLiteral("05"));
  EXPECT_EQ(elite->LabelText("lblTeamName"), QStringLiteral("京葉OLクラブ"));
  EXPECT_EQ(elite->LabelText("lblClass"), QStringLiteral("Club Elite"));
  EXPECT_EQ(elite->LabelText("lblRank"), QString());
  EXPECT_EQ(elite->LabelText("lblStatus"), Team(desk, 5).StatusToString());
  EXPECT_EQ(elite->LabelText("lblCheckInfo"), Team(desk, 5).ResultInfo());
  const MergeGridTable& grid = elite->OrderTable();
  ASSERT_EQ(grid.rowCount(), 4);
  ASSERT_EQ(grid.columnCount(), 7);
  EXPECT_EQ(grid.Text(0, 0), GetResourceText("RES_CLIENT_CONTROL_START_NUMBER"));
  EXPECT_EQ(grid.Text(1, 0), QStringLiteral("(109)"));
  EXPECT_EQ(grid.RowTexts(2), (QStringList{"", "---", "", "", "", "", ""}));
  EXPECT_EQ(grid.Text(3, 0), QStringLiteral("(121)"));
  EXPECT_EQ(grid.Text(3, 1), Member(desk, 121).RunnerName());
  EXPECT_FALSE(elite->ShareControlButton()->isHidden());
  for (int row : {0, 2, 4, 3}) elite->OpenMemberOfRow(row);
  EXPECT_EQ(opened, QStringList{QStringLiteral("RUNNER_121")});

  frmTeamInfo* veterans = OpenTeam(desk, 11);
  ASSERT_NE(veterans, nullptr);
  EXPECT_EQ(veterans->OrderTable().rowCount(), 3);
  EXPECT_TRUE(veterans->ShareControlButton()->isHidden());
  // A new window stands 300 twips right of and below the lowest one.
  EXPECT_EQ(veterans->pos() - elite->pos(), QPoint(ToPixels(300), ToPixels(300)));
  EXPECT_TRUE(SaveWindowScreenshot(*elite, QStringLiteral("frmTeamInfo-share-control")));
  EXPECT_TRUE(SaveWindowScreenshot(*veterans, QStringLiteral("frmTeamInfo")));
}

// One window a team class, a second request for the same class replacing
// the first; its rows: the ranking, the most members and one row a
// restriction parameter with the restriction's type on its first.
TEST_F(TeamWindowsTest, TheTeamClassWindowListsTheRulesOnceAClass) {
  const QString elite = TeamSystem(desk).TeamClassData(1)->ObjectId();
  const QString veterans = TeamSystem(desk).TeamClassData(2)->ObjectId();
  ASSERT_TRUE(elite.startsWith(QLatin1String("TEAM_CLASS_")));
  auto* first = OpenObject<frmTeamClassInfo>(desk, elite);
  ASSERT_NE(first, nullptr);
  QPointer<frmTeamClassInfo> replaced(first);
  auto* again = OpenObject<frmTeamClassInfo>(desk, elite);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(WaitFor([&] { return replaced.isNull(); }));
  auto* other = OpenObject<frmTeamClassInfo>(desk, veterans);
  EXPECT_EQ(Open<frmTeamClassInfo>().size(), 2);
  EXPECT_EQ(other->pos() - again->pos(), QPoint(ToPixels(300), ToPixels(300)));

  const QString maximumTime = GetResourceText("RES_LABEL_TEAM_MAXIMUM_TIME");
  const QString shared = GetResourceText("RES_LABEL_TEAM_SHARE_CONTROL");
  struct Case {
    frmTeamClassInfo* window;
    QList<QStringList> rows;
  };
  const Case cases[] = {
      {again,
       {{GetResourceText("RES_LABEL_ITEM"), GetResourceText("RES_LABEL_VALUE")},
        {GetResourceText("RES_LABEL_TEAM_RANKING_TYPE"), "Total Time"},
        {GetResourceText("RES_LABEL_TEAM_MAX_MEMBER_COUNT"), "3"},
        {maximumTime, "3:00:00"},
        {shared, "31<1>"},
        {"", "45<1+>"},
        {"", "150<*>"}}},
      {other,
       {{GetResourceText("RES_LABEL_ITEM"), GetResourceText("RES_LABEL_VALUE")},
        {GetResourceText("RES_LABEL_TEAM_RANKING_TYPE"), "Last Finish Time"},
        {GetResourceText("RES_LABEL_TEAM_MAX_MEMBER_COUNT"), "2"},
        {GetResourceText("RES_LABEL_RANKING_CONDITION"), "Only if all members finished."}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.window->ObjectId().toStdString());
    EXPECT_FALSE(test.window->ObjectPanel()->isHidden());
    ASSERT_EQ(test.window->Table().rowCount(), test.rows.size());
    for (int row = 0; row < test.rows.size(); ++row) EXPECT_EQ(test.window->Table().RowTexts(row), test.rows[row]);
  }
  EXPECT_EQ(again->ClassNameLabel()->text(), QStringLiteral("Club Elite"));
  EXPECT_TRUE(SaveWindowScreenshot(*again, QStringLiteral("frmTeamClassInfo")));
}

// Who punched what: a column a member slot, a row a rule, "O" for a read
// card holding the rule's control; a member's new card shows after the
// refresh that rechecked the team.
TEST_F(TeamWindowsTest, TheSharedControlWindowMarksTheMembersCards) {
  ReadCard(102, {31, 45, 150, 52});
  ReadCard(104, {45, 150, 52});
  frmTeamInfo* info = OpenTeam(desk, 1);
  ASSERT_NE(info, nullptr);
  info->ShareControlButton()->click();
  const QList<frmTeamShareCtrlInfo*> windows = Open<frmTeamShareCtrlInfo>();
  ASSERT_EQ(windows.size(), 1);
  frmTeamShareCtrlInfo& shared = *windows.first();
  EXPECT_EQ(shared.windowTitle(), GetResourceText("RES_LABEL_TEAM_SHARE_CONTROL"));
  const MergeGridTable& grid = shared.Table();
  ASSERT_EQ(grid.rowCount(), 5);
  ASSERT_EQ(grid.columnCount(), 4);
  EXPECT_EQ(grid.RowTexts(0), (QStringList{"", "(102)", "(104)", "(116)"}));
  EXPECT_EQ(grid.Text(1, 0), QString());
  EXPECT_EQ(grid.RowTexts(2), (QStringList{"31<1>", "O", "", ""}));
  EXPECT_EQ(grid.RowTexts(3), (QStringList{"45<1+>", "O", "O", ""}));
  EXPECT_EQ(grid.RowTexts(4), (QStringList{"150<*>", "O", "O", ""}));

  ReadCard(116, {45, 150});
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](auto& journal) { TeamViewsTest::Finish(journal, 116, 50); }));
  ASSERT_TRUE(WaitFor([&] { return grid.Text(3, 3) == QStringLiteral("O"); }));
  EXPECT_EQ(grid.RowTexts(4), (QStringList{"150<*>", "O", "O", "O"}));

  // At 1500 twips or less the grid keeps its place.
  shared.resize(ToPixels(4000), ToPixels(2400));
  const QRect placed = shared.Grid()->geometry();
  EXPECT_EQ(placed, QRect(ToPixels(60), ToPixels(60), shared.width() - ToPixels(120), shared.height() - ToPixels(120)));
  shared.resize(ToPixels(1500), ToPixels(2400));
  EXPECT_EQ(shared.Grid()->geometry(), placed);
  shared.resize(ToPixels(5000), ToPixels(2000));
  EXPECT_TRUE(SaveWindowScreenshot(shared, QStringLiteral("frmTeamShareCtrlInfo")));
}

// Not started: every slot with a runner gets "DNS" under the team's lock; a
// team without finishers closes its window, one with a finisher is warned
// about and stays.
TEST_F(TeamWindowsTest, NotStartedMarksEveryMemberAndClosesOrStaysByTheFinishers) {
  frmTeamInfo* empty = OpenTeam(desk, 5);
  ASSERT_NE(empty, nullptr);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  empty->ChangeButton(0)->click();
  EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Question);
  QPointer<frmTeamInfo> watched(empty);
  ASSERT_TRUE(WaitFor([&] { return watched.isNull(); })) << "closes after the marking";
  EXPECT_EQ(Sent(), (QStringList{"COMPULSORY_RESULT_EDIT,RUNNER_109,DNS,-1,0,-1,0,0,0",
                                  "COMPULSORY_RESULT_EDIT,RUNNER_121,DNS,-1,0,-1,0,0,0"}));
  ASSERT_TRUE(WaitFor([&] { return Member(root, 121).CompulsoryResult() == QStringLiteral("DNS"); }));

  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](auto& journal) { TeamViewsTest::Finish(journal, 127, 40); }));
  frmTeamInfo* finished = OpenTeam(desk, 12);
  ASSERT_NE(finished, nullptr);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  finished->ChangeButton(0)->click();
  const Prompt::Message& warning = prompt.Records().last().message;
  EXPECT_EQ(warning.text, GetResourceText("RES_WINDOW_RESULT_EXISTS"));
  EXPECT_EQ(warning.defaultButton, 2);
  ASSERT_TRUE(WaitFor([&] { return Member(desk, 142).CompulsoryResult() == QStringLiteral("DNS"); }));
  ASSERT_TRUE(WaitFor([&] { return finished->LabelText("lblStatus") == Team(desk, 12).StatusToString(); }));
  EXPECT_EQ(Open<frmTeamInfo>().size(), 1);
  EXPECT_TRUE(finished->DnsLockPanel()->isHidden());
}

// The result edit holds the team's lock: the other node's team window has
// both change buttons disabled and a second edit is refused; OK writes the
// log lines, then the records, and the root's team takes the result.
TEST_F(TeamWindowsTest, TheResultEditHoldsTheLockAndTheRootTakesTheEdit) {
  frmTeamInfo* info = OpenTeam(desk, 2);
  frmTeamInfo* onRoot = OpenTeam(root, 2);
  ASSERT_TRUE(info && onRoot);
  frmTeamResultEdit* edit = EditResult(*info);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->windowTitle(), GetResourceText("RES_WINDOW_TITLE_TEAM_RESULT_EDIT"));
  ASSERT_TRUE(WaitFor([&] { return Buttons(*onRoot) == Shown(false); }));
  onRoot->ChangeButton(1)->setEnabled(true);
  onRoot->ChangeButton(1)->click();
  frmTeamResultEdit* refused = nullptr;
  for (frmTeamResultEdit* open : Open<frmTeamResultEdit>())
    if (open != edit) refused = open;
  ASSERT_NE(refused, nullptr);
  ASSERT_TRUE(WaitFor([&] { return refused->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(refused->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*refused, QStringLiteral("frmTeamResultEdit-refused")));
  refused->close();

  const int logBefore = LogLines(desk);
  edit->Box(0)->setText(QStringLiteral("1:10:00"));
  edit->Box(1)->setText(QStringLiteral("+0:02:00"));
  edit->NotCompeteBox()->setChecked(true);
  EXPECT_TRUE(SaveWindowScreenshot(*edit, QStringLiteral("frmTeamResultEdit-editing")));
  edit->OkButton()->click();
  EXPECT_EQ(Commands(Sent()), (QStringList{"GOT_COMPULSORY_RESULT", "TEAM_NOT_COMPETE_EDIT"}));
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 2; })) << "a log line for each change";
  ASSERT_TRUE(WaitFor([&] { return Team(root, 2).NotCompeteFlag(); }));
  EXPECT_EQ(Team(root, 2).CompulsoryResult(), QStringLiteral("OK"));
  EXPECT_EQ(Team(root, 2).CompulsoryRecordTimeToString(QStringLiteral("h\\:nn\\:ss"), -1), QStringLiteral("1:10:00"));
  EXPECT_EQ(Team(root, 2).AdditionalRecordTimeToString(QStringLiteral("h\\:nn\\:ss"), -1), QStringLiteral("+0:02:00"));
  EXPECT_EQ(Team(root, 2).RankToString(), QString()) << "a team that does not compete has no rank";
  ASSERT_TRUE(WaitFor([&] { return Buttons(*onRoot) == Shown(true); })) << "the lock is given back";
}

// The texts as the team system reads them, shown before OK; OK without an
// edit writes nothing, even where the stored time is finer than the boxes.
TEST_F(TeamWindowsTest, TheResultEditShowsTheReadingOfItsTextsAndWritesOnlyEdits) {
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    journal.AddTeamCompulsoryResultEdit(TeamObjectId(3), QStringLiteral("OK"), 3723.0 / 86400.0, 400, 0.0, 0);
  }));
  frmTeamInfo* info = OpenTeam(desk, 3);
  ASSERT_NE(info, nullptr);
  frmTeamResultEdit* edit = EditResult(*info);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Box(0)->text(), QStringLiteral("1:02:03"));
  EXPECT_EQ(edit->Box(1)->text(), QString());
  EXPECT_TRUE(edit->CancelDisqualifyButton()->isHidden());
  EXPECT_FALSE(edit->DisqualifyButton()->isHidden());
  struct Case {
    const char* manual;
    const char* addition;
    const char* shown;  // the new result; empty: as the team system reads it
  };
  const Case cases[] = {
      {"DNS", "", "DNS"},   {"?", "", "?"},     {"Bad map", "", "Bad map"},
      {"1:00:00", "0:05:00", "1:05:00"}, {"ｏｋ", "", ""}, {"1:02:03.4", "", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.manual);
    edit->Box(0)->setText(QString::fromUtf8(test.manual));
    edit->Box(1)->setText(QString::fromUtf8(test.addition));
    const QString expected =
        *test.shown ? QString::fromUtf8(test.shown)
                    : TeamSystem(desk).GetResultEditResult(Team(desk, 3), edit->Box(0)->text(), edit->Box(1)->text())->Result();
    EXPECT_EQ(edit->NewResultText(), expected);
  }
  // Whole seconds: a number beyond a day is cut to six characters, with a beep.
  const struct {
    const char* typed;
    const char* kept;
    int beeps;
  } cuts[] = {{"1234567", "123456", 1}, {"-1234567", "-12345", 1}, {"abcdefgh", "abcdefgh", 0}, {"235959", "235959", 0}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.typed);
    const int before = beeps.count;
    edit->Box(0)->setText(QString::fromLatin1(cut.typed));
    EXPECT_EQ(edit->Box(0)->text(), QLatin1String(cut.kept));
    EXPECT_EQ(beeps.count - before, cut.beeps);
  }
  edit->DisqualifyButton()->click();
  EXPECT_EQ(edit->Box(0)->text(), TeamSystem(desk).DisqualifyExpression());
  EXPECT_EQ(QApplication::focusWidget() == edit->OkButton() || !edit->isActiveWindow(), true);
  EXPECT_TRUE(SaveWindowScreenshot(*edit, QStringLiteral("frmTeamResultEdit-disqualify")));

  // Back to the text it was filled with: the stored 1:02:03.400 stays.
  edit->Box(0)->setText(QStringLiteral("1:02:03"));
  edit->Box(1)->clear();
  edit->OkButton()->click();
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_EQ(Team(desk, 3).CompulsoryRecordMilliSec(), 400);
}

// A manual text a change record cannot hold is refused before anything is
// stocked; the edit stays open under its lock.
TEST_F(TeamWindowsTest, TheResultEditRefusesATextARecordCannotHold) {
  frmTeamInfo* info = OpenTeam(desk, 4);
  ASSERT_NE(info, nullptr);
  frmTeamResultEdit* edit = EditResult(*info);
  ASSERT_NE(edit, nullptr);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  edit->Box(0)->setText(QStringLiteral("late/ov2ld/start"));
  edit->OkButton()->click();
  EXPECT_TRUE(prompt.Records().last().message.text.contains(QStringLiteral("late/ov2ld/start")));
  EXPECT_EQ(edit->Frame().CurrentState(), clsLockedEdit::State::Editing);
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_TRUE(Locked(root, TeamObjectId(4)));
}

// Offline the change buttons are hidden and the result edit only says so;
// connected again the buttons come back.
TEST_F(TeamWindowsTest, OfflineTheChangeButtonsAreHiddenUntilConnected) {
  frmTeamInfo* info = OpenTeam(desk, 1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Buttons(*info), Shown(true));
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !info->ChangeButton(0)->isVisibleTo(info->MainPanel()); }));
  EXPECT_EQ(Buttons(*info), (QList<bool>{false, false, false, false}));
  EXPECT_FALSE(info->ShareControlButton()->isHidden()) << "shared controls still open";
  auto* offline = new frmTeamResultEdit;
  offline->DataSet(&desk.clientSystem, TeamObjectId(1));
  offline->show();
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(SaveWindowScreenshot(*offline, QStringLiteral("frmTeamResultEdit-offline")));
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmTeamInfo-offline")));
  offline->close();
  ASSERT_TRUE(desk.Join(port));
  ASSERT_TRUE(WaitFor([&] { return Buttons(*info) == Shown(true); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
