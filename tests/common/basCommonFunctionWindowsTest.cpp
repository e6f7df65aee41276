#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

// A window opened from another tells the window manager its owner, as a
// dialog does (transient for, of the dialog kind); a window of the plain kind
// keeps the buttons of one, a dialog its own. Without owner it stays a
// window of its own.
TEST(CommonWindowsTest, AnOwnedWindowTellsTheWindowManagerItsOwner) {
  QWidget owner;
  owner.show();
  const struct {
    const char* name;
    QWidget* window;
    bool minMaxButtons;
  } cases[] = {
      {"a window", new QWidget(nullptr, Qt::Window), true},
      {"a widget made a window", new QWidget, true},
      {"a dialog", new QDialog, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bcf::ShowFormModeless(&owner, c.window);
    ASSERT_NE(c.window->windowHandle(), nullptr);
    EXPECT_EQ(c.window->windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(c.window->windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(bool(c.window->windowFlags() & Qt::WindowMinMaxButtonsHint), c.minMaxButtons);
    EXPECT_TRUE(c.window->windowFlags() & Qt::WindowCloseButtonHint);
    delete c.window;
  }
  QWidget alone;
  bcf::ShowFormModeless(nullptr, &alone);
  EXPECT_EQ(alone.windowHandle()->type(), Qt::Window);
  EXPECT_EQ(alone.windowHandle()->transientParent(), nullptr);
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
