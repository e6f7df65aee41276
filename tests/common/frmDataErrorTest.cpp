/*
 * Exercises the data error window and the common picture box window through their widgets. The
 * fixture puts a scripted prompt in place, shows a main form and builds the error window on it;
 * the tests then close the window and look at the disconnect count, the recorded questions and
 * which windows still exist. Main form and error window sit in guarded pointers, because closing
 * can destroy either of them. Deletion is deferred, so it has to be flushed by hand before a
 * pointer is checked. The picture box test needs no fixture and checks that painted pixels survive
 * a resize.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "common/basCommonFunctionResources.h"
#include "common/ctlPictureBox.h"
#include "common/frmCommonPictureBox.h"
#include "common/frmDataError.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"

namespace {

using Common::frmDataError;
using Platform::Prompt;

using Common::basCommonFunction::GetResourceText;

class FakeNetworkSystem : public Common::DataErrorNetworkSystem {
 public:
  bool NoUnloadWhenError() const override { return noUnload; }
  void NormalDisconnect() override {
    // Counted before the throw, so a disconnect that fails still shows up as one attempt.
    ++disconnects;
    if (failDisconnect)
      throw Platform::RuntimeError(Platform::ErrorCode::FileError, QStringLiteral("link gone"));
  }
  QWidget* MainFormObject() const override { return mainForm; }

  bool noUnload = false;
  int disconnects = 0;
  bool failDisconnect = false;
  QWidget* mainForm = nullptr;
};

class DataErrorTest : public ::testing::Test {
 protected:
  DataErrorTest() : scope(prompt) {
    mainForm = new QWidget;
    mainForm->show();
    network.mainForm = mainForm;
    window = new frmDataError(mainForm);
    // Keeps the error window a top-level window although it is built on the main form, so it can
    // be shown and closed on its own.
    window->setWindowFlag(Qt::Window);
  }
  // When a test has let the program close, mainForm is already null and this delete does nothing.
  ~DataErrorTest() override { delete mainForm; }
  QStringList ShownLines() const {
    const QString text =
        window->findChild<QPlainTextEdit*>(QStringLiteral("txtDataError"))->toPlainText();
    // Empty parts are skipped, so a line break at the end of the text does not count as another
    // line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QString Title() const {
    return window->findChild<QLabel*>(QStringLiteral("lblNeedRestart"))->text();
  }
  void ClickClose() {
    window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // No event loop runs here, so the deferred deletion is delivered by hand; without it the
    // guarded pointer would still be set after the close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  // Declared after prompt: members are built in this order and destroyed in reverse, so the scope
  // never outlives the prompt it was given.
  Platform::ScopedPrompt scope;
  FakeNetworkSystem network;
  QPointer<QWidget> mainForm;
  QPointer<frmDataError> window;
};

TEST_F(DataErrorTest, ShowsTwentyLinesThenDots) {
  struct Case {
    int count;
    int shownLines;
    bool dots;
  };
  // Twenty entries are the most that are shown whole. Both 21 and 35 entries give 21 lines, the
  // first twenty and the dots.
  for (const Case& c : {Case{0, 0, false}, Case{1, 1, false}, Case{20, 20, false},
                        Case{21, 21, true}, Case{35, 21, true}}) {
    SCOPED_TRACE(c.count);
    QStringList failed;
    for (int i = 1; i <= c.count; ++i) failed << QStringLiteral("Runner.dat line %1").arg(i);
    // The same window takes every list, so each call has to replace the lines of the case before.
    window->ShowErrorList(failed);
    const QStringList lines = ShownLines();
    ASSERT_EQ(lines.size(), c.shownLines);
    if (c.count > 0) {
      EXPECT_EQ(lines.first(), failed.first());
    }
    if (c.dots) {
      EXPECT_EQ(lines.last(), QStringLiteral("..."));
      // Index 19 is the twentieth entry, the last one before the dots.
      EXPECT_EQ(lines[19], failed[19]);
    }
  }
}

TEST_F(DataErrorTest, CaptionsComeFromTheTexts) {
  window->ShowErrorList({QStringLiteral("Class.dat: No such course: X")});
  window->show();
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_CLIENT_DATA_ERROR"));
  EXPECT_FALSE(window->windowTitle().isEmpty());
  EXPECT_EQ(Title(), GetResourceText("RES_CLIENT_DATA_ERROR_NEED_DISCONNECT"));
  SaveWindowScreenshot(*window, QStringLiteral("frmDataError"));
}

TEST_F(DataErrorTest, KeepRunningOnErrorsClosesWithoutDisconnectingOrAsking) {
  network.noUnload = true;
  window->SetNetworkSystem(&network);
  EXPECT_EQ(Title(), GetResourceText("RES_MESSAGE_DATA_FILE_ERROR"));
  window->show();
  ClickClose();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(network.disconnects, 0);
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(mainForm->isVisible());
}

TEST_F(DataErrorTest, ClosingDisconnectsThenAsksWhetherToCloseTheProgram) {
  struct Case {
    Prompt::Answer answer;
    bool mainFormClosed;
  };
  // Cancel has to come first: it leaves the main form alive for the second case, while Ok destroys
  // it.
  for (const Case& c : {Case{Prompt::Answer::Cancel, false}, Case{Prompt::Answer::Ok, true}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // The first case destroyed the error window, so the second one needs a new one on the same
    // main form.
    if (!window) window = new frmDataError(mainForm);
    window->SetNetworkSystem(&network);
    EXPECT_EQ(Title(), GetResourceText("RES_CLIENT_DATA_ERROR_NEED_DISCONNECT"));
    window->show();
    prompt.QueueAnswer(c.answer);
    // The counter runs on over both cases, so only the difference belongs to this close.
    const int disconnectsBefore = network.disconnects;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(network.disconnects, disconnectsBefore + 1);
    EXPECT_TRUE(window.isNull());
    const Platform::ScriptedPrompt::Record& asked = prompt.Records().last();
    EXPECT_EQ(asked.message.text, GetResourceText("RES_UNLOAD_MAIN_FORM_CONFIRM"));
    EXPECT_EQ(asked.message.title, GetResourceText("RES_CLIENT_DATA_ERROR"));
    EXPECT_EQ(asked.message.buttons, Prompt::Buttons::OkCancel);
    EXPECT_EQ(asked.message.icon, Prompt::Icon::Information);
    EXPECT_EQ(mainForm.isNull(), c.mainFormClosed);
  }
  // Zero here means that no question was asked beyond the answers queued.
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

TEST_F(DataErrorTest, AFailingDisconnectNeverLeavesTheCloseEvent) {
  network.failDisconnect = true;
  window->SetNetworkSystem(&network);
  window->show();
  // The close runs inside Qt event handling, which an exception must not pass through; the window
  // still has to go away and the main form has to stay.
  EXPECT_NO_THROW(ClickClose());
  EXPECT_EQ(network.disconnects, 1);
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(mainForm.isNull());
}

TEST_F(DataErrorTest, WithoutNetworkSystemTheQuestionIsStillAsked) {
  window->show();
  prompt.QueueAnswer(Prompt::Answer::Ok);
  ClickClose();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(prompt.Records().size(), 1);
  // The answer was Ok, yet the main form stays, as no network system was set that could name it.
  EXPECT_FALSE(mainForm.isNull());
}

TEST(CommonPictureBoxTest, DrawingStaysOnTheBoxAcrossRepaints) {
  Common::frmCommonPictureBox window;
  Common::ctlPictureBox* box = window.PictureBoxObject();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(window.PictureBoxObject2(), nullptr);
  EXPECT_EQ(box->size(), QSize(205, 157));
  {
    // The inner block ends the painter before the box is resized and grabbed.
    QPainter painter(&box->Canvas());
    painter.fillRect(QRect(10, 10, 40, 20), Qt::red);
    EXPECT_GT(painter.fontMetrics().horizontalAdvance(QStringLiteral("Orvik")), 0);
  }
  box->resize(box->width() + 10, box->height());
  const QImage shown = box->grab().toImage();
  // The filled rectangle covers 10 to 49 across and 10 to 29 down, so (20, 20) lies inside it and
  // (100, 100) outside.
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::red));
  EXPECT_NE(shown.pixelColor(100, 100), QColor(Qt::red));
  SaveWindowScreenshot(window, QStringLiteral("frmCommonPictureBox"));
}

}  // namespace
