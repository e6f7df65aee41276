/*
 * Drives the two emit setting dialogs on live sample nodes and checks what reaches the card
 * manager, the personal data and the shared reading service. A dialog comes from the control
 * factory, gets its client system through DataSet and is then shown; what is chosen on its widgets
 * stays in the dialog until OK is clicked. The sound tests open it on the desk, count the
 * resulting messages on the root through the signal connected in SetUp, and then look for the new
 * values in the desk's own personal data. The other-setting test works on the root alone and
 * reopens the dialog to see each stored state.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "client/cards/clsCardManager.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/clsSyncData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/frmEmitOtherSetting.h"
#include "controls/cardreader/frmEmitSoundSetting.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/SoundPlayer.h"
#include "support/WindowScreenshot.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsCardManager;

// A dialog released on closing is gone once its deferred deletion ran.
template <typename Window>
bool Closed(QPointer<Window>& window) {
  // A deferred deletion is a posted event that an ordinary processEvents call may leave waiting,
  // so it is sent here by its type. Without this the QPointer would still point to a dialog that
  // has already closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

// The reading-sound dialog of the desk "desk2" (node B), made by the control
// factory and filled from B's card manager; the root "hq" (node A) counts
// the personal-data messages that reach it.
class SoundSettingTest : public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so the lines below would
    // otherwise go on with nodes that did not start.
    if (HasFatalFailure()) return;
    // Each emission adds one entry, whatever number of lines it carries. The size of
    // personalMessages is therefore the number of messages, and an entry's own size the number of
    // lines in it.
    QObject::connect(root.clientSystem.DataSystemObject()->SyncDataObject(QStringLiteral("PERSONAL")),
                     &OrvikClient2::clsSyncData::GotAdditionalData,
                     [this](const QStringList& lines) { personalMessages << lines; });
    // mkpath also returns true when the folder is already there, so a folder left by an earlier
    // test does not fail this one.
    ASSERT_TRUE(QDir().mkpath(Platform::SoundPlayer::SoundsFolder()));
  }
  // DataSet comes before show, so the dialog is filled by the time it appears. The caller gets a
  // plain pointer to an object that goes away on closing and should keep it in a QPointer.
  frmEmitSoundSetting* Open() {
    auto* dialog = qobject_cast<frmEmitSoundSetting*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmEmitSoundSetting")));
    dialog->DataSet(&desk.clientSystem);
    dialog->show();
    return dialog;
  }
  clsCardManager& Manager() { return *desk.clientSystem.CardManagerObject(); }
  // Opening for writing is enough to create the file, which stays empty because no test needs its
  // content. The path is returned as put together, not in canonical form, so it can differ from
  // the one the card manager reports.
  QString SoundFile(const QString& name) {
    const QString path = Platform::SoundPlayer::SoundsFolder() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  // The cast is to a reference, so an object of another type throws std::bad_cast here instead of
  // giving a null pointer.
  OrvikClient2::clsPersonalData& DeskPersonal() {
    return dynamic_cast<OrvikClient2::clsPersonalData&>(
        *desk.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  }

  // Entries are texts such as "beep 32", or "file " followed by a path, in the order played.
  OrvikClient2::CardManagerTest::RecordedSounds sounds;
  QList<QStringList> personalMessages;
};

TEST_F(SoundSettingTest, FillsFromTheCardManagerAndOkSendsEveryChoiceInOneMessage) {
  const QString ding = SoundFile(QStringLiteral("ding.wav"));
  QPointer<frmEmitSoundSetting> dialog = Open();
  // Before any setting: exclamation, system error, no change, no change, system error.
  const int before[] = {1, 2, 0, 0, 2};
  // Cases are numbered from 1 and the array from 0, so case 4 is compared with before[3]. The ids
  // of the buttons are the sound type values.
  for (int caseNumber = 1; caseNumber <= 5; ++caseNumber)
    EXPECT_EQ(dialog->SoundTypeGroup(caseNumber)->checkedId(), before[caseNumber - 1]) << caseNumber;
  // Case 1 has no button with id 0, so "no change" cannot be chosen there.
  EXPECT_EQ(dialog->SoundTypeGroup(1)->button(0), nullptr);
  EXPECT_EQ(dialog->CardMemoBox()->text(), QStringLiteral("*"));
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, QStringLiteral("frmEmitSoundSetting-connected")));

  // Button ids 3 and 4 end up as oestQuestion and oestOther below. The second one needs a file as
  // well, and CaseOf(4).fileIndex tells which box belongs to case 4, since file boxes are not
  // numbered like the cases.
  dialog->SoundTypeGroup(2)->button(3)->click();
  dialog->SoundTypeGroup(4)->button(4)->click();
  dialog->FileBox(frmEmitSoundSetting::CaseOf(4).fileIndex)->setText(ding);
  dialog->CardMemoBox()->setText(QStringLiteral("VIP*"));
  dialog->OkButton()->click();
  EXPECT_TRUE(Closed(dialog));

  // The card manager is read straight after the click without waiting: OK sets it locally, and
  // only the personal data has to travel.
  EXPECT_EQ(Manager().SoundType(2), OrvikClient2::oestQuestion);
  EXPECT_EQ(Manager().SoundType(4), OrvikClient2::oestOther);
  // The card manager reports the canonical path, while the personal data further down keeps the
  // path exactly as it stood in the box.
  EXPECT_EQ(Manager().SoundFile(4), QFileInfo(ding).canonicalFilePath());
  EXPECT_EQ(Manager().SoundTargetCardMemo(), QStringLiteral("VIP*"));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return !personalMessages.isEmpty(); }));
  // One message proves that OK gathers its changes. Sending each choice by itself would give
  // several entries here.
  EXPECT_EQ(personalMessages.size(), 1);
  const QStringList items = personalMessages.value(0).filter(QStringLiteral("::EMIT_SOUND_"));
  // Six items arrive although only case 2, case 4 and the memo were changed, so unchanged choices
  // are sent along.
  EXPECT_EQ(items.size(), 6) << personalMessages.value(0).join(u'\n').toStdString();
  // The root can have the message before the desk's own personal data has changed. Waiting for one
  // value is enough, as the other two belong to the same message.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    return DeskPersonal().ItemValue(QStringLiteral("EMIT_SOUND_CASE_2"), QString()) ==
           QStringLiteral("QUESTION");
  }));
  // For a sound from a file the stored value is the path itself and not a type word such as
  // QUESTION.
  EXPECT_EQ(DeskPersonal().ItemValue(QStringLiteral("EMIT_SOUND_CASE_4"), QString()), ding);
  EXPECT_EQ(DeskPersonal().ItemValue(QStringLiteral("EMIT_SOUND_TARGET_CARD_MEMO"), QString()),
            QStringLiteral("VIP*"));
}

// The same unsaved click is dropped in two ways, first by Cancel and then by a disconnection that
// closes the dialog under the user. Case 1 must still have its initial exclamation sound
// afterwards, and the root must have heard nothing.
TEST_F(SoundSettingTest, CancelAndADisconnectionChangeNothing) {
  QPointer<frmEmitSoundSetting> dialog = Open();
  dialog->SoundTypeGroup(1)->button(3)->click();
  dialog->CancelButton()->click();
  EXPECT_TRUE(Closed(dialog));
  dialog = Open();
  dialog->SoundTypeGroup(1)->button(3)->click();
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(Manager().SoundType(1), OrvikClient2::oestExclametion);
  EXPECT_TRUE(personalMessages.isEmpty());

  // Not connected, it opens empty and can only be closed.
  dialog = Open();
  EXPECT_TRUE(dialog->MainArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, QStringLiteral("frmEmitSoundSetting-not-connected")));
  dialog->close();
}

TEST_F(SoundSettingTest, TheBrowseDialogKeepsToTheSoundsFolder) {
  const QString ding = SoundFile(QStringLiteral("ding.wav"));
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(QStringLiteral("outside.wav"));
  // The temporary QFile creates an empty file and closes it again at the end of the statement, so
  // the chosen path really exists and is refused for its folder alone.
  QFile(outside).open(QIODevice::WriteOnly);
  QPointer<frmEmitSoundSetting> dialog = Open();
  QLineEdit* penaltyFile = dialog->FileBox(frmEmitSoundSetting::CaseOf(2).fileIndex);

  // Answers are queued before the click, because the click opens the file dialog and handles its
  // result before it returns.
  prompt.QueueFiles({outside});
  dialog->BrowseButton(frmEmitSoundSetting::CaseOf(2).fileIndex)->click();
  // A file from another folder leaves the box as it was, and one message names the refused path.
  EXPECT_EQ(penaltyFile->text(), QString());
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().first().contains(outside));
  // The first record is the file question itself; the message about the refused file came after
  // it. Folders are compared in canonical form, so a link in the path makes no difference.
  const Platform::ScriptedPrompt::Record& asked = prompt.Records().first();
  EXPECT_EQ(QFileInfo(asked.files.folder).canonicalFilePath(),
            QFileInfo(Platform::SoundPlayer::SoundsFolder()).canonicalFilePath());

  prompt.QueueFiles({ding});
  dialog->BrowseButton(frmEmitSoundSetting::CaseOf(2).fileIndex)->click();
  EXPECT_EQ(penaltyFile->text(), ding);
  // An empty list stands for a cancelled file dialog, which must keep the path chosen before.
  prompt.QueueFiles({});
  dialog->BrowseButton(frmEmitSoundSetting::CaseOf(2).fileIndex)->click();
  EXPECT_EQ(penaltyFile->text(), ding);

  // The test plays the unsaved choice.
  dialog->SoundTypeGroup(2)->button(4)->click();
  dialog->findChild<QPushButton*>(QStringLiteral("cmdPenaTest"))->click();
  dialog->SoundTypeGroup(2)->button(3)->click();
  dialog->findChild<QPushButton*>(QStringLiteral("cmdPenaTest"))->click();
  // Type 4 plays the file in the box and type 3 the beep, though OK was never clicked. The order
  // of the list is the order of the two test clicks.
  EXPECT_EQ(sounds.TakePlayed(), (QStringList{QStringLiteral("file ") + QFileInfo(ding).canonicalFilePath(),
                                              QStringLiteral("beep 32")}));
  dialog->close();
}

TEST_F(SoundSettingTest, AFileBoxSelectsItsWholeTextOnFocus) {
  QPointer<frmEmitSoundSetting> dialog = Open();
  // Qt delivers focus events only within the active window, so without this line setFocus would
  // select nothing.
  QApplication::setActiveWindow(dialog);
  QLineEdit* box = dialog->FileBox(0);
  box->setText(QStringLiteral("ding.wav"));
  // The focus is first put elsewhere, so that the file box really gains it on the next line. A
  // widget that already has the focus receives no new focus event.
  dialog->CardMemoBox()->setFocus();
  box->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(box->selectedText(), QStringLiteral("ding.wav"));
  dialog->close();
}

using OtherSettingTest = SampleEventNetworkTest;

// The service is taken from the root once, and every dialog opened below works on that same
// object. Its two modes are read directly after each closing, so the test sees the stored state
// and not the state of the widgets.
TEST_F(OtherSettingTest, SetsTheQuietModesOfTheSharedEmitService) {
  OrvikClient2::clsEmitReadingService& service =
      *root.clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
  auto open = [&] {
    auto* dialog = qobject_cast<frmEmitOtherSetting*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmEmitOtherSetting")));
    dialog->DataSet(&root.clientSystem);
    dialog->show();
    return QPointer<frmEmitOtherSetting>(dialog);
  };
  QPointer<frmEmitOtherSetting> dialog = open();
  // Entry i carries the port i + 1, so index 0 is COM1 and index 254 is COM255.
  EXPECT_EQ(dialog->PortList()->count(), 255);
  EXPECT_EQ(dialog->PortList()->itemText(0), QStringLiteral("COM1"));
  EXPECT_EQ(dialog->PortList()->itemText(254), QStringLiteral("COM255"));
  EXPECT_EQ(dialog->PortList()->currentIndex(), 0);
  // These controls are present but must not be usable, and neither output choice may look
  // selected.
  for (const char* unused : {"chkPdaResult", "optOutput_0", "optOutput_1", "cboComPort", "chkAutoCreate"})
    EXPECT_FALSE(dialog->findChild<QWidget*>(QString::fromLatin1(unused))->isEnabled()) << unused;
  for (const char* output : {"optOutput_0", "optOutput_1"})
    EXPECT_FALSE(dialog->findChild<QRadioButton*>(QString::fromLatin1(output))->isChecked());
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, QStringLiteral("frmEmitOtherSetting")));

  dialog->NoDialogBox()->click();
  dialog->NoSoundBox()->click();
  dialog->OkButton()->click();
  EXPECT_TRUE(Closed(dialog));
  EXPECT_TRUE(service.NoDialogMode());
  EXPECT_TRUE(service.NoSoundMode());

  // The new dialog starts from the stored mode. Its tick is then removed and Cancel clicked, which
  // must leave the mode on.
  dialog = open();
  EXPECT_TRUE(dialog->NoDialogBox()->isChecked());
  dialog->NoDialogBox()->click();
  dialog->CancelButton()->click();
  EXPECT_TRUE(service.NoDialogMode());

  // click toggles a box. Both modes are on at this point, so one click on each turns them off.
  dialog = open();
  dialog->NoDialogBox()->click();
  dialog->NoSoundBox()->click();
  dialog->OkButton()->click();
  EXPECT_FALSE(service.NoDialogMode());
  EXPECT_FALSE(service.NoSoundMode());
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
