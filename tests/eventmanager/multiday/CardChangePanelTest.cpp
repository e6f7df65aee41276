/*
 * The tests check which entries ran a stage with a card other than their registered one, and how
 * the user accepts the new cards. CardChangeList::Build compares the entries of the manager with
 * results, either imported ones passed in or those stored in the entries. The panel shows the
 * resulting rows with check boxes and emits the ticked ones as a table of entries. It does not
 * change its list on that signal, since a new list comes from the next RefreshView.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/multiday/CardChangeList.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiCardResult.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::clsMultiDayEventResult;

std::shared_ptr<clsMultiDayEventResult> Result(const QString& entryId, int card, const QString& memo = {}) {
  auto result = std::make_shared<clsMultiDayEventResult>();
  result->setMultiDayEventId(QStringLiteral("D1"));
  result->setMultiDayEntryId(entryId);
  result->setCardNumber(card);
  result->setCardMemo(memo);
  return result;
}

class CardChangePanelTest : public ::testing::Test {
 protected:
  void SetUp() override { manager.DataSet(folder.path(), nullptr, nullptr, nullptr); }
  // A negative storedResultCard means no stored result, while 0 stores a result with card 0. The
  // memos differ, "own" for the entry and "used" for the result, so a row shows where its memo
  // came from.
  std::shared_ptr<clsMultiDayEntryData> AddEntry(const QString& id, int card, int storedResultCard = -1) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(id);
    entry->setClassName(QStringLiteral("M21E"));
    entry->setRunnerName1(QStringLiteral("Runner ") + id);
    entry->setCardNumber(card);
    entry->setCardMemo(QStringLiteral("own"));
    if (storedResultCard >= 0) entry->setEventResult(QStringLiteral("D1"), Result(id, storedResultCard, "used"));
    manager.EntryDataTable().Add(entry, entry->ObjectId());
    return entry;
  }
  // The keys are numbered by position, RUNNER_1, RUNNER_2 and so on, so two results of one entry
  // fit in the list and the match with an entry has to go by the entry id.
  static CardChangeList::ResultList Results(const QList<std::shared_ptr<clsMultiDayEventResult>>& results) {
    CardChangeList::ResultList list;
    int k = 0;
    for (const auto& result : results) list.Add(result, QStringLiteral("RUNNER_%1").arg(++k));
    return list;
  }
  QStringList ListedIds(const CardChangeList& list) const {
    QStringList ids;
    for (const auto& record : list.Records()) ids << record->EntryId();
    return ids;
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Declared after the prompt it refers to, so it is destroyed first and never outlives it.
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
  clsMultiDayManager manager;
};

TEST_F(CardChangePanelTest, OnlyEntriesThatRanWithAnotherCardAreListed) {
  AddEntry("1", 501);  // another card: listed
  AddEntry("2", 502);  // its own card
  AddEntry("3", 0);    // no card registered
  AddEntry("4", 504);  // the result has card 0
  AddEntry("5", 505);  // accepted before
  AddEntry("6", 506);  // no result
  AddEntry("7", 507);  // another card, the memo too
  // The last result has no entry id. It must give neither a row nor a duplicate message.
  const auto results = Results({Result("1", 601), Result("2", 502), Result("3", 603), Result("4", 0),
                                Result("5", 605), Result("7", 607, "hired"), Result("", 999)});
  OrvikClient2::MultiDayEntryTable applied;
  // Item 5 is entry "5", as the table counts from 1. Its cards 505 and 605 differ, so it is this
  // table alone that keeps it off the list.
  applied.Add(manager.EntryDataTable().Item(5), QStringLiteral("MULTI_ENTRY_5"));
  CardChangeList list;
  list.Build(manager.EntryDataTable(), "D1", results, applied, "->");
  EXPECT_EQ(ListedIds(list), (QStringList{"1", "7"}));
  const auto& record = list.Records().Item(2);
  // The record has the object id of the original entry but the card and memo of the result, so the
  // receiver can find the entry and knows what to set.
  EXPECT_EQ(record->ObjectId(), "MULTI_ENTRY_7");
  EXPECT_EQ(record->CardNumber(), 607);
  EXPECT_EQ(record->CardMemo(), "hired");
  EXPECT_TRUE(record->RunnerName1().isEmpty()) << "a card-change record carries nothing else";
  // The row texts count from 0 and the records from 1, so at(1) and Item(2) both belong to entry
  // 7.
  EXPECT_EQ(list.RowTexts().at(1), "7  M21E  Runner 7           507 own      ->      607 hired");
  EXPECT_TRUE(list.DuplicateMessages().isEmpty());
}

TEST_F(CardChangePanelTest, WithoutAnImportTheStoredResultsGiveTheRowsAndDuplicatesAreReported) {
  AddEntry("1", 501, 601);
  AddEntry("2", 502, 502);
  CardChangeList list;
  // With no import given, the result stored for the stage is compared: 601 against 501 gives a
  // row, 502 against 502 does not.
  list.Build(manager.EntryDataTable(), "D1", std::nullopt, std::nullopt, "->");
  EXPECT_EQ(ListedIds(list), QStringList{"1"});
  // An empty import is still an import: the stored results are not used.
  list.Build(manager.EntryDataTable(), "D1", CardChangeList::ResultList(), std::nullopt, "->");
  EXPECT_TRUE(list.Records().IsEmpty());
  // Two imported results of one entry: one message for the second, the first is used.
  list.Build(manager.EntryDataTable(), "D1", Results({Result("2", 702), Result("2", 802), Result("2", 902)}),
             std::nullopt, "->");
  // Three results of entry 2 give two messages, one for each result after the first. Entry 1 is
  // not listed, as its stored 601 is not looked at during an import.
  EXPECT_EQ(list.DuplicateMessages().size(), 2);
  EXPECT_TRUE(list.DuplicateMessages().first().endsWith("EntryID : 2"));
  ASSERT_EQ(ListedIds(list), QStringList{"2"});
  EXPECT_EQ(list.Records().Item(1)->CardNumber(), 702);
}

TEST_F(CardChangePanelTest, ThePanelTicksClearsAndHandsOverTheTickedRows) {
  // Registered cards 501 to 504 and stored ones 601 to 604 differ in each entry, so a refresh from
  // the stored results lists all four.
  for (int k = 1; k <= 4; ++k) AddEntry(QString::number(k), 500 + k, 600 + k);
  auto* panel = qobject_cast<ctlMultiCardResult*>(OrvikClientCtrl2::ControlFactory::Create(
      OrvikClientCtrl2::ControlFactory::ProgramName("ctlMultiCardResult")));
  ASSERT_NE(panel, nullptr);
  // The factory hands out a bare pointer. The local owner deletes the panel at the end of the
  // test, before the fixture's manager that was given to it.
  std::unique_ptr<ctlMultiCardResult> owner(panel);
  panel->DataSet(&manager, "D1");
  panel->RefreshView(CardChangeList::ResultList(), std::nullopt);
  EXPECT_EQ(panel->List()->count(), 0);
  panel->RefreshView(Results({Result("1", 601), Result("1", 701)}), std::nullopt);
  EXPECT_EQ(prompt.MessageTexts().size(), 1) << "one message for the second result of entry 1";
  EXPECT_EQ(panel->List()->count(), 1) << "the list is still built";
  panel->RefreshView(std::nullopt, std::nullopt);
  ASSERT_EQ(panel->List()->count(), 4);
  EXPECT_EQ(panel->List()->currentRow(), -1);

  QList<OrvikClient2::MultiDayEntryTable> handed;
  // The signal passes the table by reference, so the handler copies it to keep each click apart.
  QObject::connect(panel, &ctlMultiCardResult::ApplyButtonClicked,
                   [&](const OrvikClient2::MultiDayEntryTable& selected) { handed << selected; });
  // A click with nothing ticked still emits, with an empty table, so the receiver must cope with
  // one.
  panel->ApplyButton()->click();
  ASSERT_EQ(handed.size(), 1);
  EXPECT_TRUE(handed[0].IsEmpty());
  // List rows count from 0: rows 1 and 3 are the entries 2 and 4.
  panel->List()->item(1)->setCheckState(Qt::Checked);
  panel->List()->item(3)->setCheckState(Qt::Checked);
  panel->ApplyButton()->click();
  ASSERT_EQ(handed.size(), 2);
  EXPECT_EQ(handed[1].Count(), 2);
  EXPECT_TRUE(handed[1].HasKey("MULTI_ENTRY_2"));
  EXPECT_TRUE(handed[1].HasKey("MULTI_ENTRY_4"));
  EXPECT_EQ(panel->List()->count(), 4) << "the window refreshes the list, not the panel";

  // A row is made current first, so the -1 below shows that the button removed the selection and
  // not that there was none.
  panel->List()->setCurrentRow(2);
  panel->AllButton()->click();
  for (int row = 0; row < 4; ++row) EXPECT_EQ(panel->List()->item(row)->checkState(), Qt::Checked);
  EXPECT_EQ(panel->List()->currentRow(), -1);
  panel->List()->setCurrentRow(1);
  panel->ClearButton()->click();
  for (int row = 0; row < 4; ++row) EXPECT_EQ(panel->List()->item(row)->checkState(), Qt::Unchecked);
  EXPECT_EQ(panel->List()->currentRow(), -1);
}

}  // namespace
}  // namespace OrvikEventManager2
