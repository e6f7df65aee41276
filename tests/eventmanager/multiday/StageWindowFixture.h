#pragma once

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiCardResult.h"
#include "eventmanager/multiday/ctlMultiEventList.h"
#include "eventmanager/multiday/frmMultiEventEdit.h"
#include "eventmanager/multiday/frmMultiEventSingle.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "launcher/ConsoleProcess.h"
#include "platform/TestClock.h"
#include "tests/eventmanager/EventManagerTestSupport.h"
#include "tests/eventmanager/multiday/MultiDaySeriesFixture.h"

namespace OrvikEventManager2::StageWindowTest {

using EventManagerTest::WaitFor;
using MultiDayTest::ShownWindows;
using Platform::Prompt;

// The fixture series opened in its window, the clock on the morning after
// its last stage, and the stage windows opened from its stage list.
class StageWindowFixture : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(temp.Path(), folders));
    series = new frmMultiEventEdit;
    series->setAttribute(Qt::WA_DeleteOnClose);
    series->DataSet(folders.series, &config);
    series->show();
    series->LoadData();
    ASSERT_EQ(Manager().SingleEventCount(), 3);
  }
  void TearDown() override {
    for (auto* window : ShownWindows<frmMultiEventSingle>()) {
      prompt.QueueAnswer(Prompt::Answer::No);
      window->close();
    }
    if (series) series->close();
    EventManagerFixture::TearDown();
  }

  clsMultiDayManager& Manager() const { return *series->MultiDayManager(); }
  ctlMultiEventList& List() const { return *series->EventList(); }
  // The stage of a row of the stage list (D1 to D3 are rows 1 to 3).
  frmMultiEventSingle* OpenStage(int row) {
    List().Grid()->cellDoubleClicked(row, 0);
    const auto shown = ShownWindows<frmMultiEventSingle>();
    return shown.size() == 1 ? shown.first() : nullptr;
  }
  QString StageFile(int day, const QString& name) const { return folders.stages[day - 1] + u'/' + name; }
  QString SeriesFile(const QString& name) const { return folders.series + u'/' + name; }
  QStringList EntryBackups() const {
    return QDir(SeriesFile(QStringLiteral("Old"))).entryList({QStringLiteral("MultiDayEntry.dat-*.bak")}, QDir::Files);
  }
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> Entry(const QString& id) const {
    const auto* found = Manager().EntryDataTable().Find(QStringLiteral("MULTI_ENTRY_") + id);
    return found ? *found : nullptr;
  }
  // Waits until the window is gone (a save runs from its 100 ms timer).
  bool Closed(QPointer<frmMultiEventSingle>& window) {
    return WaitFor([&] {
      clock.Advance(10);
      return window.isNull() || !window->isVisible();
    });
  }
  // Imports the stage and waits for the import's end.
  bool ImportStage(frmMultiEventSingle& window) {
    window.ImportButton()->click();
    return WaitFor([&] {
      clock.Advance(10);
      return !window.Importing();
    });
  }

  Platform::TestClock clock{QDateTime(QDate(2024, 5, 11), QTime(8, 0))};
  Platform::ScopedClock clockScope{clock};
  clsManagerConfig config;
  MultiDayTest::SeriesFolders folders;
  QPointer<frmMultiEventEdit> series;
};

// A stage run as a race the way the organiser serves it: the server console
// serves its folder as the root and a second desk joins it on loopback; the
// desk reads cards and records the multi-day changes, then the race ends (the
// desk leaves and the console ends normally, releasing the folder) unless the
// test keeps it serving.
class RacedStage {
 public:
  explicit RacedStage(const QString& folder)
      : console_(home_.path(), QStringLiteral("rootpc"), port_, QStringList{QStringLiteral("/a:") + folder}) {
    served_ = console_.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port_)) &&
              desk_.Join(port_);
  }
  ~RacedStage() { End(); }
  bool Served() const { return served_; }
  QString ConsoleOutput() const { return console_.Output(); }
  void End() {
    if (!served_) return;
    desk_.clientSystem.Disconnect();
    desk_.clientSystem.PrepareTerminate();
    console_.process_.terminate();
    console_.process_.waitForFinished(20000);
    served_ = false;
  }
  // The joined desk.
  OrvikClient2::clsClientSystem& System() { return desk_.clientSystem; }
  bool Flush() {
    const bool sent = System().DataSystemObject()->ChangesDataObject()->FlashStock();
    System().OperationDataObject()->FlashStock();
    return sent;
  }
  // A card read at the desk for the runner, as the card desk records it.
  void ReadCard(const QString& runnerObjectId, int cardNumber) {
    auto& journal = *System().DataSystemObject()->ChangesDataObject();
    const QString card = QStringLiteral("CARD_") + runnerObjectId;
    journal.AddGotAttendedCard(card, cardNumber, runnerObjectId, OrvikClient2::ocdSI, QString());
    journal.AddGotCardData(runnerObjectId, card);
  }
  // A personal edit of the entry, as the runner's edit window sends it.
  void PersonalEdit(const QString& entryId, const QString& name, int card = 0) {
    OrvikClientCtrl2::clsRunnerMultiDayEdit edit;
    edit.setMultiDayEntryId(entryId);
    edit.setClassName(QStringLiteral("M21E"));
    edit.setRunnerName1(name);
    edit.setCardNumber(card);
    edit.setEditPersonalData(true);
    OrvikClientCtrl2::basClientControl::ApplyRunnerMultiDayEdit(System(), edit);
    Flush();
  }
  // A stage-entry edit of a stage runner without entry: it runs the later stages.
  void RunnerStageEdit(const QString& runnerObjectId, const OrvikClient2::MultiDayEventTable& stages) {
    OrvikClientCtrl2::clsRunnerMultiDayEdit edit;
    edit.setRunnerObjectId(runnerObjectId);
    edit.setSingleEventList(stages);
    for (const auto& stage : stages)
      edit.SetEventEntered(stage->MultiDayEventId(), 0, 10.0, QStringLiteral("M21E"), QString(), nullptr);
    edit.setEditEventEntry(true);
    OrvikClientCtrl2::basClientControl::ApplyRunnerMultiDayEdit(System(), edit);
    Flush();
  }
  // The records still waiting for the root's answer go again, as the retry
  // window sends them after a link drop: the root gets the same line twice.
  // False when nothing was waiting.
  bool SendAgain() {
    auto& journal = *System().DataSystemObject()->ChangesDataObject();
    if (journal.NetworkWaitList().IsEmpty()) return false;
    journal.RetryNetworkWaitList();
    return true;
  }
  // Every record of the desk came back from the root, so the root stored it.
  bool Settled() {
    return WaitFor([&] { return System().DataSystemObject()->ChangesDataObject()->NetworkWaitList().IsEmpty(); });
  }
  void Delete(const QString& entryObjectId) {
    System().DataSystemObject()->ChangesDataObject()->AddMultiDayEntryDeleteEntryId(entryObjectId);
    Flush();
  }

 private:
  QTemporaryDir home_;
  qint32 port_ = TestSupport::FreeLoopbackPort();
  OrvikMenu2::LauncherTest::ConsoleProcess console_;
  OrvikClientCtrl2::NetViewsTest::Program desk_{QStringLiteral("desk2"), false};
  bool served_ = false;
};

}  // namespace OrvikEventManager2::StageWindowTest
