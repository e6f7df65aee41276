/*
 * Edits which sound the card manager plays in each of five cases, and the card memo that one of
 * them looks for. The table in Cases drives it: Build makes a block of controls per entry, DataSet
 * fills the blocks from the card manager, and Apply writes them back. A case's option group is
 * found by its case number and its file box by its file index, two numberings that differ. Without
 * a connection the controls are hidden, and Apply then stores nothing.
 */
#include "controls/cardreader/frmEmitSoundSetting.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/CbasControl.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The option captions by sound type; the index of an option is its type.
constexpr const char* kSoundTypeKeys[] = {"RES_EMIT_SOUND_NO_CHANGE", "RES_EMIT_SOUND_EXCLAMATION",
                                     "RES_EMIT_SOUND_SYSTEM_ERROR", "RES_EMIT_SOUND_QUESTION",
                                     "RES_EMIT_SOUND_OTHER"};
// One past the last option, 4, so it cannot be mistaken for a real choice. Apply stores it for a
// case with no option checked.
constexpr int kNoSoundTypeChosen = 5;
constexpr int kSoundWidth = 6600;
// In twips. The file row is the lowest in a block and ends at 1035 + 315 = 1350, just inside this
// height.
constexpr int kBlockHeight = 1380;

}  // namespace

// The entries stand in display order. Case numbers run from 1 to 5 and file indexes from 0 to 4,
// each used once, but one does not follow from the other: case 4 has file index 2 and case 3 has
// 3.
const QList<frmEmitSoundSetting::SoundCase>& frmEmitSoundSetting::Cases() {
  static const QList<SoundCase> cases{
      {1, 0, "RES_EMIT_SOUND_NORMAL", "cmdNormalTest"},
      {2, 1, "RES_EMIT_SOUND_PENA", "cmdPenaTest"},
      {5, 4, "RES_EMIT_SOUND_LATE_START", "cmdLateStartTest"},
      {4, 2, "RES_EMIT_SOUND_DIRECT_ENTRY", "cmdDirectEntryTest"},
      {3, 3, "RES_EMIT_SOUND_CARD_MEMO", "cmdCardMemoTest"}};
  return cases;
}

frmEmitSoundSetting::frmEmitSoundSetting(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      txtCardMemo_(new QLineEdit(picMain_)),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picMain_)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picMain_)) {
  Build();
}

