/*
 * Opens the information window of a relay class by its identity on the desk's client and checks
 * its labels, its buttons and how it closes. Changes are replayed on the root and read from the
 * window that is already open, which covers its refresh as well. Windows are held in QPointer,
 * which turns null when the window is destroyed, so a test can ask whether one is still there.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QPointer>

#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/relayviews/RelayViewsTestSupport.h"
#include "controls/relayviews/frmRelayClassInfo.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

class RelayClassInfoTest : public RelayViewsTest::RelayNodes {
 protected:
  void SetUp() override {
    RelayNodes::SetUp();
    desk.clientSystem.ChangeMainForm(&window);
  }
  // The window the dispatcher opens for a relay class's identity on the client.
  frmRelayClassInfo* Open(const QString& className) {
    // The cast gives null when the dispatcher returns no window or one of another type, so callers
    // check the result before using it.
    return qobject_cast<frmRelayClassInfo*>(basClientControl::ShowObjectWindow(
        &desk.clientSystem, QStringLiteral("RELAY_CLASS_") + className));
  }
};

TEST_F(RelayClassInfoTest, TheWindowShowsTheClassAndFollowsItsStartTime) {
  QPointer<frmRelayClassInfo> info = Open(QStringLiteral("R3"));
  ASSERT_FALSE(info.isNull());
  EXPECT_EQ(info->windowTitle(),
            QStringLiteral("R3 - ") + GetResourceText("RES_WINDOW_CLASS_INFO"));
  EXPECT_EQ(info->ClassNameLabel()->text(), QStringLiteral("R3"));
  EXPECT_EQ(info->StartTimeLabel()->text(), QStringLiteral("9:05:00"));
  EXPECT_EQ(info->LimitTimeLabel()->text(), GetResourceText("RES_WINDOW_UNDEFINED"));
  EXPECT_FALSE(info->ChangeButton()->isEnabled());
  EXPECT_TRUE(info->ObjectPanel()->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("RelayClassInfo")));

  // A start time set on the root, then taken away again.
  const struct {
    double startTime;
    const char* shown;
  } starts[] = {{10.5 / 24, "10:30:00"}, {10.0, nullptr}};
  for (const auto& start : starts) {
    ReplayOnRoot([&](OrvikClient2::clsChangesData& journal) {
      journal.AddRelayStartTimeEdit(QStringLiteral("RELAY_CLASS_R3"), start.startTime);
    });
    EXPECT_EQ(info->StartTimeLabel()->text(), start.shown ? QLatin1String(start.shown)
                                                          : GetResourceText("RES_WINDOW_UNDEFINED"));
  }
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("RelayClassInfoNoStart")));
  info->CloseButton()->click();
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return info.isNull(); }));
}

TEST_F(RelayClassInfoTest, ASecondWindowOfTheClassReplacesTheFirstAndOthersCascade) {
  QPointer<frmRelayClassInfo> first = Open(QStringLiteral("R4"));
  ASSERT_FALSE(first.isNull());
  first->show();
  QPointer<frmRelayClassInfo> other = Open(QStringLiteral("R3"));
  ASSERT_FALSE(other.isNull());
  // The second window is set off right and down by 300 twips. A twip is 1/1440 inch, so that is 20
  // pixels at 96 dots per inch.
  EXPECT_EQ(other->pos(), first->pos() + QPoint(ToPixels(300), ToPixels(300)));
  QPointer<frmRelayClassInfo> again = Open(QStringLiteral("R4"));
  ASSERT_FALSE(again.isNull());
  // Destroyed or merely hidden both count as replaced. The null test comes first, so a destroyed
  // window is not dereferenced.
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return first.isNull() || !first->isVisible(); }));
  EXPECT_FALSE(other.isNull());
  // A class the event does not have shows nothing under the plain title.
  QPointer<frmRelayClassInfo> missing = Open(QStringLiteral("X9"));
  ASSERT_FALSE(missing.isNull());
  EXPECT_EQ(missing->windowTitle(), GetResourceText("RES_WINDOW_CLASS_INFO"));
  EXPECT_TRUE(missing->ObjectPanel()->isHidden());
  for (frmRelayClassInfo* window : {other.data(), again.data(), missing.data()})
    if (window) window->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
