/*
 * Checks which window opens for an identity, a collection of identities or a value that is
 * neither, and how a host can put its own window in place of the library's. Cards are read at the
 * desk and looked up in the root client system, which the dispatcher is then called with. The
 * fixture logs the values offered to the host in one list, so a test clears that list before the
 * call it wants to judge. Opened windows stay open within a test, which is why the checks compare
 * counts before and after a call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/basClientControlWindows.h"
#include "tests/controls/shell/DialogHostTestSupport.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsCardData;
using OrvikClient2::DataObjectRole;

// The digits that end each identity are the card number given to the journal in
// ReadCardsAtTheDesk.
const QString kReadTestCard = QStringLiteral("CARD_TEST_8001092");
const QString kReadUnattendedCard = QStringLiteral("CARD_UNATTENDED_8001093");
const QString kReadAttendedCard = QStringLiteral("CARD_ATTENDED_8001094");

// The host of the dialog, which writes down every value the client system
// offers it and, when `intercepting`, shows the competitors itself.
class ObjectWindowDispatcherTest : public DialogHostTest::DialogHost {
 protected:
  void SetUp() override {
    DialogHost::SetUp();
    QObject::connect(&root.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                     [this](const QVariant& value, QObject*& useAnotherForm) {
                       // Logged before the decision to intercept, so the list shows what was
                       // offered whether or not the host took it. The answer goes back through the
                       // reference parameter, which the caller reads once the signal has been
                       // delivered.
                       asked.append(value);
                       if (intercepting && value.toString().startsWith(QLatin1String("RUNNER_")))
                         useAnotherForm = &hostWindow;
                     });
  }
  // Reads three cards at the desk, one of each status that has a window.
  void ReadCardsAtTheDesk() {
    OrvikClient2::clsChangesData& journal =
        *desk.clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddGotTestCard(kReadTestCard, 8001092, OrvikClient2::ocdSI, QString());
    journal.AddGotUnattendedCard(kReadUnattendedCard, 8001093, OrvikClient2::ocdSI, QString());
    journal.AddGotAttendedCard(kReadAttendedCard, 8001094, QStringLiteral("RUNNER_104"),
                               OrvikClient2::ocdSI, QString());
    ASSERT_TRUE(journal.FlashStock());
    // The cast to a reference throws when the object is of another type, so a wrong role ends the
    // test here instead of giving a null pointer.
    auto& cards = dynamic_cast<clsCardData&>(
        *root.clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
    // The cards are added on one client system and appear on another, so their arrival has to be
    // waited for. The wait is for the card added last; the status checks below count on the two
    // earlier ones being there by then.
    ASSERT_TRUE(
        NetViewsTest::WaitFor([&] { return cards.CardItem(kReadAttendedCard) != nullptr; }));
    ASSERT_EQ(cards.CardItem(kReadTestCard)->Status(), OrvikClient2::ocsTest);
    ASSERT_EQ(cards.CardItem(kReadUnattendedCard)->Status(), OrvikClient2::ocsUnattended);
  }
  // Every window the dispatcher can open, as the library lists them.
  static int OpenCount() {
    // A window class left out of this list would not be counted, and a case that opens it would
    // fail on the count. A new kind of window therefore needs its name here as well as a row in
    // the case table.
    int count = 0;
    for (const char* className :
         {"frmRunnerInfo", "frmRelayTeamInfo", "frmTeamInfo", "frmClassInfo", "frmRelayClassInfo",
          "frmCourseInfo", "frmTeamClassInfo", "frmEventInfo", "frmEmitRtrSessionView",
          "frmTestCardInfo", "frmCompetitorCardInfo", "frmSearchResult"})
      count += OpenWindowList::Windows(QLatin1String(className)).size();
    return count;
  }

  QVariantList asked;
  bool intercepting = false;
  // Only its address matters: the tests compare it with the returned window and never show it.
  QWidget hostWindow;
};

TEST_F(ObjectWindowDispatcherTest, EachIdentityOpensTheWindowOfItsKind) {
  // Needed before the table runs: the card cases depend on the status of a card already read, and
  // CARD_NOT_READ shows that a card prefix alone opens nothing.
  ReadCardsAtTheDesk();
  struct Case {
    QVariant value;
    // None when nothing opens.
    const char* className;
    // The stand-in's initialisation.
    QString call;
  };
  // The last identity is of no known kind, yet the collection still goes to the search result
  // window with its three texts unchanged.
  const QStringList several{QStringLiteral("RUNNER_104"), QStringLiteral("CLASS_1"),
                            QStringLiteral("NOTHING")};
  // Prefixes count from the first character and in upper case, so XRUNNER_104 and runner_104 open
  // nothing. EVENT has to match as a whole: EVENT_1 opens nothing, while RUNNER_ without a number
  // still opens its window.
  const std::vector<Case> cases{
      {QStringLiteral("RUNNER_104"), "frmRunnerInfo", QStringLiteral("DataSet RUNNER_104")},
      {QStringLiteral("RELAY_TEAM_3"), "frmRelayTeamInfo", QStringLiteral("DataSet RELAY_TEAM_3")},
      {QStringLiteral("TEAM_TEAM_2"), "frmTeamInfo", QStringLiteral("DataSet TEAM_TEAM_2")},
      {QStringLiteral("CLASS_1"), "frmClassInfo", QStringLiteral("DataSet CLASS_1")},
      {QStringLiteral("RELAY_CLASS_1"), "frmRelayClassInfo",
       QStringLiteral("DataSet RELAY_CLASS_1")},
      {QStringLiteral("COURSE_A"), "frmCourseInfo", QStringLiteral("DataSet COURSE_A")},
      {QStringLiteral("TEAM_CLASS_1"), "frmTeamClassInfo", QStringLiteral("DataSet TEAM_CLASS_1")},
      {QStringLiteral("EVENT"), "frmEventInfo", QStringLiteral("DataSet")},
      {QStringLiteral("EMIT_RTR_SESSION_5"), "frmEmitRtrSessionView",
       QStringLiteral("DataSet EMIT_RTR_SESSION_5")},
      // A prefix alone.
      {QStringLiteral("RUNNER_"), "frmRunnerInfo", QStringLiteral("DataSet RUNNER_")},
      {QStringLiteral("TEAM_CLASS_"), "frmTeamClassInfo", QStringLiteral("DataSet TEAM_CLASS_")},
      {kReadTestCard, "frmTestCardInfo", QStringLiteral("DataSetByCard ") + kReadTestCard},
      {kReadUnattendedCard, "frmCompetitorCardInfo",
       QStringLiteral("DataSet ") + kReadUnattendedCard},
      {kReadAttendedCard, "frmCompetitorCardInfo", QStringLiteral("DataSet ") + kReadAttendedCard},
      {QStringList{QStringLiteral("COURSE_B")}, "frmCourseInfo",
       QStringLiteral("DataSet COURSE_B")},
      {several, "frmSearchResult", QStringLiteral("DataSet ") + several.join(u' ')},
      {QStringLiteral("CARD_NOT_READ"), nullptr, {}},
      {QStringLiteral("EVENT_1"), nullptr, {}},
      {QStringLiteral("event"), nullptr, {}},
      {QStringLiteral("runner_104"), nullptr, {}},
      {QStringLiteral("XRUNNER_104"), nullptr, {}},
      {QString(), nullptr, {}},
      {QStringList{}, nullptr, {}},
      {QVariant(104), nullptr, {}},
      {QVariant(), nullptr, {}},
  };
  for (const Case& each : cases) {
    // The type name tells apart the cases whose text is empty, such as an empty string and an
    // empty list.
    SCOPED_TRACE(
        (each.value.toStringList().join(u',') + u' ' + QString::fromLatin1(each.value.typeName()))
            .toStdString());
    // Taken anew for each case, because the windows of the earlier cases are still open and
    // counted.
    const int before = OpenCount();
    asked.clear();
    QObject* window = basClientControl::ShowObjectWindow(&root.clientSystem, each.value);
    if (each.className == nullptr) {
      EXPECT_EQ(window, nullptr);
      EXPECT_EQ(OpenCount(), before);
    } else {
      EXPECT_EQ(OpenCount(), before + 1);
      const QList<QWidget*> open = OpenWindowList::Windows(QLatin1String(each.className));
      ASSERT_FALSE(open.isEmpty());
      // Several cases share a class name, so the window just opened is looked for at the end of
      // that class's list.
      EXPECT_EQ(window, open.last());
      EXPECT_EQ(open.last()->parentWidget(), &mainWindow);
      EXPECT_TRUE(open.last()->isVisible());
      if (auto* standIn = qobject_cast<OpenerStandInWindow*>(window)) {
        EXPECT_EQ(standIn->Calls(), QStringList{each.call});
      }
    }
    // The host is asked once, and again for the one identity of a collection.
    QVariantList expected{each.value};
    // A list holding just COURSE_B is offered first as the list and then as the text COURSE_B,
    // giving two entries. The list of three and the empty list are offered once.
    if (each.value.typeId() == QMetaType::QStringList && each.value.toStringList().size() == 1)
      expected.append(each.value.toStringList().first());
    EXPECT_EQ(asked, expected);
  }
  // A second call for one identity opens a second window (a class, course
  // or relay class window then replaces its older one itself).
  const qsizetype runnerWindows = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo")).size();
  basClientControl::ShowObjectWindow(&root.clientSystem, QStringLiteral("RUNNER_104"));
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerInfo")).size(), runnerWindows + 1);
}

TEST_F(ObjectWindowDispatcherTest, AHostThatInterceptsShowsItsOwnWindowUnlessForbidden) {
  intercepting = true;
  // With interception on, the host's window comes back as the result, and the count below shows
  // that the library opened none of its own.
  EXPECT_EQ(basClientControl::ShowObjectWindow(&root.clientSystem, QStringLiteral("RUNNER_104")),
            &hostWindow);
  EXPECT_EQ(basClientControl::ShowObjectWindow(&root.clientSystem,
                                               QStringList{QStringLiteral("RUNNER_104")}),
            &hostWindow)
      << "asked again with the one identity";
  EXPECT_EQ(OpenCount(), 0);

  asked.clear();
  // The second argument forbids interception: the host is not even asked, though it would have
  // taken this identity.
  dialog->ShowObjectWindow(QStringLiteral("RUNNER_104"), true);
  EXPECT_TRUE(asked.isEmpty());
  const QList<QWidget*> shown = OpenWindowList::Windows(QStringLiteral("frmRunnerInfo"));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(WindowMember::Text(shown.first(), QStringLiteral("frmRunnerInfo"),
                               QStringLiteral("ObjectId")),
            QStringLiteral("RUNNER_104"));

  // The event information goes through the host, which leaves it to the library.
  dialog->ShowEventInfoWindow();
  // The host is still intercepting but takes only identities that begin with RUNNER_, so EVENT is
  // logged and the library opens its window.
  EXPECT_EQ(asked, QVariantList{QStringLiteral("EVENT")});
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmEventInfo")).size(), 1);
  dialog->ShowObjectWindow(QStringLiteral("RUNNER_104"));
  // The one window counted is that of the forbidden call above; this last call added none.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerInfo")).size(), 1)
      << "taken over by the host";
}

}  // namespace
}  // namespace OrvikClientCtrl2
