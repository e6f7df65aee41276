/*
 * Drives the upload window from start to close against a shell script that stands in for the real
 * uploader. The script runs as a real process while the window's polling runs on a test clock, so
 * a test waits for the script's recorded arguments first and then advances the clock to let the
 * window read the result. Messages go to a scripted prompt and are compared as text. The fixture
 * keeps the home, the script folder and the window together, and a test may open several windows
 * in turn on the same stored token.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "common/basCommonFunctionResources.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SecretStore.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "webclients/sicenter/frmUpload.h"

namespace OrvikSICenter2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using TestSupport::WaitFor;

// The window with a fake upload script in a folder of its own: the script
// records its arguments one a line and, as the case asks, writes the result
// file and the check file into the work folder it is given.
class UploadWindowTest : public ::testing::Test {
 protected:
  // The script gets the work folder as its fifth argument and the names of the result and check
  // files as its sixth and seventh. The quoted RESULT marker keeps the shell from expanding the
  // text, and resultText must end in a line break so that the closing marker stands on a line of
  // its own.
  void WriteScript(const QString& resultText, bool writeCheck, bool writeResult = true) {
    QString body = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '") + ArgumentsPath() +
                   QStringLiteral(".part'\n");
    if (writeResult)
      body += QStringLiteral("cat > \"$5$6\" <<'RESULT'\n") + resultText + QStringLiteral("RESULT\n");
    if (writeCheck) body += QStringLiteral(": > \"$5$7\"\n");
    // The rename comes last: once the arguments file has its final name, the result and check
    // files are already written and the arguments are complete.
    body += QStringLiteral("mv '") + ArgumentsPath() + QStringLiteral(".part' '") + ArgumentsPath() +
            QStringLiteral("'\n");
    QFile script(scripts.filePath(QStringLiteral("upload_si_center.cmd")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(body.toUtf8());
    script.close();
    // The script is started as a program, so its owner needs the right to execute it.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString ArgumentsPath() const { return scripts.filePath(QStringLiteral("arguments.txt")); }
  QStringList ScriptArguments() const {
    // Empty lines are skipped, so an empty argument would be missing from the list and show up as
    // a wrong count.
    QFile file(ArgumentsPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  frmUpload& Open(const QStringList& arguments = {QStringLiteral("results.xml"), QStringLiteral("4711"),
                                                  QStringLiteral("\"check\"")}) {
    // Replaces the window of an earlier call, which is destroyed first. The new one is shown
    // before Initialise, so that a window closed over its arguments can be told from one that was
    // never shown.
    window.emplace(scripts.path());
    window->show();
    window->Initialise(arguments);
    return *window;
  }
  // The messages shown, without the notice that no keyring keeps the token
  // beyond this run (told at the first upload).
  QStringList Messages() const {
    QStringList texts = prompt.MessageTexts();
    texts.removeIf([](const QString& text) { return text.startsWith(kTokenNotice); });
    return texts;
  }
  static inline const QString kTokenNotice =
      QStringLiteral("The access token is kept only until this program ends");
  // Types the token, uploads and waits until the script has run.
  void UploadWith(const QString& token) {
    // Returning means that the script is done, not that the window has noticed: that takes a poll,
    // and polls wait for the test clock.
    window->TokenBox()->setText(token);
    window->UploadButton()->click();
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(ArgumentsPath()); }));
  }

  // Members are destroyed in reverse order, so the window goes before the clock and the prompt it
  // uses, and the temporary home goes last.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
  QTemporaryDir scripts;
  std::optional<frmUpload> window;
};

TEST_F(UploadWindowTest, ACreatedAnswerCompletesTheUploadAndEndsTheProgram) {
  WriteScript(QStringLiteral("HTTP/1.1 201 Created\n{\"id\":1}\n"), true);
  Open();
  EXPECT_EQ(window->EventIdLabel()->text(), QStringLiteral("4711"));
  EXPECT_TRUE(window->UploadButton()->isDefault());
  SaveWindowScreenshot(*window, QStringLiteral("frmUpload-idle"));
  UploadWith(QStringLiteral(" tok\r\nen "));
  // The script has finished, but the test clock has not moved, so the window still counts as
  // uploading.
  EXPECT_TRUE(window->IsUploading());
  EXPECT_FALSE(window->UploadButton()->isEnabled());
  EXPECT_FALSE(window->InfoLabel()->isHidden());
  SaveWindowScreenshot(*window, QStringLiteral("frmUpload-uploading"));

  const QStringList arguments = ScriptArguments();
  // The order is the contract with the script: first value, token, event id, third value, work
  // folder, result name, check name.
  ASSERT_EQ(arguments.size(), 7);
  EXPECT_EQ(arguments.mid(0, 4),
            (QStringList{QStringLiteral("results.xml"), QStringLiteral("token"),
                         QStringLiteral("4711"), QStringLiteral("check")}));
  // The script joins folder and file name without a separator, so the folder has to bring its own
  // slash.
  EXPECT_TRUE(arguments[4].endsWith(u'/'));
  EXPECT_EQ(arguments.mid(5), (QStringList{QStringLiteral("orvik2-si-center-result.txt"),
                                           QStringLiteral("orvik2-si-center-check.txt")}));
  // The work folder is this user's alone, and it goes with the upload.
  const QString work = arguments[4];
  EXPECT_EQ(QFile::permissions(work) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  EXPECT_EQ(Platform::SecretStore().Get(QStringLiteral("SICenterAccessToken")),
            QStringLiteral("token"))
      << "saved before the upload, without line breaks";

  // The check file is there, so a single poll is enough to finish.
  clock.Advance(frmUpload::kPollMs);
  EXPECT_FALSE(window->IsUploading());
  EXPECT_FALSE(QDir(work).exists());
  EXPECT_EQ(Messages(), QStringList{GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_COMPLETED")});
  EXPECT_EQ(prompt.Records().last().message.title,
            GetResourceText("RES_WINDOW_TITLE_SI_CENTER_UPLOADER") + QStringLiteral(" - Orvik 2"))
      << "the program's name, not its file's";
  // No keyring runs here: the user hears, before the upload, that the token
  // will be asked for again; no file holds it.
  ASSERT_FALSE(prompt.MessageTexts().isEmpty());
  EXPECT_TRUE(prompt.MessageTexts().first().startsWith(kTokenNotice));
  EXPECT_FALSE(QFile::exists(Platform::SecretStore().FilePath()));
  EXPECT_FALSE(window->isVisible()) << "the program ends";

  // The next start finds the token.
  Open();
  EXPECT_EQ(window->TokenBox()->text(), QStringLiteral("token"));
  // The stored token comes up selected, so typing replaces it.
  EXPECT_EQ(window->TokenBox()->selectedText(), QStringLiteral("token"));
}

TEST_F(UploadWindowTest, ServiceAnswersThatLeaveTheWindowOpen) {
  const QString uploadError = GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_ERROR");
  const struct {
    const char* what;
    QString result;
    QStringList messages;
  } cases[] = {
      {"the short status form", QStringLiteral("HTTP/2 201\n"),
       {QStringLiteral("Unknown HTTP Status"), uploadError}},
      {"a refused token", QStringLiteral("HTTP/1.1 401 Unauthorized\n{\"error\":\"invalid token\"}\n"),
       {uploadError + QStringLiteral("\r\nSTATUS = 401\r\n\r\ninvalid token")}},
      {"a list of errors",
       QStringLiteral("HTTP/1.1 100 Continue\nHTTP/1.1 422 Unprocessable\n"
                      "{\"errors\":[{\"code\":\"E1\",\"message\":\"bad id\"}]}\n"),
       {uploadError + QStringLiteral("\r\nSTATUS = 422\r\n\r\ncode:E1\r\nmessage:bad id")}},
  };
  // One window serves all cases, which also shows that a failed upload leaves it ready for the
  // next try.
  Open();
  for (const auto& c : cases) {
    // UploadWith waits for this file to appear; one left by the case before would end the wait too
    // early.
    QFile::remove(ArgumentsPath());
    WriteScript(c.result, true);
    // Messages pile up across the cases, so each case compares only those added after this count.
    const qsizetype before = Messages().size();
    UploadWith(QStringLiteral("token"));
    clock.Advance(frmUpload::kPollMs);
    EXPECT_EQ(Messages().mid(before), c.messages) << c.what;
    EXPECT_TRUE(window->isVisible()) << c.what;
    EXPECT_TRUE(window->UploadButton()->isEnabled()) << c.what;
    EXPECT_TRUE(window->InfoLabel()->isHidden()) << c.what;
  }
}

// Without a check file the result is read after 30 seconds all the same;
// without a result file either, the service could not be reached.
TEST_F(UploadWindowTest, TheWaitEndsAfterThirtySeconds) {
  const QString uploadError = GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_ERROR");
  Open();
  for (const bool writeResult : {true, false}) {
    QFile::remove(ArgumentsPath());
    WriteScript(QStringLiteral("HTTP/1.1 500 Server Error\n"), false, writeResult);
    const qsizetype before = Messages().size();
    UploadWith(QStringLiteral("token"));
    // Stops one poll short of the limit: the window must still be waiting here and give up on the
    // very next poll.
    clock.Advance(frmUpload::kPollMs * (frmUpload::kPollCount - 1));
    EXPECT_TRUE(window->IsUploading());
    clock.Advance(frmUpload::kPollMs);
    EXPECT_FALSE(window->IsUploading());
    // The 500 answer has no body, so the message ends after the blank line that would precede the
    // error text. Without a result file, two messages follow one another.
    EXPECT_EQ(Messages().mid(before),
              writeResult ? QStringList{uploadError + QStringLiteral("\r\nSTATUS = 500\r\n\r\n")}
                          : (QStringList{GetResourceText("RES_MESSAGE_SICENTER_CANNOT_CONNECT"),
                                         uploadError}));
  }
}

TEST_F(UploadWindowTest, WhatIsRefusedBeforeTheScriptRuns) {
  // Wrong arguments: said, and the window closes.
  for (const QStringList& arguments :
       {QStringList(), QStringList{QStringLiteral("results.xml"), QStringLiteral("0"), QStringLiteral("check")},
        QStringList{QStringLiteral("results.xml"), QStringLiteral("4711")}}) {
    // Each argument list gets a new window, while the prompt keeps the messages of all of them.
    const qsizetype before = Messages().size();
    Open(arguments);
    EXPECT_EQ(Messages().mid(before),
              QStringList{GetResourceText("RES_MESSAGE_SICENTER_ARGS_ERROR")});
    EXPECT_FALSE(window->isVisible());
  }
  const qsizetype before = Messages().size();
  Open();
  // An empty token: nothing starts.
  window->TokenBox()->setText(QStringLiteral(" \r\n"));
  // Blanks and line breaks clean down to nothing, and the click is then ignored without a message.
  window->UploadButton()->click();
  EXPECT_FALSE(window->IsUploading());
  EXPECT_EQ(Messages().size(), before);
  // No script beside the program.
  window->TokenBox()->setText(QStringLiteral("token"));
  // Return in the token box starts the upload as the button does. This test never writes a script,
  // so the start itself fails.
  PressKeyOn(window->TokenBox(), Qt::Key_Return);
  EXPECT_FALSE(window->IsUploading());
  ASSERT_EQ(Messages().size(), before + 1);
  // Only the beginning is compared, since the detail after the line break is not fixed here.
  EXPECT_TRUE(Messages().last().startsWith(GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_ERROR") +
                                                  QStringLiteral("\r\n")));
  EXPECT_TRUE(window->UploadButton()->isEnabled());
  // Escape cancels.
  PressKeyOn(&*window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace OrvikSICenter2
