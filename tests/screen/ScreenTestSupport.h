#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikScreen2::ScreenTest {

using OrvikClientCtrl2::NetViewsTest::Program;
using TestSupport::WaitFor;

inline constexpr double kSecond = 1.0 / 86400.0;

// The screen windows carry a web view: the engine needs shared GL contexts
// set before the application exists, and runs headless without its sandbox.
inline const bool kWebEngineReady = [] {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  return true;
}();

// A table file as the event folder holds it: UTF-16LE with its mark, CR LF.
inline void WriteTable(const QString& path, const QStringList& lines) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  file.write(QByteArray("\xff\xfe", 2) +
             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
}

// A small event: one class per count ("C1", "C2", ...) with that many
// runners, numbered from 1 in class order, each starting a minute after the
// one before.
inline void WriteEvent(const QString& folder, const std::vector<int>& runnersPerClass) {
  QStringList classes{QStringLiteral("Class,Course")};
  QStringList runners{QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")};
  int number = 0;
  for (size_t c = 0; c < runnersPerClass.size(); ++c) {
    const QString className = QStringLiteral("C%1").arg(c + 1);
    classes << className + QStringLiteral(",A");
    for (int i = 0; i < runnersPerClass[c]; ++i) {
      ++number;
      runners << QStringLiteral("%1,%2,Runner %1,Club %1,%3,%4")
                     .arg(number)
                     .arg(className)
                     .arg(QTime(10, 0).addSecs(60 * number).toString(QStringLiteral("HH:mm:ss")))
                     .arg(500000 + number);
    }
  }
  WriteTable(folder + QStringLiteral("/Class.dat"), classes);
  WriteTable(folder + QStringLiteral("/Course.dat"),
             {QStringLiteral("Course,Length,Climb,Controls,S,1,F"), QStringLiteral("A,3000,50,1,,31,F")});
  WriteTable(folder + QStringLiteral("/Startlist.dat"), runners);
  WriteTable(folder + QStringLiteral("/Event.dat"), {QStringLiteral("EVENT_ID = 20260419000001")});
}

inline OrvikClient2::clsMainData& Main(Program& node) {
  return *node.clientSystem.DataSystemObject()->MainDataObject();
}
inline OrvikClient2::clsChangesData& Journal(Program& node) {
  return *node.clientSystem.DataSystemObject()->ChangesDataObject();
}

// The runners' finishes, sent and replayed at `node` before it returns:
// runner n runs 1000 + n seconds.
inline void FinishRunners(Program& node, int first, int last) {
  for (int n = first; n <= last; ++n)
    Journal(node).AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(n), QStringLiteral("OK"),
                                    (1000 + n) * kSecond, 0, (37000 + 1000 + n) * kSecond, 0);
  int batches = 0;
  const auto counting = QObject::connect(node.clientSystem.DataSystemObject(),
                                         &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                                         [&] { ++batches; });
  ASSERT_TRUE(Journal(node).FlashStock());
  ASSERT_TRUE(WaitFor([&] { return batches > 0; }));
  QObject::disconnect(counting);
}

// A root ("hq") on a small event of its own, with a private home and the
// English texts; prompts must stay silent.
class ScreenEventRoot : public ::testing::Test {
 protected:
  void OpenEvent(const std::vector<int>& runnersPerClass) {
    ASSERT_NO_FATAL_FAILURE(WriteEvent(folder.path(), runnersPerClass));
    ASSERT_NO_FATAL_FAILURE(OpenWritten(int(runnersPerClass.size())));
  }
  // Opens the event already written into the folder.
  void OpenWritten(int classCount) {
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    ASSERT_TRUE(WaitFor([&] { return Main(root).ClassDataTable()->Count() == classCount; }));
  }
  void TearDown() override { EXPECT_EQ(prompt.MessageTexts(), QStringList()); }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
};

}  // namespace OrvikScreen2::ScreenTest

#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsRequest.h"
#include "screen/basScreenConst.h"
#include "screen/clsScreenReply.h"

namespace OrvikScreen2::ScreenTest {

// The root with the event, a screen node ("screen1") and a desk ("ctl")
// that sends the screen requests. The root and the desk announce the
// controllers' reply function, so each hears the screen's notices.
class ScreenNetwork : public ScreenEventRoot {
 protected:
  void JoinAll(const std::vector<int>& runnersPerClass) {
    JoinAll([&] { OpenEvent(runnersPerClass); });
  }
  // `openEvent` writes and opens the root's event.
  void JoinAll(const std::function<void()>& openEvent) {
    for (Program* node : {&root, &ctl}) {
      QObject::connect(&node->Link(), &OrvikClient2::clsNetworkData::ReplyFunctionInvestigated,
                       [](QStringList& functions) { functions << basScreenConst::kControlReplyFunction; });
      QObject::connect(&node->Link(), &OrvikClient2::clsNetworkData::DataRequested,
                       [node, this](const QString& target, const QString& option, const QString&, QString&) {
                         if (target.startsWith(QLatin1String("ScreenModeChanged")))
                           notices << node->Link().ThisComputerName() + u' ' + target + u' ' + option;
                       });
    }
    node.setClientSystemObject(&screen.clientSystem);
    ASSERT_NO_FATAL_FAILURE(openEvent());
    ASSERT_TRUE(screen.Join(port));
    ASSERT_TRUE(ctl.Join(port));
    ASSERT_TRUE(WaitFor([&] { return ScreensSeenBy(ctl) == 1 && Main(screen).ClassDataTable()->Count() > 0; }));
  }
  static int ScreensSeenBy(Program& program) {
    return static_cast<int>(program.clientSystem.NetworkSystemObject()
                                ->NetworkTreeDataObject()
                                ->RepliableTreeItemSet(basScreenConst::kScreenReplyFunction)
                                .size());
  }
  // The screen's answer to a request sent from the desk.
  QString Ask(const QString& target, const QString& option = QString()) {
    std::unique_ptr<OrvikClient2::clsRequest> request = ctl.Link().RequestObject();
    std::optional<QString> answer;
    QObject::connect(request.get(), &OrvikClient2::clsRequest::Answered,
                     [&](const QString& value) { answer = value; });
    request->SendRequest(target, option, screen.Link().ThisNodeAddress());
    EXPECT_TRUE(WaitFor([&] { return answer.has_value(); })) << target.toStdString();
    return answer.value_or(QStringLiteral("<no answer>"));
  }

  Program screen{QStringLiteral("screen1"), false};
  Program ctl{QStringLiteral("ctl"), false};
  clsScreenReply node;
  QStringList notices;
};

}  // namespace OrvikScreen2::ScreenTest