void frmEmitSoundSetting::Build() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EMIT_SOUND_SETTING"));
  setAttribute(Qt::WA_DeleteOnClose);
  picMain_->setObjectName(QStringLiteral("picMain"));
  // The lists get their full length first because the loop below fills them out of order: the
  // third entry, case 5, already writes groups_[4].
  for (int i = 0; i < Cases().size(); ++i) {
    groups_.append(nullptr);
    txtFolder_.append(nullptr);
    cmdRefer_.append(nullptr);
  }
  int top = 120;
  for (const SoundCase& soundCase : Cases()) {
    auto* label = new QLabel(GetResourceText(soundCase.labelKey), picMain_);
    Placed(label, 120, top + 45, 3000, 270);
    auto* test = new QPushButton(GetResourceText("RES_BUTTON_TEST_PLAY"), picMain_);
    test->setObjectName(QString::fromLatin1(soundCase.testButton));
    Placed(test, 5280, top, 1200, 345);
    auto* group = new QButtonGroup(this);
    groups_[soundCase.caseNumber - 1] = group;
    // The button id is the sound type, so checkedId later gives the type directly. Type 3 of case
    // 2 becomes optSound2_3, in row 1 at top + 390 + 330 = top + 720.
    const auto option = [&](int type, int left, int row) {
      auto* button = new QRadioButton(GetResourceText(kSoundTypeKeys[type]), picMain_);
      button->setObjectName(QStringLiteral("optSound%1_%2").arg(soundCase.caseNumber).arg(type));
      group->addButton(button, type);
      Placed(button, left, top + 390 + row * 330, 1950, 300);
    };
    // Every card gets a sound: the normal case cannot be switched off.
    if (soundCase.caseNumber != 1) option(0, 360, 0);
    option(1, 360, 1);
    option(2, 2400, 1);
    option(3, 4440, 1);
    option(4, 360, 2);
    auto* file = new QLineEdit(picMain_);
    file->setObjectName(QStringLiteral("txtFolder_%1").arg(soundCase.fileIndex));
    SelectTextOnFocus(file);
    Placed(file, 2400, top + 1035, 3600, 315);
    txtFolder_[soundCase.fileIndex] = file;
    auto* refer = new QPushButton(QStringLiteral("..."), picMain_);
    refer->setObjectName(QStringLiteral("cmdRefer_%1").arg(soundCase.fileIndex));
    Placed(refer, 6060, top + 1035, 420, 315);
    cmdRefer_[soundCase.fileIndex] = refer;
    // Copied into locals so that the click handlers, which outlive this loop, can capture them by
    // value.
    const int caseNumber = soundCase.caseNumber;
    const int fileIndex = soundCase.fileIndex;
    connect(test, &QPushButton::clicked, this, [this, caseNumber] {
      Common::RunEventHandler(QStringLiteral("frmEmitSoundSetting.cmdTest_Click"),
                              [&] { TestPlay(caseNumber); });
    });
    connect(refer, &QPushButton::clicked, this, [this, fileIndex] {
      Common::RunEventHandler(QStringLiteral("frmEmitSoundSetting.cmdRefer_Click"),
                              [&] { Browse(fileIndex); });
    });
    // Blocks are 1440 twips apart, at 120, 1560, 3000, 4440 and 5880, which puts the memo row at
    // 7320.
    top += kBlockHeight + 60;
  }
  auto* lblTargetCardMemo =
      new QLabel(GetResourceText("RES_LABEL_EMIT_SOUND_TARGET_CARD_MEMO"), picMain_);
  lblTargetCardMemo->setObjectName(QStringLiteral("lblTargetCardMemo"));
  Placed(lblTargetCardMemo, 120, top + 45, 2700, 270);
  txtCardMemo_->setObjectName(QStringLiteral("txtCardMemo"));
  Placed(txtCardMemo_, 2880, top, 3600, 315);
  top += 480;
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Placed(cmdOK_, 3960, top, 1200, 375);
  Placed(cmdCancel_, 5280, top, 1200, 375);
  // From the button row at 7800 this gives 8295 as the full height: 375 for the buttons and a
  // margin of 120.
  top += 495;
  Placed(picMain_, 0, 0, kSoundWidth, top);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(picMain_);
  setFixedSize(Common::frmTwips::ToPixels(kSoundWidth), Common::frmTwips::ToPixels(top));
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitSoundSetting.cmdOK_Click"), [this] { Apply(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

// caseNumber has to be one of the five in Cases, since the search result is dereferenced without a
// test. The reference stays valid because the list is static.
const frmEmitSoundSetting::SoundCase& frmEmitSoundSetting::CaseOf(int caseNumber) {
  return *std::find_if(Cases().begin(), Cases().end(),
                       [&](const SoundCase& soundCase) { return soundCase.caseNumber == caseNumber; });
}

QButtonGroup* frmEmitSoundSetting::SoundTypeGroup(int caseNumber) const {
  // value() gives null for a number outside 1 to 5 instead of failing.
  return groups_.value(caseNumber - 1);
}

void frmEmitSoundSetting::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = ClientSystemObject;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  // Sounds are stored only while connected: a dialog that could not store
  // its choices offers none.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    // OK and Cancel are children of picMain_ and vanish with it. The hidden state is also what
    // Apply tests before storing.
    picMain_->hide();
    return;
  }
  const OrvikClient2::clsCardManager& cardManager = *clientSystem_->CardManagerObject();
  for (const SoundCase& soundCase : Cases()) {
    // button() gives null when the case has no option for the stored type, such as 0 for the
    // normal case or 5 for no choice; the group then stays unchecked.
    if (QAbstractButton* option =
            SoundTypeGroup(soundCase.caseNumber)->button(cardManager.SoundType(soundCase.caseNumber)))
      option->setChecked(true);
    txtFolder_[soundCase.fileIndex]->setText(cardManager.SoundFile(soundCase.caseNumber));
  }
  txtCardMemo_->setText(cardManager.SoundTargetCardMemo());
}

