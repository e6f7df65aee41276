/*
 * Tests two parts of the event manager that are made by class name through the control factory:
 * the window that lists data errors, and the page that holds the event editor. The error window is
 * given lists of different lengths and must cut long ones, then delete itself when closed. The
 * page is given a document before any data is loaded, binds its editor at the first successful
 * load, and passes each edit on to the document and from there to the file. Its size must follow
 * the editor's, whatever the host or the fonts do.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "client/data/clsManagerEvent.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "eventmanager/multiday/ctlSingleEventEvent.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "support/Utf16Text.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClientCtrl2::ControlFactory;

// Gives null when the factory's object is not a Window, so callers assert the result before they
// use it. The owner passed in is the parent.
template <typename Window>
Window* CreateByName(const char* className, QWidget* owner) {
  return qobject_cast<Window*>(
      ControlFactory::Create(ControlFactory::ProgramName(QString::fromUtf8(className)), owner));
}

class ManagerErrorWindowTest : public ::testing::Test {
 protected:
  ManagerErrorWindowTest() {
    owner.resize(800, 600);
    owner.show();
    window = CreateByName<frmManagerError>("frmManagerError", &owner);
  }
  // The lines differ only in their number, counted from 1, so Errors(1).first() is the first line
  // of any longer list as well.
  static QStringList Errors(int count) {
    QStringList errors;
    for (int i = 1; i <= count; ++i)
      errors << QStringLiteral("Wrong start time: 99:00:00 ( MultiDayEntry.dat: %1 )").arg(i);
    return errors;
  }

  // Declared before owner, so it is constructed first and outlives owner and the error window that
  // is its child.
  InstalledTexts texts;
  QWidget owner;
  // A QPointer, as the window deletes itself on closing and the test checks for that.
  QPointer<frmManagerError> window;
};

TEST_F(ManagerErrorWindowTest, ShowsTwentyLinesEachEndedByCrLf) {
  ASSERT_NE(window, nullptr);
  struct Case {
    int errors;
    int lines;
    bool cut;
  };
  // Up to 20 errors get a line each. From 21 on, the first twenty are followed by a line of three
  // dots, so 21 and 45 errors both give 21 lines.
  for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{20, 20, false}, Case{21, 21, true},
                       Case{45, 21, true}}) {
    SCOPED_TRACE(c.errors);
    window->ShowErrorList(Errors(c.errors));
    const QString text = window->ErrorText();
    // A text that ends with CR LF leaves one empty piece after the last split: 21 lines give 22
    // pieces. That piece is taken off before counting.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString());  // the last line is ended too
    if (c.errors == 0) lines.clear();
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), c.lines);
    EXPECT_EQ(text.count(QLatin1Char('\n')), c.lines);  // no line end but CR LF
    EXPECT_EQ(!lines.isEmpty() && lines.last() == QStringLiteral("..."), c.cut);
    if (c.errors > 0) {
      EXPECT_EQ(lines.first(), Errors(1).first());
    }
    // The text box hands its lines back separated by a bare LF. An empty text is counted as 0 by
    // hand, because splitting it would still give one piece.
    const QString shown = window->findChild<QPlainTextEdit*>(QStringLiteral("txtDataError"))->toPlainText();
    EXPECT_EQ(shown.isEmpty() ? 0 : shown.split(QLatin1Char('\n')).size(), c.lines);
  }
}

TEST_F(ManagerErrorWindowTest, CaptionsAndEnterCloses) {
  ASSERT_NE(window, nullptr);
  window->ShowErrorList(Errors(21));
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Data error"));
  auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdClose"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->isDefault());
  EXPECT_EQ(close->text(), QStringLiteral("Close"));
  EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("lblDataError"))->text().isEmpty());
  // Equal limits mean that the user can't resize the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  SaveWindowScreenshot(*window, QStringLiteral("frmManagerError"));
  // Enter on the text box reaches the default button.
  PressKeyOn(window, Qt::Key_Return);
  // A deferred delete is not carried out by processEvents here, so it is delivered explicitly
  // before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

class EventPageTest : public Testing::SingleEventTest {
 protected:
  void SetUp() override {
    SingleEventTest::SetUp();
    page = CreateByName<ctlSingleEventEvent>("ctlSingleEventEvent", &host);
    ASSERT_NE(page, nullptr);
    // The page gets its document while that is still empty, so a test can watch the binding happen
    // at the load.
    page->DataSet(&document);
  }
  OrvikClientCtrl2::ctlEventEdit& Editor() { return *page->EventEditor(); }

  QWidget host;
  ctlSingleEventEvent* page = nullptr;
};

TEST_F(EventPageTest, BindsAtTheFirstSuccessfulLoadOnly) {
  // Sent by hand to stand for a failed load: the page must stay unbound and wait for the next one.
  emit document.DataLoaded(false);
  EXPECT_FALSE(page->IsBound());
  EXPECT_EQ(Editor().ManagerEventData(), nullptr);
  ASSERT_TRUE(document.LoadData());
  EXPECT_TRUE(page->IsBound());
  ASSERT_NE(document.ManagerEventData(), nullptr);
  // The same pointer, not an equal copy: what the editor changes is the document's own record.
  EXPECT_EQ(Editor().ManagerEventData(), document.ManagerEventData());
  EXPECT_EQ(Editor().EventNameBox()->text(), document.ManagerEventData()->EventName1());
  EXPECT_FALSE(Editor().EventNameBox()->text().isEmpty());
  // Filling the editor marks nothing.
  EXPECT_FALSE(document.ModifiedFlag());
  // A later load leaves the editor on its record.
  OrvikClient2::clsManagerEvent* first = Editor().ManagerEventData();
  emit document.DataLoaded(true);
  EXPECT_EQ(Editor().ManagerEventData(), first);

  host.resize(1200, 900);
  host.show();
  SaveWindowScreenshot(*page, QStringLiteral("ctlSingleEventEvent"));
}

TEST_F(EventPageTest, EveryKeystrokeMarksTheDocumentAndTheSaveReachesTheFile) {
  ASSERT_TRUE(document.LoadData());
  Testing::EventCount refreshed(document, &clsSingleEventManager::ModifiedFlagRefreshed);
  QLineEdit* name = Editor().EventNameBox();
  name->setFocus();
  // Moves the cursor to the end without selecting, so the typed letters are appended and replace
  // nothing.
  name->end(false);
  PressKeyOn(name, Qt::Key_unknown, QStringLiteral("Q"));
  EXPECT_TRUE(document.ModifiedFlag());
  EXPECT_EQ(refreshed.count, 1);
  PressKeyOn(name, Qt::Key_unknown, QStringLiteral("z"));
  // The second key is reported too, although the document was already marked as modified by the
  // first.
  EXPECT_EQ(refreshed.count, 2);
  const QString typed = name->text();
  EXPECT_TRUE(typed.endsWith(QStringLiteral("Qz")));
  EXPECT_EQ(document.ManagerEventData()->EventName1(), typed);

  ASSERT_TRUE(document.SaveData());
  const QByteArray bytes = EventBytes(QStringLiteral("Event.dat"));
  // The file holds UTF-16, so it is decoded before the typed name is looked for.
  const QString text = TestSupport::Utf16LeText(bytes);
  EXPECT_TRUE(text.contains(typed)) << text.left(200).toStdString();
}

TEST_F(EventPageTest, TakesTheEditorsSizeWhateverTheHostGives) {
  const QSize editor = Editor().size();
  ASSERT_FALSE(editor.isEmpty());
  EXPECT_EQ(page->size(), editor);
  // Tries a size that is too small, one that is too large, and one that is wrong in height alone.
  for (const QSize given : {QSize(50, 40), QSize(2000, 1500), QSize(editor.width(), 10)}) {
    page->resize(given);
    EXPECT_EQ(page->size(), editor);
    // Checked again once shown, as layout and show events could still resize the page after the
    // direct call.
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(page->size(), editor);
  }
  EXPECT_EQ(Editor().pos(), QPoint(0, 0));
}

// The editor grows for the texts of a taller face and gives that back with
// it: after another face and back it has its first height again, and the page
// keeps the editor's size throughout.
TEST_F(EventPageTest, FollowsItsEditorThroughAnotherFaceAndBack) {
  host.resize(1200, 900);
  host.show();
  QApplication::processEvents();
  const int height = Editor().height();
  // findChildren returns descendants only, so the page itself is put in first. The fonts are kept
  // in the same order and are given back by index.
  QList<QWidget*> widgets{page};
  widgets += page->findChildren<QWidget*>();
  QList<QFont> fonts;
  for (const QWidget* widget : widgets) fonts << widget->font();
  // Delivers pending layout requests without running the whole event loop. The rounds leave room
  // for requests that one layout pass raises for the next.
  const auto settle = [] {
    for (int round = 0; round < 4; ++round)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  };
  for (QWidget* widget : widgets) {
    QFont font = widget->font();
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    widget->setFont(font);
  }
  settle();
  EXPECT_EQ(page->size(), Editor().size());
  // Each widget gets its own font back, since after setFont it no longer takes the family from its
  // parent.
  for (qsizetype index = 0; index < widgets.size(); ++index) widgets[index]->setFont(fonts[index]);
  settle();
  EXPECT_EQ(Editor().height(), height);
  EXPECT_EQ(page->size(), Editor().size());
}

}  // namespace
}  // namespace OrvikEventManager2
