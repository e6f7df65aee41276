/*
 * Adds three late entries through the extra entry window, saves the event, and checks that a node
 * joined to a console process loads them as the document held them. Each entry takes two steps: OK
 * in the opening window settles the start number and shows the form, and OK in the form stores the
 * entry. The same form object serves all the entries, including one that is cancelled in between.
 * The expected texts must be collected before the main window, which owns the document, is
 * deleted.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ModelGrid.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "tests/eventmanager/entries/ExtraEntryTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// An entry as the document holds it and as a node of the network loads it.
QString LateDump(int number, const QString& className, const QString& course, double startTime, const QString& name,
             const QString& club, int card, const QString& member) {
  // The start time is written in seconds, so both sides are compared as plain text and not as
  // floating-point values.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
      .arg(number)
      .arg(className, course)
      .arg(Common::CbasGeneral::TimeToSeconds(startTime))
      .arg(name, club)
      .arg(card)
      .arg(member);
}
QString LateDump(const OrvikClient2::clsManagerRunner& entry) {
  return LateDump(entry.StartNumber(), entry.ClassName(), entry.CourseName(), entry.StartListStartTime(),
              entry.RunnerName1(), entry.ClubName1(), entry.CardNumber(), entry.GroupMemberName(1));
}
QString LateDump(const OrvikClient2::clsRunnerData& runner, int number) {
  return LateDump(number, runner.ClassName(), runner.CourseName(), runner.StartListStartTime(), runner.RunnerName1(),
              runner.ClubName1(), runner.CardNumber(), runner.GroupMemberName(1));
}

class ExtraEntryNetworkTest : public ExtraEntryFixture {
 protected:
  // Selecting an item in code does not emit itemClicked, so the signal is sent by hand. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void Pick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
    emit list->itemClicked(found.first());
  }
  QTemporaryDir consoleHome;
};

TEST_F(ExtraEntryNetworkTest, LateEntriesReachAConsoleAndAJoinedNode) {
  // The fields are switched on before the window opens; the entries below fill in start times and
  // a group member.
  SetFields({{Item::kCourse, true}, {Item::kStartTime, true}, {Item::kGroupMember, true}});
  const auto first = Document().ClassTable().Item(1);
  const auto second = Document().ClassTable().Item(2);
  frmExtraEntry* opened = Open();
  ASSERT_NE(opened, nullptr);
  ctlExtraEntry* form = opened->EntryForm();

  // The orienteer file, imported through the field settings window.
  const QString chosen = temp.Path() + QStringLiteral("/late.csv");
  WriteOrienteerFile(chosen, kExtraEntryOrienteers);
  frmExtraEntrySetting* settings = opened->OpenFieldSetting();
  ASSERT_NE(settings, nullptr);
  // The file choice is queued first, because the click asks for it at once.
  prompt.QueueFiles({chosen});
  settings->OrienteerButton()->click();
  EXPECT_TRUE(QFile::exists(DatabaseFolder() + QStringLiteral("/late.csv")));
  settings->close();

  // 1: the automatic number, name and club from the suggestions, a group member.
  const qint32 automatic = opened->NextAutomaticNumber();
  opened->OkButton()->click();
  ASSERT_TRUE(form->isVisible());
  // Typed in lower case on purpose: the stored entry must carry the class name in its own
  // spelling, as the literal check below demands.
  form->ClassBox()->setEditText(first->ClassName().toLower());
  PressEnter(form->ClassBox()->lineEdit());
  form->StartTimeBox()->setText(u"1301"_qs);
  form->NameBox(Field::kRunnerName1)->setText(u"bo"_qs);
  Pick(form->NameList(Field::kRunnerName1), u"Bo Alm"_qs);
  Pick(form->NameList(Field::kClubName1), u"Hill OK"_qs);
  form->CardNumberBox()->setText(u"9400001"_qs);
  form->OpenGroupMembers();
  ASSERT_NE(form->MemberEditForm(), nullptr);
  form->MemberEditForm()->Box(1)->setText(u"Friend"_qs);
  form->MemberEditForm()->OkButton()->click();
  form->OkButton()->click();
  ASSERT_FALSE(form->isVisible());
  ASSERT_TRUE(Entry(automatic));

  // 2: a typed number, a person from the competitor id register.
  opened->AutoNumberCheck()->click();
  opened->StartNumberBox()->setText(u"950"_qs);
  opened->OkButton()->click();
  form->ClassBox()->setEditText(second->ClassName());
  PressEnter(form->ClassBox()->lineEdit());
  form->StartTimeBox()->setText(u"13.02"_qs);
  form->CompetitorListButton()->click();
  OrvikClientCtrl2::frmCompetitorIdList* list = form->CompetitorListForm();
  ASSERT_NE(list, nullptr);
  // Stays -1 if the id is not listed, and the ASSERT then stops the test before the grid is
  // touched. The search starts at 1, as Rows does.
  int row = -1;
  for (int r = 1; r < list->Table().rowCount(); ++r)
    if (list->Table().Text(r, 0) == u"SE-3"_qs) row = r;
  ASSERT_GT(row, 0);
  list->Grid()->setCurrentIndex(list->Table().index(row, 0));
  list->SelectButton()->click();
  // Nothing was typed into the card box, so 3001 can only have come from the selected person.
  EXPECT_EQ(form->CardNumberBox()->text(), u"3001"_qs);
  form->OkButton()->click();
  ASSERT_TRUE(Entry(950));

  // A cancelled one leaves nothing behind.
  opened->StartNumberBox()->setText(u"951"_qs);
  opened->OkButton()->click();
  form->NameBox(Field::kRunnerName1)->setText(u"Never Entered"_qs);
  form->CancelButton()->click();
  EXPECT_FALSE(Entry(951));

  // 3: the automatic number again.
  opened->AutoNumberCheck()->click();
  // The last stored number is 950 and the cancelled 951 was never taken, so the next automatic
  // number is 951 again.
  EXPECT_EQ(opened->StartNumberBox()->text(), u"951"_qs);
  opened->OkButton()->click();
  form->ClassBox()->setEditText(first->ClassName());
  PressEnter(form->ClassBox()->lineEdit());
  form->NameBox(Field::kRunnerName1)->setText(u"Typed Late"_qs);
  form->NameBox(Field::kClubName1)->setText(u"north"_qs);
  Pick(form->NameList(Field::kClubName1), u"North OK"_qs);
  form->CardNumberBox()->setText(u"9400003"_qs);
  form->OkButton()->click();
  ASSERT_TRUE(Entry(951));
  EXPECT_EQ(prompt.UnscriptedCount(), 0);

  // The entry list page shows them at once.
  ctlSingleEventRunner& page = EntryPage();
  page.ClassBox()->setCurrentIndex(page.ClassBox()->findText(first->ClassName()));
  emit page.ClassBox()->activated(page.ClassBox()->currentIndex());
  // Only the first and third entries are looked for, as 950 went into the second class.
  const QStringList names = Rows(page.Table(), {3});
  EXPECT_TRUE(names.contains(u"Bo Alm"_qs));
  EXPECT_TRUE(names.contains(u"Typed Late"_qs));

  QStringList expected;
  for (int number : {automatic, 950, 951}) expected << LateDump(*Entry(number));
  // Literal values show that the input was understood, not just passed on: 1301 became 13:01:00,
  // and 13.02 in the next check became 13:02:00.
  ASSERT_EQ(expected[0], LateDump(automatic, first->ClassName(), first->CourseName(), TimeOf(u"13:01:00"_qs),
                              u"Bo Alm"_qs, u"Hill OK"_qs, 9400001, u"Friend"_qs));
  // Name, club and card come from the register. The name holds characters outside ASCII, so it
  // also tests that such text survives saving and the network.
  ASSERT_EQ(expected[1], LateDump(950, second->ClassName(), second->CourseName(), TimeOf(u"13:02:00"_qs),
                              u"\uFF21\uFF4E\uFF4E\uFF49\uFF4B\uFF41 Ek"_qs, u"North OK"_qs, 3001, QString()));
  opened->close();
  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  ASSERT_FALSE(Document().ModifiedFlag());
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  // The window has to be gone before the console opens the same folder; TearDown then finds the
  // pointer null and does nothing more with it.
  delete window.data();

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port, QStringList{u"/a:"_qs + folder});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsMainData& main = *node.clientSystem.DataSystemObject()->MainDataObject();
  // Waits for the entry that was added last before any of the three is read.
  ASSERT_TRUE(WaitFor([&] { return main.RunnerData(QStringLiteral("RUNNER_951")) != nullptr; }));
  QStringList joined;
  for (int number : {automatic, 950, 951}) {
    const OrvikClient2::clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_%1").arg(number));
    joined << (runner ? LateDump(*runner, number) : QString());
  }
  EXPECT_EQ(joined, expected);
  // 952 would exist if the cancelled entry had used up 951 and pushed the third entry on by one.
  EXPECT_EQ(main.RunnerData(QStringLiteral("RUNNER_952")), nullptr);
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