// The test plays the choice as it stands, unsaved, with the path as typed.
void frmEmitSoundSetting::TestPlay(int caseNumber) {
  // With no option checked this is -1, and the range test below ends the test play.
  const int type = SoundTypeGroup(caseNumber)->checkedId();
  if (type < OrvikClient2::oestNoChange || type > OrvikClient2::oestOther) return;
  OrvikClient2::clsCardManager::PlaySound(static_cast<OrvikClient2::OrvikCardReaderSoundType>(type),
                                          txtFolder_[CaseOf(caseNumber).fileIndex]->text());
}

// Only files of the sounds folder are ever played, so the dialog starts
// there and refuses a file elsewhere instead of storing a sound that would
// stay silent.
void frmEmitSoundSetting::Browse(int fileIndex) {
  QLineEdit* box = txtFolder_[fileIndex];
  const QString soundsFolder = Platform::SoundPlayer::SoundsFolder();
  // Creates the folder if it does not exist yet, so the dialog has a place to open.
  QDir().mkpath(soundsFolder);
  CbasControl::FileDialogObject dialog;
  const QString current = Platform::SoundPlayer::LocalSoundFile(box->text());
  // The dialog opens beside the current file if LocalSoundFile accepts the box's text, otherwise
  // in the sounds folder.
  dialog.InitDir = current.isEmpty() ? soundsFolder : QFileInfo(current).absolutePath();
  const QString chosen = CbasControl::ShowFileDialog(
      dialog, CbasControl::kOpenFile, GetResourceText("RES_LABEL_SELECT_SOUND_FILE"),
      GetResourceText("RES_FILTER_SOUND_FILE") + QStringLiteral(" (*.wav)|*.wav"));
  // An empty result means nothing was picked; the box keeps its text.
  if (chosen.isEmpty()) return;
  // The same check as for the current file. A refused choice is named in the message together with
  // the sounds folder, and the box stays as it was.
  if (Platform::SoundPlayer::LocalSoundFile(chosen).isEmpty()) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_SOUND_FILE_OUTSIDE")
                       .replace(QStringLiteral("$1"), chosen)
                       .replace(QStringLiteral("$2"), QDir::toNativeSeparators(soundsFolder));
    message.title = windowTitle();
    message.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  box->setText(chosen);
}

void frmEmitSoundSetting::Apply() {
  // isHidden tells whether picMain_ itself was hidden, which DataSet does without a connection.
  // Its boxes were never filled then, and storing them would overwrite the real settings with
  // blanks.
  if (!clientSystem_ || picMain_->isHidden()) return;
  OrvikClient2::clsCardManager& cardManager = *clientSystem_->CardManagerObject();
  // Covers all five cases, whether or not the user changed them.
  for (int caseNumber : {1, 2, 4, 3, 5}) {
    const int checked = SoundTypeGroup(caseNumber)->checkedId();
    cardManager.SetSound(caseNumber,
                         static_cast<OrvikClient2::OrvikCardReaderSoundType>(
                             checked < 0 ? kNoSoundTypeChosen : checked),
                         txtFolder_[CaseOf(caseNumber).fileIndex]->text(), false);
  }
  // Like the five sounds, handed over with false as the last argument; the single FlashStock below
  // follows once all are in place.
  cardManager.SetSoundTargetCardMemo(txtCardMemo_->text(), false);
  // The six items travel in one message.
  if (auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
          clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal)))
    personal->FlashStock();
  close();
}

ORVIK_REGISTER_CONTROL(frmEmitSoundSetting)

}  // namespace OrvikClientCtrl2
