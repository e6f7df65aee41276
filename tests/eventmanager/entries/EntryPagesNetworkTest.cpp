/*
 * Edits a sample event through the entry list and card pages, saves it, and checks that a node
 * joined to a console process loads the same entries from that folder. The Dump overloads flatten
 * a document entry and a network record into the same text, so one list comparison covers all the
 * fields they name. The steps depend on their order: the expected texts are taken while the window
 * still owns the document, then the window is deleted, and only then does the console open the
 * folder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsManagerCourse.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsRunnerData.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "eventmanager/entries/EntryListRows.h"
#include "launcher/ConsoleProcess.h"
#include "eventmanager/entries/EntryListRows.h"
#include "launcher/LauncherTestSupport.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;

// What an entry is, as the document holds it and as a node of the network loads it.
QString Dump(int startNumber, const QString& className, const QString& name, int card, bool notCompete,
             const QString& member) {
  return QStringLiteral("%1|%2|%3|%4|%5|%6")
      .arg(startNumber)
      .arg(className, name)
      .arg(card)
      .arg(notCompete)
      .arg(member);
}
QString Dump(const OrvikClient2::clsManagerRunner& entry) {
  return Dump(entry.StartNumber(), entry.ClassName(), entry.RunnerName1(), entry.CardNumber(),
              entry.NotCompeteFlag(), entry.GroupMemberName(1));
}
// The caller supplies the start number it used in the lookup key, so here only the other fields
// are evidence of what the node loaded.
QString Dump(const OrvikClient2::clsRunnerData& runner, int startNumber) {
  return Dump(startNumber, runner.ClassName(), runner.RunnerName1(), runner.CardNumber(),
              runner.NotCompeteFlag(), runner.GroupMemberName(1));
}

class EntryPagesNetworkTest : public EntryPagesFixture {
 protected:
  // A fixture member outlives the console object in the test body, so the directory is removed
  // only after that object is gone.
  QTemporaryDir consoleHome;
};

TEST_F(EntryPagesNetworkTest, EditedEntriesAndHandedOutCardsReachAConsoleAndAJoinedNode) {
  window->ShowPanel(kEntryListPage);
  ctlSingleEventRunner& list = EntryPage();
  const RunnerPointer edited = Document().RunnerTable().Item(1);
  const RunnerPointer deleted = Document().RunnerTable().Item(2);
  // The numbers are copied now because they are still needed after one entry is deleted and the
  // document is gone.
  const int editedNumber = edited->StartNumber();
  const int deletedNumber = deleted->StartNumber();
  // The other class is the largest one, whose cards are handed out anew.
  QString otherClass;
  int otherSize = 0;
  for (const auto& record : Document().ClassTable()) {
    // Runners with and without a start time are in separate lists, so the class size is the sum of
    // both.
    const int size = record->StartTimeSettledRunnerList().Count() + record->StartTimeNoneRunnerList().Count();
    if (record->ClassName() != edited->ClassName() && record->ClassName() != deleted->ClassName() &&
        size > otherSize) {
      otherClass = record->ClassName();
      otherSize = size;
    }
  }
  // Four read cards and one typed number need five runners; the sixth leaves a row to spare.
  ASSERT_GE(otherSize, 6);
  QString newClass;
  // There is no break, so the last matching class wins. Leaving out otherClass keeps the edited
  // runner off the rows that receive cards.
  for (const auto& record : Document().ClassTable())
    if (record->ClassName() != edited->ClassName() && record->ClassName() != otherClass)
      newClass = record->ClassName();
  ASSERT_FALSE(newClass.isEmpty());
  for (const auto& runner : Document().RunnerTable())
    if (runner->ClassName() == otherClass) runner->setCardNumber(0);
  Document().NoticeRunnerDataChanged();

  // The class and the club of the entry list it.
  list.ClassBox()->setCurrentIndex(list.ClassBox()->findText(edited->ClassName()));
  // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the test emits
  // it itself.
  emit list.ClassBox()->activated(list.ClassBox()->currentIndex());
  EXPECT_TRUE(Rows(list.Table(), {3}).contains(edited->RunnerName1()));
  list.ClubOption()->click();
  list.ClubBox()->setCurrentIndex(list.ClubBox()->findText(edited->ClubName1()));
  emit list.ClubBox()->activated(list.ClubBox()->currentIndex());
  EXPECT_TRUE(Rows(list.Table(), {3}).contains(edited->RunnerName1()));

  // Found by part of its name and by its start number; edited in its window.
  list.SearchBox()->setText(edited->RunnerName1().left(edited->RunnerName1().size() - 1).toLower());
  list.Search();
  // Result windows left by the name search are closed before the search by number; the loop also
  // passes if none opened.
  for (QWidget* open : QApplication::topLevelWidgets())
    if (open->metaObject()->className() == QByteArray("OrvikEventManager2::frmManagerSearchResult"))
      open->close();
  list.SearchBox()->setText(QString::number(editedNumber));
  list.Search();
  ASSERT_EQ(OpenEditors().size(), 1);
  frmEditEntry* editor = OpenEditors()[0];
  const int classIndex = editor->ClassBox()->findText(newClass);
  editor->ClassBox()->setCurrentIndex(classIndex);
  emit editor->ClassBox()->activated(classIndex);
  editor->CourseOption(1)->click();
  // Item counts from 1, so Item(Count()) is the last course.
  const QString course = Document().CourseTable().Item(Document().CourseTable().Count())->CourseName();
  editor->CourseBox()->setEditText(course);
  // Typed without separators: 1111 must come back as 11:11:00 below.
  editor->StartTimeBox()->setText(u"1111"_qs);
  editor->DataBox(frmEditEntry::kName1)->setText(u"Edited Runner"_qs);
  editor->DataBox(frmEditEntry::kCardNumber)->setText(u"7654321"_qs);
  editor->NotCompeteBox()->setChecked(true);
  editor->OpenGroupMemberEditor();
  ASSERT_NE(editor->MemberEditForm(), nullptr);
  editor->MemberEditForm()->Box(1)->setText(u"Guest One"_qs);
  editor->MemberEditForm()->OkButton()->click();
  // The answer has to be queued before the click, because the prompt is answered while the click
  // is being handled.
  prompt.QueueAnswer(Prompt::Answer::Ok);
  editor->OkButton()->click();
  ASSERT_TRUE(OpenEditors().isEmpty());
  EXPECT_EQ(edited->CourseName(), course);
  EXPECT_EQ(edited->StartListStartTimeToString(), u"11:11:00"_qs);

  list.SearchBox()->setText(QString::number(deletedNumber));
  list.Search();
  ASSERT_EQ(OpenEditors().size(), 1);
  OpenEditors()[0]->DeleteOption()->setChecked(true);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  OpenEditors()[0]->OkButton()->click();
  EXPECT_FALSE(Entry(deletedNumber));

  // A stack of cards on the card assignment page, read from the reader panel.
  window->ShowPanel(kCardPage);
  ctlSingleEventCard& cards = CardPage();
  cards.ClassBox()->setCurrentIndex(cards.ClassBox()->findText(otherClass));
  emit cards.ClassBox()->activated(cards.ClassBox()->currentIndex());
  // The loop below relies on this: without stepping on, each card would go to the same runner.
  ASSERT_TRUE(cards.StepNextBox()->isChecked());
  QList<int> holders;
  for (int32_t card : {8100001, 8100002, 8100003, 2100004}) {
    const int row = cards.CurrentRow();
    ASSERT_GE(row, 1);
    // The holder is read before the signal, since the selection has moved to another row
    // afterwards.
    const int holder = EntryListRows::StartNumberOfCell(cards.Table().Text(row, 0));
    emit cards.Reader()->GettingCardData(card);
    EXPECT_EQ(Entry(holder)->CardNumber(), card) << "stored at once";
    EXPECT_GT(cards.CurrentRow(), row) << "the selection moved on";
    holders << holder;
  }
  // A number already used in another class: the question, answered Yes.
  const int typedHolder = EntryListRows::StartNumberOfCell(cards.Table().Text(cards.CurrentRow(), 0));
  RunnerPointer cardOwner;
  for (const auto& runner : Document().RunnerTable())
    if (!cardOwner && runner->ClassName() != otherClass && runner->CardNumber() != 0) cardOwner = runner;
  ASSERT_TRUE(cardOwner);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  cards.DataBox(ctlSingleEventCard::kCardNumberBox)->setText(QString::number(cardOwner->CardNumber()));
  PressEnter(cards.DataBox(ctlSingleEventCard::kCardNumberBox));
  // The owner's number is read again after the answer, so this also fails if Yes had cleared the
  // owner's card.
  EXPECT_EQ(Entry(typedHolder)->CardNumber(), cardOwner->CardNumber());
  holders << typedHolder;
  EXPECT_EQ(prompt.UnscriptedCount(), 0);

  // Saved, the folder serves the network.
  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  // The console reads the folder, not this document, so an unsaved change would never reach the
  // node.
  ASSERT_FALSE(Document().ModifiedFlag());
  QStringList expected{Dump(*edited)};
  for (int holder : holders) expected << Dump(*Entry(holder));
  // Ties the edited entry to literal values. Comparing document and node alone would also pass if
  // both had missed the edit.
  ASSERT_EQ(expected[0], Dump(editedNumber, newClass, u"Edited Runner"_qs, 7654321, true, u"Guest One"_qs));
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  // Deleting the window clears the QPointer, so TearDown skips its own closing and queues no
  // further answer.
  delete window.data();

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port, QStringList{u"/a:"_qs + folder});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsMainData& main = *node.clientSystem.DataSystemObject()->MainDataObject();
  // Having joined does not yet mean the entries are there, so the test polls for the edited one by
  // its key, RUNNER_ plus start number.
  ASSERT_TRUE(WaitFor([&] { return main.RunnerData(QStringLiteral("RUNNER_%1").arg(editedNumber)) != nullptr; }));
  QStringList joined;
  for (const int number : QList<int>{editedNumber} + holders) {
    const OrvikClient2::clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_%1").arg(number));
    // A missing runner becomes an empty text, which shows up as a mismatch in the comparison
    // instead of a null dereference.
    joined << (runner ? Dump(*runner, number) : QString());
  }
  EXPECT_EQ(joined, expected);
  // Checked after the wait, so null means the entry was left out and not that loading had yet to
  // start.
  EXPECT_EQ(main.RunnerData(QStringLiteral("RUNNER_%1").arg(deletedNumber)), nullptr);
  // The race-day card index finds each new card's runner.
  for (int32_t card : {7654321, 8100001, 8100002, 8100003, 2100004}) {
    const auto* found = main.RunnerListFromCardNumber(card);
    ASSERT_NE(found, nullptr) << card;
    ASSERT_EQ(found->Count(), 1) << card;
    EXPECT_EQ(found->Item(1)->CardNumber(), card);
  }
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
