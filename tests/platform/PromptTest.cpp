#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "platform/Prompt.h"
#include "platform/QtPrompt.h"
#include "platform/ScriptedPrompt.h"

namespace Platform {
namespace {

using Answer = Prompt::Answer;
using Buttons = Prompt::Buttons;

TEST(PromptTest, DismissingABoxGivesCancelOrItsNegativeAnswer) {
  const struct {
    Buttons buttons;
    Answer dismissed;
  } cases[] = {{Buttons::Ok, Answer::Ok},
               {Buttons::OkCancel, Answer::Cancel},
               {Buttons::AbortRetryIgnore, Answer::Abort},
               {Buttons::YesNoCancel, Answer::Cancel},
               {Buttons::YesNo, Answer::No},
               {Buttons::RetryCancel, Answer::Cancel}};
  for (const auto& c : cases) {
    EXPECT_EQ(Prompt::DismissAnswer(c.buttons), c.dismissed);
    EXPECT_TRUE(Prompt::ButtonsOf(c.buttons).contains(c.dismissed));
  }
}

TEST(ScriptedPromptTest, AnswersFromQueuesAndRecordsEveryPrompt) {
  ScriptedPrompt scripted;
  ScopedPrompt installed(scripted);
  scripted.QueueAnswer(Answer::Retry);
  scripted.QueueText(QStringLiteral("Team A"));
  scripted.QueueText(std::nullopt);
  scripted.QueueFiles({QStringLiteral("/tmp/a.dat")});

  Prompt& prompt = Prompt::Current();
  EXPECT_EQ(prompt.ShowMessage({QStringLiteral("Connection lost"), QStringLiteral("Network"),
                                Buttons::RetryCancel, Prompt::Icon::Exclamation}),
            Answer::Retry);
  EXPECT_EQ(prompt.AskText({QStringLiteral("Name?"), {}, {}}), QStringLiteral("Team A"));
  EXPECT_EQ(prompt.AskText({QStringLiteral("Again?"), {}, {}}), std::nullopt);
  EXPECT_EQ(prompt.AskFiles({Prompt::FileDialog::Open, {}, {}, {}, {}}),
            QStringList({QStringLiteral("/tmp/a.dat")}));
  // Nothing queued any more: dismissed, and marked for the test to see.
  EXPECT_EQ(prompt.ShowMessage({QStringLiteral("Save?"), {}, Buttons::YesNoCancel}),
            Answer::Cancel);
  EXPECT_TRUE(prompt.AskFiles({Prompt::FileDialog::Save, {}, {}, {}, {}}).isEmpty());

  ASSERT_EQ(scripted.Records().size(), 6);
  EXPECT_EQ(scripted.Records()[0].message.icon, Prompt::Icon::Exclamation);
  EXPECT_EQ(scripted.Records()[1].input.prompt, QStringLiteral("Name?"));
  EXPECT_EQ(scripted.MessageTexts(),
            QStringList({QStringLiteral("Connection lost"), QStringLiteral("Save?")}));
  EXPECT_EQ(scripted.UnscriptedCount(), 2);
}

TEST(ScriptedPromptTest, ScopeRestoresThePreviousPrompt) {
  ScriptedPrompt outer;
  ScopedPrompt outerScope(outer);
  {
    ScriptedPrompt inner;
    ScopedPrompt innerScope(inner);
    EXPECT_EQ(&Prompt::Current(), &inner);
  }
  EXPECT_EQ(&Prompt::Current(), &outer);
}

// A box raised without an owner set stands over the window it is raised
// from, for the window manager, and waits on when that window closes and goes
// while the box is up.
TEST(QtPromptTest, ABoxStandsOverTheWindowItIsRaisedFrom) {
  auto* window = new QWidget;
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_EQ(QApplication::activeWindow(), window);
  QtPrompt prompt;
  const QWindow* transientFor = nullptr;
  bool stillUp = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    transientFor = box->windowHandle()->transientParent();
    EXPECT_EQ(transientFor, window->windowHandle());
    delete window;
    stillUp = box->isVisible();
    box->accept();
  });
  Prompt::Message message;
  message.text = QStringLiteral("Saved.");
  EXPECT_EQ(prompt.ShowMessage(message), Prompt::Answer::Ok);
  EXPECT_NE(transientFor, nullptr);
  EXPECT_TRUE(stillUp);
}

// A password asked for is masked, the one offered as the default included;
// other texts show as typed.
TEST(QtPromptTest, ASecretIsTypedMasked) {
  for (const bool secret : {true, false}) {
    QtPrompt prompt;
    QLineEdit::EchoMode shownAs = QLineEdit::NoEcho;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shownAs = dialog->textEchoMode();
      dialog->accept();
    });
    EXPECT_EQ(prompt.AskText({QStringLiteral("Password:"), {}, QStringLiteral("pw"), secret}),
              QStringLiteral("pw"));
    EXPECT_EQ(shownAs, secret ? QLineEdit::Password : QLineEdit::Normal);
  }
}

// A save dialog opens in the folder asked for, or in the nearest one above it
// that exists (a new user has no desktop folder), and a name typed without an
// extension gets that of the filter it was saved under.
TEST(QtPromptTest, ASaveDialogOpensWhereAskedAndAddsTheFiltersExtension) {
  QTemporaryDir home;
  const struct {
    const char* filter;
    const char* typed;
    const char* saved;
  } cases[] = {
      {"XML (*.xml);;All files (*.*)", "results", "results.xml"},
      {"XML (*.xml);;All files (*.*)", "results.txt", "results.txt"},
      {"Text (*.txt *.csv)", "list", "list.txt"},
      {"All files (*.*)", "results", "results"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    QtPrompt prompt;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shownFolder = dialog->directory().path();
      dialog->selectFile(QString::fromLatin1(c.typed));
      static_cast<QDialog*>(dialog)->accept();
    });
    Prompt::FileRequest request;
    request.kind = Prompt::FileDialog::Save;
    request.folder = home.path() + QStringLiteral("/Desktop");
    request.fileName = QStringLiteral("proposed");
    request.filter = QString::fromLatin1(c.filter);
    request.confirmOverwrite = false;
    EXPECT_EQ(prompt.AskFiles(request), QStringList{home.path() + u'/' + QLatin1String(c.saved)});
    EXPECT_EQ(shownFolder, home.path());
  }
}

}  // namespace
}  // namespace Platform
