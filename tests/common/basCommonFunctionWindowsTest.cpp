#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "common/basCommonFunctionWindows.h"

namespace bcf = Common::basCommonFunction;

namespace {

TEST(CommonWindowsTest, ModelessWindowIsShownOwnedOrWithoutOwner) {
  QWidget owner;
  auto* window = new QWidget;
  bcf::ShowFormModeless(&owner, window);
  EXPECT_EQ(window->parentWidget(), &owner);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowModality(), Qt::NonModal);

  QWidget alone;
  bcf::ShowFormModeless(nullptr, &alone);
  EXPECT_TRUE(alone.isVisible());
  bcf::ShowFormModeless(&owner, nullptr);
}

TEST(CommonWindowsTest, UnloadClosesAndReleasesTheWindow) {
  QPointer<QWidget> window = new QWidget;
  window->show();
  bcf::SafeUnload(window);
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  bcf::SafeUnload(nullptr);
}

TEST(CommonWindowsTest, FocusGoesOnlyToControlsThatCanTakeIt) {
  QWidget window;
  auto* hidden = new QLineEdit(&window);
  hidden->hide();
  bcf::SafeSetFocus(hidden);
  EXPECT_FALSE(hidden->hasFocus());
  bcf::SafeSetFocus(nullptr);
}

}  // namespace
