#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "client/cards/clsCardData.h"
#include "client/journal/clsOperationData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "score/basScore.h"
#include "score/frmScoreCardReader.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikScore2::ScoreDeskTest {

using OrvikClientCtrl2::NetViewsTest::Program;

// The score desk on the sample event's desk node "desk2", joined to the root
// "hq", with a second client "desk3" that only listens; the sample's score
// class S60 (start 10:00, one hour, a point off per started minute late,
// control 100 ends the run) holds runners 181 to 184; 181 and 182 are
// given the Emit cards 181181 and 182182. The reading window is opened
// by the program's own opener on the desk's score system.
class ScoreDeskTest : public OrvikClientCtrl2::CardReaderTest::CardReaderDeskTest {
 protected:
  static constexpr int kCard181 = 181181;
  static constexpr int kCard182 = 182182;

  void SetUp() override {
    CardReaderDeskTest::SetUp();
    if (HasFatalFailure()) return;
    // Emit cards have six digits at most: 181 and 182 run with Emit cards.
    OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_181"), kCard181, QString());
    journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_182"), kCard182, QString());
    ASSERT_TRUE(journal.FlashStock());
    ASSERT_TRUE(WaitUntil([this] { return DeskRunner("RUNNER_182").CardNumber() == kCard182; }));
    ASSERT_TRUE(listener.Join(port));
    scoreSystem.DataSet(&desk.clientSystem);
  }
  void TearDown() override {
    if (window_) delete window_.data();
  }

  // The reading window through the opener, its reader on the Emit unit.
  frmScoreCardReader* OpenReader() {
    window_ = qobject_cast<frmScoreCardReader*>(basScore::ShowScoreCardReaderWindow(&scoreSystem));
    return window_;
  }
  bool ConnectEmit(frmScoreCardReader& window, OrvikClient2::Testing::DeviceOnPty& unit) {
    window.Reader()->setReaderType(OrvikClientCtrl2::osrtEmitReadingUnit);
    window.Reader()->SetComPort(kEmitPort, true);
    window.Reader()->Connect();
    Run(100, &unit);
    return window.Reader()->ConnectionStatus() == OrvikClient2::ocrsConnect;
  }
  // An Emit card read at 10:52 with punches at seconds after 10:00; the
  // reading unit's own record closes it.
  static QByteArray EmitFrame(int cardNumber, const std::vector<std::pair<int, int>>& punches) {
    std::vector<std::pair<int, int>> all{{0, 0}};
    all.insert(all.end(), punches.begin(), punches.end());
    all.emplace_back(250, 52 * 60);
    return OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CheckedCardFrame(
        OrvikClient2::Testing::EmitFrameBuilder().CardNumber(cardNumber).Production(7, 9).Punches(all)));
  }
  // Runner 181's run: three controls and the finish at 10:50, 60 points.
  static QByteArray Runner181Frame() {
    return EmitFrame(kCard181, {{31, 300}, {41, 900}, {52, 1500}, {100, 3000}});
  }
  void Read(OrvikClient2::Testing::DeviceOnPty& unit, const QByteArray& frame) {
    unit.Send(frame);
    Run(300, &unit);
  }

  static OrvikClient2::clsCardData& Cards(Program& node) {
    return dynamic_cast<OrvikClient2::clsCardData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  }
  static OrvikClient2::clsScoreData& Score(Program& node) {
    return dynamic_cast<OrvikClient2::clsScoreData&>(
        *node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
  }
  static const OrvikClient2::clsScoreRunnerData* ScoreRunner(Program& node, const char* id) {
    return Score(node).ScoreRunnerData(QString::fromLatin1(id), false);
  }
  // The registry's card of that number; nullptr for none.
  static std::shared_ptr<OrvikClient2::clsCardItem> CardOf(Program& node, int number) {
    OrvikClient2::clsCardData& cards = Cards(node);
    for (int i = 1; cards.CardTable() && i <= cards.CardTable()->Count(); ++i)
      if (auto item = cards.CardItem(i); item && item->CardNumber() == number) return item;
    return nullptr;
  }
  static QStringList LogTexts(Program& node) {
    QStringList texts;
    for (const auto& item : node.clientSystem.OperationDataObject()->LogList()) texts << item.Description;
    return texts;
  }
  static int NoticeCount(Program& node) {
    const auto notices = Cards(node).ReaderNoticeList();
    return notices ? notices->Count() : 0;
  }
  static void PressEnter(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
  }

  Program listener{QStringLiteral("desk3"), false};
  OrvikClient2::clsScoreSystem scoreSystem;

 private:
  QPointer<frmScoreCardReader> window_;
};

}  // namespace OrvikScore2::ScoreDeskTest
