#pragma once

#include "StyleEventFixture.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/journal/clsChangesData.h"
#include "client/services/AutoPrintTestSupport.h"
#include "client/system/ClientSystemTestSupport.h"

namespace OrvikClient2::StyleTest {

// A root node on the relay event: relay class H21 of three legs with the
// teams 1 "Forest A", 2 "Forest B" (outside the competition) and 3 "North"
// (which has no third runner), relay class D21 of two legs with team 4
// "Ladies" (outside the competition).
class RelayStyleTest : public StyleEventTest {
 protected:
  void SetUp() override {
    StyleEventTest::SetUp();
    ASSERT_TRUE(AutoPrintTest::UseFixtureEvent(eventFolder.path(), QStringLiteral("relay/event")));
  }

  // Started with the event documents the style engine builds itself.
  void StartOnTheEventDocuments() {
    Start();
    xmlData->SetDocumentSource(nullptr);
  }

  // Each leg of Forest B runs 25 minutes, of Forest A 30 and of Ladies 40,
  // so the results of H21 come in another order than its entries.
  void RecordResults() {
    constexpr double kMinute = 60.0 / 86400.0;
    clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    const QList<std::pair<const char*, int>> finishes = {
        {"RUNNER_101", 30}, {"RUNNER_102", 30}, {"RUNNER_103", 30}, {"RUNNER_201", 25},
        {"RUNNER_202", 25}, {"RUNNER_203", 25}, {"RUNNER_401", 40}, {"RUNNER_402", 40}};
    for (const auto& [runner, minutes] : finishes)
      journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                                minutes * kMinute, 0, -1.0, 0);
    journal.FlashStock();
    const clsRelayData* relay = dynamic_cast<clsRelayData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Relay));
    ASSERT_NE(relay, nullptr);
    ASSERT_TRUE(ClientSystemTest::WaitFor([relay] {
      const clsRelayTeamData* first = relay->RelayTeamData(QStringLiteral("RELAY_TEAM_1"));
      const clsRelayTeamData* last = relay->RelayTeamData(QStringLiteral("RELAY_TEAM_4"));
      return first && first->Rank() != 0 && last && !last->ResultToString().isEmpty();
    }));
  }
};

}  // namespace OrvikClient2::StyleTest
