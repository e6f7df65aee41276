#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "client/journal/clsChangesData.h"
#include "client/services/AutoPrintTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2::ResultViewsTest {

using ShellTest::kSecond;

// A view of the result views made by its program name, as hosts make it.
template <class View>
View* MakeView(const char* className, QWidget* parent) {
  return qobject_cast<View*>(
      ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(className)), parent));
}

// A finish read at the finish line: running time and clock time in seconds.
inline void Finish(OrvikClient2::clsChangesData& journal, const QString& runner, int recordSeconds,
                   int finishSeconds, const QString& result = "OK") {
  journal.AddGotPrimaryTime(runner, result, recordSeconds * kSecond, 0, finishSeconds * kSecond, 0);
}

// The event's setting written at a node, as the event edit window writes it.
inline void SetRankTimeOverLower(OrvikClient2::clsEventData& settings, bool on) {
  OrvikClient2::clsManagerEvent edited;
  edited.setEventData(settings);
  edited.setRankTimeOverLower(on);
  settings.Refresh(edited);
}

// The root on the score event of the fixtures: the score class "S60" with
// runners 1 and 2, the ordinary class "Open" with runner 3.
class ScoreEventRoot : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::AutoPrintTest::UseFixtureEvent(folder.path(), "score/event"));
    // The selection combos load the names of an event with an identity.
    QFile event(folder.filePath(QStringLiteral("Event.dat")));
    ASSERT_TRUE(event.open(QIODevice::WriteOnly));
    const QString line = QStringLiteral("EVENT_ID = 20260419000001\r\n");
    event.write(QByteArray("\xff\xfe", 2) +
                QByteArray(reinterpret_cast<const char*>(line.utf16()), line.size() * 2));
    event.close();
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    root.clientSystem.ChangeMainForm(&mainWindow);
  }
};

}  // namespace OrvikClientCtrl2::ResultViewsTest
