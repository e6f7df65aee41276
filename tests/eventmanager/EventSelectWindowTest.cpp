/*
 * Drives the event selection window as a user would, with tabs, lists, keys and buttons, and
 * checks which window follows it. The fixture prepares the data folder first and then opens the
 * window on it, so the choosers find known folders. A confirmed choice closes the selection
 * window, opens either the single event window or the series window, and is stored as the last
 * folder. These steps run through the event loop, so the tests wait for them. Windows can delete
 * themselves on closing, which is why the fixture holds its window in a QPointer.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmMultiEventEdit.h"
#include "eventmanager/startup/FolderComboBox.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlMultiEventSelect.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"
#include "eventmanager/startup/frmEventSelect.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::ListTexts;
using EventManagerTest::WaitFor;
using Platform::Prompt;

// Gives the first visible main window, or nullptr. Hidden ones are passed over, because a closed
// window can stay in the list until its deferred deletion.
frmSingleEventEdit* OpenMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<frmSingleEventEdit*>(widget); main && main->isVisible())
      return main;
  return nullptr;
}

class EventSelectWindowTest : public EventManagerTest::EventManagerFixture {
 protected:
  // Closes what a test left open. The base class comes last, since it delivers the deferred
  // deletions that these closings may have posted.
  void TearDown() override {
    if (window) window->close();
    if (frmSingleEventEdit* main = OpenMainWindow()) main->close();
    EventManagerFixture::TearDown();
  }
  // A fresh settings folder starts on the sample folder of the data folder,
  // beside another event and a folder that is none.
  void SetUp() override {
    // The folders are made before the window, which picks its starting folder when it is set up.
    sample = CopySampleEvent(QStringLiteral("Sample"));
    CopySampleEvent(QStringLiteral("2026 Autumn"));
    QDir().mkpath(DataFolder() + QStringLiteral("Notes"));
    window = new frmEventSelect;
    window->show();
  }

  // Full path of the folder that the chooser is expected to start on.
  QString sample;
  QPointer<frmEventSelect> window;
};

TEST_F(EventSelectWindowTest, StartsOnTheSampleFolderWithTheSingleTabAndTheMultiDayChooserReady) {
  EXPECT_EQ(window->windowTitle(), "Event manager");
  EXPECT_EQ(window->Tabs()->count(), 2);
  EXPECT_EQ(window->Tabs()->currentIndex(), 0);
  EXPECT_EQ(window->Tabs()->tabData(0).toString(), "SINGLE");
  EXPECT_EQ(window->Tabs()->tabData(1).toString(), "MULTI");
  EXPECT_TRUE(window->SingleChooser()->isVisible());
  EXPECT_FALSE(window->MultiChooser()->isVisible());
  // The focus proxy follows the visible chooser; it is checked again after the change of tab.
  EXPECT_EQ(window->focusProxy(), window->SingleChooser());
  // Hidden, but already configured.
  EXPECT_EQ(window->MultiChooser()->RootFolder(),
            window->ManagerConfig()->DefaultMultiDayDataFolder());
  EXPECT_EQ(window->MultiChooser()->FolderList()->count(), 0) << "no last multi-day folder";
  FolderComboBox& list = *window->SingleChooser()->FolderList();
  // Until the list is opened it holds just the current folder.
  EXPECT_EQ(ListTexts(list), QStringList{"Sample"});
  EXPECT_EQ(window->SingleChooser()->SelectedFolder(), sample);
  SaveWindowScreenshot(*window, QStringLiteral("frmEventSelect_single"));

  // Opening the list fills it with the event folders beside the current one and an entry for
  // choosing elsewhere. "Notes" has no event data and is missing.
  list.showPopup();
  EXPECT_EQ(ListTexts(list), (QStringList{"2026 Autumn", "Sample", "<Another folder...>"}));
  // Filling the list must not move the selection, although "2026 Autumn" now stands before
  // "Sample".
  EXPECT_EQ(list.currentText(), "Sample");
  EXPECT_EQ(window->SingleChooser()->SelectFolderLabel()->text(),
            "Choose the event's data folder");
  SaveWindowScreenshot(*list.view()->window(), QStringLiteral("frmEventSelect_single_list"));
  list.hidePopup();

  window->Tabs()->setCurrentIndex(1);
  EXPECT_TRUE(window->MultiChooser()->isVisible());
  EXPECT_FALSE(window->SingleChooser()->isVisible());
  EXPECT_EQ(window->focusProxy(), window->MultiChooser());
  SaveWindowScreenshot(*window, QStringLiteral("frmEventSelect_multi"));
  FolderComboBox& multiList = *window->MultiChooser()->FolderList();
  multiList.showPopup();
  SaveWindowScreenshot(*multiList.view()->window(), QStringLiteral("frmEventSelect_multi_list"));
  multiList.hidePopup();
  window->Tabs()->setCurrentIndex(0);
  EXPECT_TRUE(window->SingleChooser()->isVisible());
}

// Enter confirms the chooser: its OK is the default button. The main window
// takes over and the selection window is gone; closing the main window
// closes the program's last window.
TEST_F(EventSelectWindowTest, EnterOpensTheMainWindowOnTheChosenFolderAndClosingItEndsTheProgram) {
  // The key goes to the folder list, not to the OK button, so this also shows that the list lets
  // Enter through.
  PressKeyOn(window->SingleChooser()->FolderList(), Qt::Key_Return);
  // The window counts as gone whether it is already deleted or only hidden.
  ASSERT_TRUE(WaitFor([&] { return window.isNull() || !window->isVisible(); }));
  frmSingleEventEdit* main = OpenMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->MainArea()->isVisible());
  EXPECT_EQ(main->Document()->EventFolderPath(), sample);
  // A new config object reads the stored value, so the choice was written and not merely kept in
  // the window.
  EXPECT_EQ(clsManagerConfig().LastEventFolder(), sample);
  main->close();
  // No window is left open, so the program ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Popups are left out, as the list of a combo box is a top-level widget as well.
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(widget->isVisible() && widget->isWindow() &&
                 !widget->windowFlags().testFlag(Qt::Popup))
        << widget->metaObject()->className();
}

TEST_F(EventSelectWindowTest, TheMultiDayHandOverOpensTheSeriesWindowAndCloses) {
  // The default folder ends with a separator, so the name is appended directly.
  const QString series = window->ManagerConfig()->DefaultMultiDayDataFolder() +
                         QStringLiteral("Series");
  QDir().mkpath(series);
  // An empty file is enough for the folder to be listed as a series. The temporary QFile closes it
  // at the end of the statement.
  QFile(series + QStringLiteral("/MultiDayEvent.dat")).open(QIODevice::WriteOnly);
  window->Tabs()->setCurrentIndex(1);
  // The list is empty until it is opened, as there is no last multi-day folder.
  window->MultiChooser()->OpenList();
  ASSERT_EQ(ListTexts(*window->MultiChooser()->FolderList()), QStringList{"Series"});
  window->MultiChooser()->OkButton()->click();
  // Here the wait is for the deletion itself, not just for the window to be hidden.
  ASSERT_TRUE(WaitFor([&] { return !window; }));
  frmMultiEventEdit* seriesWindow = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<frmMultiEventEdit*>(widget); found && found->isVisible()) seriesWindow = found;
  ASSERT_NE(seriesWindow, nullptr);
  EXPECT_EQ(seriesWindow->MultiDayManager()->FolderPath(), series);
  EXPECT_TRUE(seriesWindow->MainPanel()->isVisible());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  EXPECT_EQ(clsManagerConfig().LastMultiDayFolder(), series);
  // Closed here because TearDown looks only for the single event window.
  seriesWindow->close();
}

TEST_F(EventSelectWindowTest, CloseEndsTheChoiceWithoutOpeningAnything) {
  window->CloseButton()->click();
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
  // Checked after the window is deleted, when a main window would already have taken over.
  EXPECT_EQ(OpenMainWindow(), nullptr);
}

}  // namespace
}  // namespace OrvikEventManager2
