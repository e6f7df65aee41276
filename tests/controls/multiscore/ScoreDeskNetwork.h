/*
 * Sets up a small score event on two clients in one process, a root and a desk joined through a
 * free port, as the base for score desk tests. SetUp writes the event files, opens the root on
 * them, joins the desk and waits for its data before reading two cards. A reading runs from an
 * outline through a physical card and the card manager to a sent command, and ends when the desk
 * knows the card. Records replayed at both nodes are collected for the tests. The static accessors
 * take the node as an argument, so a test can compare both sides.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/ScoreCardManagerComponent.h"
#include "common/TextFileWriter.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace OrvikClientCtrl2::ScoreDeskTest {

using namespace OrvikClient2::CourseCheckTest;

// A small score event on two nodes: the root "hq" (node B) and the desk
// "desk2" (node A). S60 runs one hour with a point off per started minute
// late; control 33 scores at every visit. Ann (1, card 501) and Bea (2,
// card 502) have read their cards at the root; Cid (3) has none; Dan (4)
// runs the open class without score rules; Eve (5) runs S8, where any
// control counts as the finish.
class ScoreDeskNetworkTest : public ::testing::Test {
 protected:
  // The files must exist before OpenRoot gets the folder, and the root must be open before the
  // desk can join its port. A failed assertion inside a helper ends that helper alone, hence the
  // ASSERT_NO_FATAL_FAILURE around the readings.
  void SetUp() override {
    Write("Options.dat", {"SCORE = Score.dat"});
    Write("Class.dat", {"Class,Competition Time,Deduction Rate,Deduction Point", "S60,60,60,1",
                        "Open,,,", "S8,60,60,1"});
    // The plus marks a control that scores at each visit. An F marks the finish of a class: unit
    // 9999 for S60, and the star, which stands for any unit, for S8.
    Write("Score.dat", {"Code,Unit,S60,S8", "31,31,10,10", "32,32,20,20", "33,33,5+,5+", "45,45,7,7",
                        ",9999,F,", ",*,,F"});
    // A second card number column lets a competitor use several cards.
    const QString cards = severalCardsACompetitor ? QStringLiteral(",,") : QStringLiteral(",");
    // The rows need as many fields as the header. With one card column Ann's row ends in "501" and
    // Cid's in a single comma; with two, Ann's ends in "501," and Cid's in two commas.
    Write("Startlist.dat",
          {QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number") +
               (severalCardsACompetitor ? QStringLiteral(",Card2") : QString()),
           QStringLiteral("1,S60,Ann,Nord OK,10:00:00,501") + cards.left(cards.size() - 1),
           QStringLiteral("2,S60,Bea,Alpha,10:00:00,502") + cards.left(cards.size() - 1),
           QStringLiteral("3,S60,Cid,Alpha,10:00:00") + cards,
           QStringLiteral("4,Open,Dan,Alpha,10:00:00") + cards,
           QStringLiteral("5,S8,Eve,Nord OK,10:00:00") + cards});
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(desk.Join(port));
    // The start list reaches the desk over the network, so the runner is looked up here until the
    // result is no longer null.
    ASSERT_TRUE(NetViewsTest::WaitFor([this] { return Main(desk).RunnerData("RUNNER_4"); }));
    // The node pointer is captured by value, because the loop variable is gone by the time a
    // signal arrives.
    for (NetViewsTest::Program* node : {&root, &desk})
      QObject::connect(node->clientSystem.NetworkSystemObject()->SyncDataObject(
                           QStringLiteral("CHANGES")),
                       &OrvikClient2::clsSyncData::GotAdditionalData, &deskWindow,
                       [this, node](const QStringList& lines) {
                         // Drops the first two comma-separated fields: "a,b,class,command,fields"
                         // is kept as "class,command,fields". Blank lines are skipped.
                         for (const QString& line : lines)
                           if (!line.trimmed().isEmpty())
                             (node == &root ? arrivedAtRoot : arrivedAtDesk) << line.section(u',', 2);
                       });
    // Ann visits 31 twice and finishes 55 minutes 30 seconds after her 10:00 start, within the
    // hour of S60.
    ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(501,
                                                 {{31, Hms(10, 10, 0)},
                                                  {32, Hms(10, 20, 0)},
                                                  {31, Hms(10, 25, 0)}},
                                                 Hms(10, 55, 30))));
    ASSERT_NO_FATAL_FAILURE(ReadAtRoot(SIPunches(502, {{45, Hms(10, 30, 0)}}, Hms(10, 50, 0))));
    // The two readings above left records as well; clearing them lets a test see its own changes.
    arrivedAtRoot.clear();
    arrivedAtDesk.clear();
    deskWindow.show();
  }
  // Takes lines that are already QStrings, such as the start list put together above. The overload
  // below takes plain literals and reads them as Latin-1.
  void Write(const char* name, const QStringList& lines) {
    Common::TextFileWriter writer(folder.filePath(QString::fromLatin1(name)));
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
    writer.Commit();
  }
  void Write(const char* name, std::initializer_list<const char*> lines) {
    Common::TextFileWriter writer(folder.filePath(QString::fromLatin1(name)));
    for (const char* line : lines) writer.WriteUnicodeLine(QString::fromLatin1(line));
    writer.Commit();
  }
  // Other fields of the outline keep their defaults. A finish of kNone makes a card without a
  // finish time.
  static SICardOutline SIPunches(int number, const std::vector<Punch>& punches, double finish) {
    SICardOutline card;
    card.number = number;
    card.punches = punches;
    card.finish = finish;
    return card;
  }
  static std::shared_ptr<OrvikClient2::clsPhysicalCardData> ReadSI(const SICardOutline& outline) {
    auto card = std::make_shared<OrvikClient2::clsPhysicalCardData>();
    card->SetSICardData(SICard(outline));
    return card;
  }
  // Reads a card at the root's score desk and waits until the desk knows it.
  void ReadAtRoot(const SICardOutline& outline) {
    ReadCardAtRoot(ReadSI(outline), outline.number);
  }
  // The number must be the one on the card, since the wait at the end searches the desk's registry
  // for it.
  void ReadCardAtRoot(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card, int number) {
    auto* component = root.clientSystem.Component<OrvikClient2::ScoreCardManagerComponent>();
    ASSERT_NE(component, nullptr);
    auto manager = component->StartCardReading(false, false);
    manager->AddReadCard(card);
    manager->CheckData();
    // An incomplete reading is cancelled rather than left open at the manager.
    if (manager->IsComplete())
      manager->SendCommand(true);
    else
      manager->CancelOperation();
    ASSERT_TRUE(NetViewsTest::WaitFor([&] { return !CardIdOf(desk, number).isEmpty(); })) << number;
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  // Dereferences the lookup, so the competitor must already be known at that node.
  static OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, const char* id) {
    return *Main(node).RunnerData(QString::fromLatin1(id));
  }
  static OrvikClient2::clsScoreData& Score(NetViewsTest::Program& node) {
    // A cast to a reference throws std::bad_cast on a wrong type instead of giving null.
    return dynamic_cast<OrvikClient2::clsScoreData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
  }
  static OrvikClient2::clsScoreRunnerData& ScoreRunner(NetViewsTest::Program& node, const char* id) {
    return *Score(node).ScoreRunnerData(QString::fromLatin1(id), false);
  }
  static OrvikClient2::clsCardData& Cards(NetViewsTest::Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  // The registry's identity of a read card of that number; empty for none.
  static QString CardIdOf(NetViewsTest::Program& node, int number) {
    OrvikClient2::clsCardData& cards = Cards(node);
    // Items count from 1. A missing table ends the search at once, and items without a physical
    // card are passed over. If several cards share the number, the first one found is returned.
    for (int i = 1; cards.CardTable() && i <= cards.CardTable()->Count(); ++i)
      if (const auto item = cards.CardItem(i))
        if (const auto card = cards.PhyisicalCardData(item); card && card->CardNumber() == number)
          return item->ObjectId();
    return QString();
  }
  static bool Locked(NetViewsTest::Program& node, const char* id) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(
        QString::fromLatin1(id));
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }

  // Read in SetUp, so a derived fixture has to set it before that runs, for instance in its
  // constructor.
  bool severalCardsACompetitor = false;
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Refers to the prompt above it, so it must be declared after it and is destroyed before it.
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  qint32 port = NetViewsTest::FreePort();
  // Both clients stand after the home, the prompt and the folder, and so are destroyed while these
  // still exist.
  NetViewsTest::Program root{QStringLiteral("hq"), true};
  NetViewsTest::Program desk{QStringLiteral("desk2"), false};
  // hostA belongs to the desk and hostB to the root, matching their node letters. Both refer to a
  // client and must be declared after the two.
  DialogHostWindow hostA{desk};
  DialogHostWindow hostB{root};
  QWidget deskWindow;
  // The records each node replayed since the set-up, as "class,command,fields".
  QStringList arrivedAtRoot;
  QStringList arrivedAtDesk;
};

}  // namespace OrvikClientCtrl2::ScoreDeskTest
