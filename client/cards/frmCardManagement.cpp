/*
 * Lets the user decide what becomes of a read card and hands it back to the card manager with a
 * start number. DataSet brings the card, the manager's result and a mode, LayoutByMode shows the
 * options that belong to that mode, and Ok acts on the one checked. Picking or typing a runner
 * hands the card back at once. Overwriting, continuing or adding a runner may first need a data
 * change, so a pending flag is set and CompletePendingOperation finishes the job from a timer or a
 * data refresh. While the code itself fills controls, busy_ mutes the handlers that go through
 * Handle and the event filter.
 */
#include "client/cards/frmCardManagement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/base/basObjectId.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/CardManagementChoices.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/frmEmitSearchStartNumber.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/ctlListBox.h"
#include "common/frmTwips.h"
#include "platform/Format.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::SafeSetFocus;
using Common::frmTwips::ToPixels;
using Choices = CardManagementChoices;

// In twips, like all the places and sizes handed to Place.
constexpr int kManagementWidth = 6795;
// Colours are written 0xRRGGBB, the order in which SetColor takes them apart.
constexpr int kOptionBack = 0xE0E0E0;
constexpr int kPanelOnBack = 0xFFFFC0;

// The open windows in the order they were opened.
QList<QPointer<frmCardManagement>>& OpenWindows() {
  // The pointers are guarded, so an entry whose window is gone reads as null; the loops over this
  // list test for that before using an entry.
  static QList<QPointer<frmCardManagement>> windows;
  return windows;
}

// Left and top count from the control's parent, so a box inside a panel is placed relative to the
// panel. Without a width the control takes its own preferred size instead.
void Place(QWidget* control, int left, int top, int width = -1, int height = -1) {
  if (width < 0) {
    control->move(ToPixels(left), ToPixels(top));
    control->adjustSize();
  } else {
    control->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
  }
}

// Changes one role and keeps the rest of the palette. For example 0xFFC0C0 gives red 255, green
// 192 and blue 192. A child widget doesn't paint its Window colour by itself, so that role also
// needs the background fill switched on.
void SetColor(QWidget* control, QPalette::ColorRole role, int rgb) {
  QPalette palette = control->palette();
  palette.setColor(role, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  control->setPalette(palette);
  if (role == QPalette::Window) control->setAutoFillBackground(true);
}

QFrame* FilledRectangle(QWidget* parent, int rgb) {
  auto* shape = new QFrame(parent);
  SetColor(shape, QPalette::Window, rgb);
  return shape;
}

void Beep() { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); }

}  // namespace

// Builds the controls and connects them, but knows no card yet: until DataSet has run, Ok returns
// without doing anything. The start-number and new-runner boxes are children of their panels, so
// enabling, disabling or hiding a panel takes its contents along.
frmCardManagement::frmCardManagement(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      shape1_(FilledRectangle(this, kOptionBack)),
      shape2_(FilledRectangle(this, 0xFFC0C0)),
      lblTitle_(new QLabel(this)),
      lblSubTitle_(new QLabel(this)),
      lblCardNumberStatic_(new QLabel(this)),
      lblCardNumber_(new QLabel(this)),
      lblReadTimeStatic_(new QLabel(this)),
      lblReadTime_(new QLabel(this)),
      lblClassStatic_(new QLabel(this)),
      lblClass_(new QLabel(this)),
      optOverwrite_(new QRadioButton(this)),
      optSelect_(new QRadioButton(this)),
      lstRunner_(new Common::ctlListBox(this)),
      optEnter_(new QRadioButton(this)),
      picEnterNumber_(new QFrame(this)),
      lblStartNumber_(new QLabel(picEnterNumber_)),
      txtEnterStno_(new QLineEdit(picEnterNumber_)),
      cmdSearchNumber_(new QPushButton(picEnterNumber_)),
      lblInfo_(new QLabel(picEnterNumber_)),
      optAdd_(new QRadioButton(this)),
      picAddNew_(new QFrame(this)),
      lblNewNumberStatic_(new QLabel(picAddNew_)),
      txtNewStartNumber_(new QLineEdit(picAddNew_)),
      lblNewNameStatic_(new QLabel(picAddNew_)),
      txtNewName_(new QLineEdit(picAddNew_)),
      lblNewClubStatic_(new QLabel(picAddNew_)),
      txtNewClub_(new QLineEdit(picAddNew_)),
      lblNewClassStatic_(new QLabel(picAddNew_)),
      cboNewClass_(new QComboBox(picAddNew_)),
      lblNewCourseStatic_(new QLabel(picAddNew_)),
      cboNewCourse_(new QComboBox(picAddNew_)),
      lstName_(new QListWidget(this)),
      optAfter_(new QRadioButton(this)),
      optContinue_(new QRadioButton(this)),
      optCancel_(new QRadioButton(this)),
      cmdOK_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this)),
      lblWait_(new QLabel(this)) {
  // The window frees itself when closed, so code that runs after close(), or after a call that may
  // close it, must not count on this object.
  setAttribute(Qt::WA_DeleteOnClose);
  OpenWindows().append(this);
  const auto name = [](QObject* object, const char* text) {
    object->setObjectName(QString::fromLatin1(text));
  };
  name(shape1_, "Shape1");
  name(shape2_, "Shape2");
  name(lblTitle_, "lblTitle");
  name(lblSubTitle_, "lblSubTitle");
  name(lblCardNumber_, "lblCardNumber");
  name(lblReadTime_, "lblReadTime");
  name(lblClass_, "lblClass");
  name(optOverwrite_, "optOverwrite");
  name(optSelect_, "optSelect");
  name(lstRunner_, "lstRunner");
  name(optEnter_, "optEnter");
  name(picEnterNumber_, "picEnterNumber");
  name(txtEnterStno_, "txtEnterStno");
  name(cmdSearchNumber_, "cmdSearchNumber");
  name(lblInfo_, "lblInfo");
  name(optAdd_, "optAdd");
  name(picAddNew_, "picAddNew");
  name(txtNewStartNumber_, "txtNewStartNumber");
  name(txtNewName_, "txtNewName");
  name(txtNewClub_, "txtNewClub");
  name(cboNewClass_, "cboNewClass");
  name(cboNewCourse_, "cboNewCourse");
  name(lstName_, "lstName");
  name(optAfter_, "optAfter");
  name(optContinue_, "optContinue");
  name(optCancel_, "optCancel");
  name(cmdOK_, "cmdOK");
  name(cmdCancel_, "cmdCancel");
  name(lblWait_, "lblWait");

  // Fixed places (twips) of the controls that do not move with the mode.
  Place(shape2_, 180, 180, 6315, 405);
  Place(lblTitle_, 240, 240, 6135, 375);
  Place(lblSubTitle_, 240, 660, 5775, 195);
  Place(lblCardNumberStatic_, 1140, 960, 1440, 195);
  Place(lblCardNumber_, 2640, 960, 1320, 195);
  Place(lblReadTimeStatic_, 4020, 960, 1260, 195);
  Place(lblReadTime_, 5340, 960, 1200, 195);
  Place(lblClassStatic_, 1140, 1200, 1440, 195);
  Place(lblClass_, 2640, 1200, 3900, 195);
  Place(lblStartNumber_, 60, 135, 1500, 195);
  Place(txtEnterStno_, 1620, 90, 1275, 270);
  Place(cmdSearchNumber_, 120, 390, 1395, 270);
  Place(lblInfo_, 1620, 420, 3975, 195);
  Place(lblNewNumberStatic_, 60, 120, 1380, 195);
  Place(txtNewStartNumber_, 1440, 60, 1275, 270);
  Place(lblNewNameStatic_, 60, 420, 840, 195);
  Place(txtNewName_, 900, 360, 1815, 270);
  Place(lblNewClubStatic_, 60, 720, 840, 195);
  Place(txtNewClub_, 900, 660, 1815, 270);
  Place(lblNewClassStatic_, 3360, 120, 780, 195);
  Place(cboNewClass_, 4140, 60, 1335, 300);
  Place(lblNewCourseStatic_, 3360, 420, 780, 195);
  Place(cboNewCourse_, 4140, 360, 1335, 300);
  for (QLabel* label : {lblCardNumberStatic_, lblReadTimeStatic_, lblClassStatic_})
    SetColor(label, QPalette::WindowText, 0x404040);
  SetColor(lblTitle_, QPalette::WindowText, 0x800000);
  SetColor(lblSubTitle_, QPalette::WindowText, 0x008080);
  SetColor(lblInfo_, QPalette::WindowText, 0x0000C0);
  SetColor(lblWait_, QPalette::WindowText, 0x800000);
  SetColor(lstName_, QPalette::Base, 0xFFEFC0);
  SetColor(lstName_, QPalette::Text, 0x404040);
  // Everything that depends on the mode starts hidden; LayoutByMode and PlaceCommonGroup show what
  // is wanted.
  for (QRadioButton* option : {optOverwrite_, optSelect_, optEnter_, optAdd_, optAfter_,
                               optContinue_, optCancel_}) {
    SetColor(option, QPalette::Window, kOptionBack);
    option->hide();
  }
  lstRunner_->hide();
  picEnterNumber_->hide();
  picAddNew_->hide();
  lstName_->hide();
  lblWait_->hide();
  cboNewClass_->setEditable(true);
  cboNewCourse_->setEditable(true);
  // Typed text must not become an entry of the list, which holds the known classes and courses
  // only.
  cboNewClass_->setInsertPolicy(QComboBox::NoInsert);
  cboNewCourse_->setInsertPolicy(QComboBox::NoInsert);
  cmdOK_->setDefault(true);
  cmdOK_->setAutoDefault(true);
  // Start numbers are typed in digits only.
  Common::basCommonFunction::SetImeMode(txtEnterStno_, Common::basCommonFunction::kImeModeDisable);
  Common::basCommonFunction::SetImeMode(txtNewStartNumber_,
                                        Common::basCommonFunction::kImeModeDisable);

  // Each timer is stopped by its own handler, so one start gives one action.
  timSetFocus_.setInterval(200);
  timFormFocus_.setInterval(500);
  timWaitForChangesDat_.setInterval(200);
  connect(&timSetFocus_, &Platform::Timer::timeout, this, [this] {
    Handle("timSetFocus_Timer", [this] {
      timSetFocus_.stop();
      SafeSetFocus(txtEnterStno_);
    });
  });
  connect(&timFormFocus_, &Platform::Timer::timeout, this, [this] {
    Handle("timFormFocus_Timer", [this] {
      timFormFocus_.stop();
      activateWindow();
    });
  });
  connect(&timWaitForChangesDat_, &Platform::Timer::timeout, this, [this] {
    // Goes round Handle on purpose of the rule there: a tick dropped because busy_ was set would
    // leave a pending operation without its check.
    Common::RunEventHandler(QStringLiteral("frmCardManagement.timWaitForChangesDat_Timer"), [this] {
      timWaitForChangesDat_.stop();
      CompletePendingOperation();
    });
  });

  // clicked comes from the user and not from setChecked, which is why LayoutByMode has to call
  // RefreshOptionPanels itself after checking an option.
  for (QRadioButton* option :
       {optAfter_, optCancel_, optContinue_, optEnter_, optOverwrite_, optSelect_})
    connect(option, &QRadioButton::clicked, this,
            [this] { Handle("opt_Click", [this] { RefreshOptionPanels(); }); });
  connect(optAdd_, &QRadioButton::clicked, this,
          [this] { Handle("optAdd_Click", [this] { ChooseAdd(); }); });
  // textChanged also fires when the code calls setText. The name and club boxes are therefore
  // filled with busy_ set, or each filling would open the suggestion list.
  connect(txtEnterStno_, &QLineEdit::textChanged, this,
          [this] { Handle("txtEnterStno_Change", [this] { ShowEnteredRunner(); }); });
  connect(txtNewName_, &QLineEdit::textChanged, this,
          [this] { Handle("txtNewName_Change", [this] { ShowNameSuggestions(); }); });
  connect(txtNewClub_, &QLineEdit::textChanged, this,
          [this] { Handle("txtNewClub_Change", [this] { ShowClubSuggestions(false); }); });
  connect(lstName_, &QListWidget::itemClicked, this,
          [this] { Handle("lstName_Click", [this] { TakeSuggestion(); }); });
  connect(cmdSearchNumber_, &QPushButton::clicked, this,
          [this] { Handle("cmdSearchNumber_Click", [this] { Search(); }); });
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Handle("cmdOK_Click", [this] { Ok(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
  // These controls need their focus changes and keys seen before they handle them; see
  // eventFilter.
  for (QObject* watched :
       {static_cast<QObject*>(txtNewName_), static_cast<QObject*>(txtNewClub_),
        static_cast<QObject*>(lstName_), static_cast<QObject*>(cboNewClass_),
        static_cast<QObject*>(cboNewCourse_)})
    watched->installEventFilter(this);
}

frmCardManagement::~frmCardManagement() {
  // Guarded pointers to this window are cleared only in the QWidget destructor, which runs after
  // this body, so the entry can still be found here. The second call sweeps out entries that are
  // already null.
  OpenWindows().removeAll(QPointer<frmCardManagement>(this));
  OpenWindows().removeAll(QPointer<frmCardManagement>());
}

frmEmitSearchStartNumber* frmCardManagement::SearchForm() const { return searchForm_; }

// Finds the first open window that still holds the card, ignoring case in the id. HandBack empties
// card_ before it calls the manager, so a window that has finished with its card is no longer
// found, even if it hasn't closed yet.
frmCardManagement* frmCardManagement::OpenWindowOfCard(const QString& cardObjectId) {
  for (const QPointer<frmCardManagement>& window : OpenWindows())
    if (window && window->card_ &&
        window->card_->ObjectId().compare(cardObjectId, Qt::CaseInsensitive) == 0)
      return window;
  return nullptr;
}

// Events that arrive while busy_ is set are dropped, not queued. Code that sets busy_ must
// therefore bring the display up to date itself.
void frmCardManagement::Handle(const char* name, const std::function<void()>& handler) {
  if (busy_) return;
  Common::RunEventHandler(QStringLiteral("frmCardManagement.") + QLatin1String(name), handler);
}

// Meant to run once for a window, since each call connects the refresh signals again. The card is
// shared; the host and the objects reached through it are kept as plain pointers and may be null,
// which the later methods check.
void frmCardManagement::DataSet(ClientSystemHost* clientSystem,
                                std::shared_ptr<clsPhysicalCardData> card,
                                const clsCardManagerResult& result, bool playSound,
                                bool realTimeMode, const QString& mode) {
  clientSystem_ = clientSystem;
  card_ = std::move(card);
  result_ = result;
  playSound_ = playSound;
  realTimeMode_ = realTimeMode;
  mode_ = mode;
  clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  mMainData = dataSystem ? dataSystem->MainDataObject() : nullptr;
  // Stays null when the object in the card role is of another type; the card table is then treated
  // as holding no item.
  mCardData = dataSystem ? dynamic_cast<clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
                         : nullptr;
  cardManager_ = clientSystem_ ? clientSystem_->CardManagerObject() : nullptr;
  // Runs on every refresh but does nothing unless a pending flag is set. Like the timer it ignores
  // busy_, so a refresh that brings the awaited change isn't lost.
  const auto retry = [this] {
    Common::RunEventHandler(QStringLiteral("frmCardManagement.Refreshed"),
                            [this] { CompletePendingOperation(); });
  };
  if (mMainData) connect(mMainData, &clsMainData::Refreshed, this, retry);
  if (mCardData) connect(mCardData, &clsCardData::RefreshedCardTable, this, retry);
  LayoutByMode();
}

// Sets texts, places and the first choice for mode_. The order matters: the mode fixes the height
// and the shift, the common group is cleared and placed, the new-runner boxes are filled, and only
// then can the frame, the buttons and the window use the height.
void frmCardManagement::LayoutByMode() {
  busy_ = true;
  for (QWidget* control : findChildren<QWidget*>())
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  // Has to follow the loop, which gives the title the same font as the other controls.
  Common::basCommonFunction::ApplyControlFont(lblTitle_, 3, true, false);

  setWindowTitle(result_.ManagedResult);
  lblTitle_->setText(Common::basCommonFunction::ToControlText(result_.ManagedResult));
  lblSubTitle_->setText(GetResourceText(QStringLiteral("RES_CARD_MANAGER_TIPS_") + mode_));
  lblCardNumberStatic_->setText(GetResourceText("RES_EMIT_CARD_NUMBER"));
  lblReadTimeStatic_->setText(GetResourceText("RES_READING_TIME"));
  lblClassStatic_->setText(GetResourceText("RES_LABEL_ESTIMATED_CLASS"));
  if (card_) {
    lblCardNumber_->setText(QString::number(card_->CardNumber()));
    lblReadTime_->setText(Platform::Format::Value(card_->ReadDate(), QStringLiteral("hh\\:nn\\:ss")));
  }
  const auto course = cardManager_ && card_ ? cardManager_->FindCourse(card_.get()) : nullptr;
  lblClass_->setText(mMainData ? Choices::EstimatedClasses(*mMainData, course.get())
                               : QStringLiteral("---"));

  // How far the common group moves down to make room for a mode's own controls; -1 leaves the
  // group out. The height grows by the same amount: 5760 with no shift, 5760 + 420 = 6180 for
  // OVERWRITE and 5760 + 1800 = 7560 for UNDECIDED. CHANGE and any other mode keep 3240.
  int shift = -1;
  height_ = 3240;
  if (mode_ == QLatin1String("UNKNOWN")) {
    shift = 0;
    height_ = 5760;
    optEnter_->setChecked(true);
    // The box gets the focus 200 ms later, when the layout is done and the event loop is running
    // again.
    timSetFocus_.start();
  } else if (mode_ == QLatin1String("OVERWRITE")) {
    shift = 420;
    height_ = 6180;
    optOverwrite_->setText(GetResourceText("RES_CARD_MANAGER_OVERWRITE_CARD"));
    Place(optOverwrite_, 300, 1740, 5895, 255);
    optOverwrite_->show();
    optOverwrite_->setChecked(true);
  } else if (mode_ == QLatin1String("UNDECIDED")) {
    shift = 1800;
    height_ = 7560;
    optSelect_->setText(GetResourceText("RES_CARD_MANAGER_SELECT_COMPETITOR"));
    Place(optSelect_, 300, 1740, 5775, 255);
    Place(lstRunner_, 540, 2100, 5835, 1275);
    lstRunner_->Clear();
    // Row i must stay candidate i, because Ok uses the row number as index into this same list. A
    // null candidate therefore gets an empty row instead of being skipped.
    const CardRunnerList runners = result_.RunnerList.value_or(CardRunnerList());
    lstRunner_->setListCount(static_cast<int>(runners.size()));
    for (int i = 0; i < runners.size(); ++i)
      lstRunner_->SetItem(i, runners.at(i) ? Choices::CandidateLine(*runners.at(i)) : QString(), 0);
    lstRunner_->RefreshView();
    optSelect_->show();
    lstRunner_->show();
    optSelect_->setChecked(true);
  } else if (mode_ == QLatin1String("CHANGE")) {
    // The resource text carries $1 where the runner's name goes; without a runner the place is
    // left empty.
    optContinue_->setText(GetResourceText("RES_CARD_MANAGER_CONTINUE_OPERATION")
                              .replace(QStringLiteral("$1"), result_.RunnerData
                                                                 ? result_.RunnerData->RunnerName()
                                                                 : QString()));
    optCancel_->setText(GetResourceText("RES_CARD_MANAGER_CANCEL_OPERATION"));
    Place(optContinue_, 300, 1620, 5055, 255);
    Place(optCancel_, 300, 1920, 5055, 255);
    optContinue_->show();
    optCancel_->show();
    optContinue_->setChecked(true);
  }
  if (shift >= 0) PlaceCommonGroup(shift);

  // Names are filled in now only if the name data is already loaded. Otherwise that waits until
  // the user chooses to add a runner, when ChooseAdd fetches the data.
  if (clsLocalSystem* local = clientSystem_ ? clientSystem_->LocalSystemObject() : nullptr;
      local && local->IsLocalNameDataLoaded()) {
    nameData_ = local->LocalNameDataObject();
    PrepareNewCompetitor();
  }

  // The frame ends above the buttons. With a height of 5760 it covers 60 to 4815, and the buttons
  // begin at 4920.
  Place(shape1_, 60, 60, kManagementWidth - 240, height_ - 1005);
  shape1_->lower();
  Place(cmdOK_, kManagementWidth - 2235, height_ - 840, 975, 375);
  Place(cmdCancel_, kManagementWidth - 1155, height_ - 840, 975, 375);
  Place(lblWait_, 120, height_ - 840 + 120, 4215, 195);
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  lblWait_->setText(GetResourceText("RES_CLIENT_PLEASE_WAIT"));
  PlaceWindow();
  // Needs the option checked above, and paints the panels to match it.
  RefreshOptionPanels();
  busy_ = false;
  timFormFocus_.start();
}

// Places the options shared by UNKNOWN, OVERWRITE and UNDECIDED. With the shift of 1800 the first
// option lands at 3540, just under the candidate list, which ends at 2100 + 1275 = 3375. It also
// empties the new-runner boxes, so it must come before PrepareNewCompetitor, which fills only
// empty ones.
void frmCardManagement::PlaceCommonGroup(int shift) {
  optEnter_->setText(GetResourceText("RES_CARD_MANAGER_ENTER_STNO"));
  optAdd_->setText(GetResourceText("RES_CARD_MANAGER_ADD_NEW_COMPETITOR"));
  optAfter_->setText(GetResourceText("RES_CARD_MANAGER_MANAGE_AFTER"));
  lblStartNumber_->setText(GetResourceText("RES_LABEL_START_NUMBER"));
  cmdSearchNumber_->setText(GetResourceText("RES_EMIT_SEARCH_NUMBER"));
  lblNewNumberStatic_->setText(GetResourceText("RES_LABEL_START_NUMBER"));
  lblNewNameStatic_->setText(GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"));
  lblNewClubStatic_->setText(GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME"));
  lblNewClassStatic_->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  lblNewCourseStatic_->setText(GetResourceText("RES_CLIENT_COURSE"));
  lblInfo_->clear();
  cboNewClass_->clear();
  cboNewCourse_->clear();
  txtNewName_->clear();
  txtNewClub_->clear();
  Place(optEnter_, 300, 1740 + shift, 5955, 255);
  Place(picEnterNumber_, 540, 2040 + shift, 5820, 735);
  Place(optAdd_, 300, 2880 + shift, 5895, 255);
  Place(picAddNew_, 540, 3180 + shift, 5820, 1005);
  Place(optAfter_, 300, 4320 + shift, 5895, 255);
  for (QWidget* control : {static_cast<QWidget*>(optEnter_), static_cast<QWidget*>(picEnterNumber_),
                           static_cast<QWidget*>(optAdd_), static_cast<QWidget*>(picAddNew_),
                           static_cast<QWidget*>(optAfter_)})
    control->show();
  // Stands just right of the name and club boxes, whose right edge is at 540 + 900 + 1815 = 3255
  // in the window. The top is set in ShowSuggestions, beside the box being typed in.
  lstName_->setGeometry(ToPixels(3300), 0, ToPixels(1695), ToPixels(930));
}

void frmCardManagement::PlaceWindow() {
  setFixedSize(ToPixels(kManagementWidth), ToPixels(height_));
  frmCardManagement* last = nullptr;
  // The loop runs on to the end, so the visible window opened last wins. If that one sits at y 0,
  // no window is passed to cascade from.
  for (const QPointer<frmCardManagement>& window : OpenWindows())
    if (window && window != this && window->isVisible()) last = window;
  Common::WindowPlace::CascadeFrom(this, last != nullptr && last->y() != 0 ? last : nullptr);
}

// Only the panel of the checked option can be used; the others are disabled and take the
// background colour. Must be called whenever the checked option changes.
void frmCardManagement::RefreshOptionPanels() {
  const auto pair = [](QRadioButton* option, QWidget* panel) {
    const bool chosen = option->isChecked();
    panel->setEnabled(chosen);
    SetColor(panel, QPalette::Window, chosen ? kPanelOnBack : kOptionBack);
  };
  pair(optSelect_, lstRunner_);
  pair(optEnter_, picEnterNumber_);
  pair(optAdd_, picAddNew_);
}

// Unlike LayoutByMode this doesn't ask whether the data is loaded, because the user now needs it.
// Once taken, the pointer is kept.
void frmCardManagement::TakeNameData() {
  if (nameData_) return;
  if (clsLocalSystem* local = clientSystem_ ? clientSystem_->LocalSystemObject() : nullptr)
    nameData_ = local->LocalNameDataObject();
}

// The boxes are filled with busy_ set so that their change handlers stay quiet, and the
// suggestions for the final name are then asked for once, directly.
void frmCardManagement::ChooseAdd() {
  busy_ = true;
  TakeNameData();
  PrepareNewCompetitor();
  if (!txtNewName_->text().isEmpty()) {
    SafeSetFocus(txtNewName_);
    busy_ = false;
    ShowNameSuggestions();
  }
  busy_ = false;
  RefreshOptionPanels();
}

// Fills only what is still empty, so calling it again, as when the option is clicked a second
// time, keeps what the user typed. Without name data, main data or a card it leaves the boxes
// alone. The earlier busy_ is put back because both callers already have it set.
void frmCardManagement::PrepareNewCompetitor() {
  if (!nameData_ || !mMainData || !card_) return;
  const bool wasBusy = busy_;
  busy_ = true;
  if (txtNewStartNumber_->text().isEmpty())
    txtNewStartNumber_->setText(
        QString::number(Choices::ProposedStartNumber(*mMainData, card_->CardNumber())));
  if (cboNewClass_->currentText().isEmpty() && cboNewClass_->count() == 0) {
    QStringList classes;
    for (const auto& classData : *mMainData->ClassDataTable()) classes << classData->ClassName();
    cboNewClass_->addItems(classes);
    QStringList courses;
    for (const auto& course : *mMainData->CourseDataTable()) courses << course->CourseName();
    cboNewCourse_->addItems(courses);
    // Adding entries to an empty combo box selects the first one. Clearing index and text keeps
    // that from looking like a choice.
    cboNewClass_->setCurrentIndex(-1);
    cboNewCourse_->setCurrentIndex(-1);
    cboNewClass_->setEditText(QString());
    cboNewCourse_->setEditText(QString());
    // The course found from the card is proposed, together with the first class that runs it. If
    // no course is found, both boxes stay empty for the user.
    if (const auto course = cardManager_ ? cardManager_->FindCourse(card_.get()) : nullptr) {
      cboNewCourse_->setEditText(course->CourseName());
      if (const clsClassData* classData = Choices::FirstClassOfCourse(*mMainData, course.get()))
        cboNewClass_->setEditText(classData->ClassName());
    }
  }
  // Name and club belong together: if either has been filled, neither is touched.
  if (txtNewName_->text().isEmpty() && txtNewClub_->text().isEmpty()) {
    const QString cardNumber = QString::number(card_->CardNumber());
    if (mode_ == QLatin1String("UNKNOWN")) {
      // Goes from the card number to runner keys, and from those to names and to clubs, taking the
      // first of each. When no name is known the card number stands in, so card 123456 would give
      // a runner called "123456".
      const QStringList keys = nameData_->GetRunner1KeyListFromCardNumber(card_->CardNumber());
      const QStringList names = nameData_->GetRunnerName1ListFromRunner1Key(keys);
      const QStringList clubs = nameData_->GetClubName1ListFromClub1Key(
          nameData_->GetClub1KeyListFromRunner1Key(keys, false));
      txtNewName_->setText(names.isEmpty() ? cardNumber : names.first());
      if (!clubs.isEmpty()) txtNewClub_->setText(clubs.first());
    } else if (mode_ == QLatin1String("OVERWRITE")) {
      // Proposes the runner the manager's result points to; without one both boxes stay empty.
      if (result_.RunnerData) {
        txtNewName_->setText(result_.RunnerData->RunnerName());
        txtNewClub_->setText(result_.RunnerData->ClubName());
      }
    } else {
      txtNewName_->setText(cardNumber);
    }
  }
  busy_ = wasBusy;
}

// An empty list hides the box. The tag records which field the entries are for, so that
// TakeSuggestion and the Escape key know where to go. busy_ is false on return whatever it was
// before, so a caller that still needs it must set it again.
void frmCardManagement::ShowSuggestions(const QStringList& entries, const QString& tag,
                                        QLineEdit* box) {
  busy_ = true;
  if (entries.isEmpty()) {
    HideSuggestions();
  } else {
    lstName_->clear();
    lstName_->addItems(entries);
    lstName_->setProperty("tag", tag);
    // The field's y counts from picAddNew_ but the list is a child of the window, so the panel's
    // own y is added. For the club field in OVERWRITE that is 660 + 3180 + 420 = 4260 twips.
    lstName_->move(lstName_->x(), box->y() + picAddNew_->y());
    lstName_->show();
    lstName_->raise();
  }
  busy_ = false;
}

void frmCardManagement::HideSuggestions() {
  lstName_->clear();
  lstName_->hide();
}

void frmCardManagement::ShowNameSuggestions() {
  if (!nameData_ || !card_) return;
  const QString text = txtNewName_->text();
  const QStringList names = Choices::NameSuggestions(*nameData_, text, card_->CardNumber(),
                                                     mode_ == QLatin1String("UNKNOWN"));
  // When the only suggestion is exactly what is typed there is nothing left to offer, so the list
  // goes away.
  if (names.size() == 1 && names.first() == text) {
    busy_ = true;
    HideSuggestions();
    busy_ = false;
    return;
  }
  ShowSuggestions(names, QStringLiteral("NAME"), txtNewName_);
}

// While the user types, clubs are looked up by the typed text. On entering the field, or when it
// is empty, they come from the runner name in the box above instead, so the user can pick a club
// without typing.
void frmCardManagement::ShowClubSuggestions(bool onFocus) {
  if (!nameData_) return;
  const QString club = txtNewClub_->text();
  const QStringList keys =
      !onFocus && !club.isEmpty()
          ? nameData_->GetClub1KeyListFromClubName1(club)
          : nameData_->GetClub1KeyListFromRunner1Key(
                {clsLocalNameData::SearchKey(txtNewName_->text())}, true);
  ShowSuggestions(nameData_->GetClubName1ListFromClub1Key(keys), QStringLiteral("CLUB"),
                  txtNewClub_);
}

void frmCardManagement::TakeSuggestion() {
  const QListWidgetItem* item = lstName_->currentItem();
  if (item == nullptr) return;
  // Copied first, since HideSuggestions clears the list and deletes the item.
  const QString entry = item->text();
  if (lstName_->property("tag").toString() == QLatin1String("NAME")) {
    busy_ = true;
    txtNewName_->setText(entry);
    HideSuggestions();
    busy_ = false;
    // A chosen name leads straight on to the club field with the clubs for that name; a chosen
    // club ends the series.
    SafeSetFocus(txtNewClub_);
    ShowClubSuggestions(true);
  } else {
    busy_ = true;
    txtNewClub_->setText(entry);
    HideSuggestions();
    busy_ = false;
  }
}

// An empty text passes, so the user can leave the field and come back later. A known class is
// rewritten in its stored spelling and brings its course along, replacing what the course box
// held; false means the text matches no class.
bool frmCardManagement::ValidateClass() {
  const QString typed = cboNewClass_->currentText();
  if (typed.isEmpty() || !mMainData) return true;
  const clsClassData* classData = Choices::FindClass(*mMainData, typed);
  if (classData == nullptr) return false;
  busy_ = true;
  cboNewClass_->setEditText(classData->ClassName());
  if (const clsCourseData* course = classData->CourseData())
    cboNewCourse_->setEditText(course->CourseName());
  busy_ = false;
  return true;
}

// Works as ValidateClass does, but leaves the class box as it is.
bool frmCardManagement::ValidateCourse() {
  const QString typed = cboNewCourse_->currentText();
  if (typed.isEmpty() || !mMainData) return true;
  const clsCourseData* course = Choices::FindCourse(*mMainData, typed);
  if (course == nullptr) return false;
  busy_ = true;
  cboNewCourse_->setEditText(course->CourseName());
  busy_ = false;
  return true;
}

void frmCardManagement::keyPressEvent(QKeyEvent* event) {
  // Enter anywhere but in the suggestions is the OK button's.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdOK_->isEnabled()) {
    Handle("cmdOK_Click", [this] { Ok(); });
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returns true only for keys used up by the suggestion list; focus events go on to the control
// after their work here is done.
bool frmCardManagement::eventFilter(QObject* watched, QEvent* event) {
  if (busy_) return QWidget::eventFilter(watched, event);
  bool handled = false;
  Common::RunEventHandler(QStringLiteral("frmCardManagement.eventFilter"), [&] {
    const auto type = event->type();
    const bool classBox = watched == cboNewClass_;
    // Leaving the window or opening the box's list is no leaving of the box.
    const auto leaves = [event] {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    };
    if ((classBox || watched == cboNewCourse_) && type == QEvent::FocusOut && leaves()) {
      const bool valid = classBox ? ValidateClass() : ValidateCourse();
      if (!valid) {
        Beep();
        // Back once the focus change under way has ended.
        auto* box = static_cast<QWidget*>(watched);
        // The box is also the context of the queued call, so the call is dropped if the box is
        // destroyed before it runs.
        QMetaObject::invokeMethod(box, [box] { SafeSetFocus(box); }, Qt::QueuedConnection);
      }
      return;
    }
    if (watched == txtNewClub_ && type == QEvent::FocusIn) {
      ShowClubSuggestions(true);
      return;
    }
    if ((watched == txtNewName_ || watched == txtNewClub_) && type == QEvent::FocusOut) {
      // Clicking the list or stepping into it takes the focus from the field; hiding the list then
      // would remove the entry before it could be chosen.
      if (QApplication::focusWidget() != lstName_) HideSuggestions();
      return;
    }
    if (type != QEvent::KeyPress) return;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((watched == txtNewName_ || watched == txtNewClub_) && key == Qt::Key_Down &&
        lstName_->isVisible() && lstName_->count() > 0) {
      // Selecting the row by code doesn't count as a click, so nothing is taken until the user
      // presses Enter or clicks.
      lstName_->setCurrentRow(0);
      lstName_->setFocus();
      handled = true;
    } else if (watched == lstName_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      TakeSuggestion();
      // Without this the Enter key could travel on to the window, where it means OK.
      handled = true;
    } else if (watched == lstName_ && key == Qt::Key_Escape) {
      const bool name = lstName_->property("tag").toString() == QLatin1String("NAME");
      busy_ = true;
      HideSuggestions();
      SafeSetFocus(name ? txtNewName_ : txtNewClub_);
      busy_ = false;
      // Kept from the window for the same reason: there Escape would close it, while here it only
      // puts the suggestions away and returns to the field.
      handled = true;
    }
  });
  return handled || QWidget::eventFilter(watched, event);
}

// Shows class and names as a check on the number typed. Text that is blank or matches no runner
// empties the line and isn't refused until OK.
void frmCardManagement::ShowEnteredRunner() {
  const QString text = Platform::TrimSpaces(txtEnterStno_->text());
  const clsRunnerData* runner =
      !text.isEmpty() && mMainData ? mMainData->RunnerData(Choices::TypedRunnerId(text)) : nullptr;
  lblInfo_->setText(runner ? Common::basCommonFunction::ToControlText(
                                 runner->ClassName() + QStringLiteral("  ") +
                                 runner->RunnerName1() + QStringLiteral("  ") +
                                 runner->RunnerName2())
                           : QString());
}

// Creates the search window at the first call and shows the same one again later, so what it holds
// survives being closed.
void frmCardManagement::Search() {
  QWidget* owner = clientSystem_ ? clientSystem_->MainFormObject() : nullptr;
  if (!searchForm_) {
    searchForm_ = new frmEmitSearchStartNumber(nullptr);
    // Closing must not delete it, as it is to be shown again. It has no parent either, so the
    // connection to destroyed below is what frees it along with this window.
    searchForm_->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(this, &QObject::destroyed, searchForm_.data(), &QObject::deleteLater);
    connect(searchForm_, &frmEmitSearchStartNumber::Selected, this, [this](const QString& id) {
      Common::RunEventHandler(QStringLiteral("frmCardManagement.mSerachForm_Selected"),
                              [this, id] { OnSearchSelected(id); });
    });
    searchForm_->setClientSystemObject(clientSystem_);
    Common::basCommonFunction::ShowFormModeless(owner, searchForm_);
    return;
  }
  // Failing to bring the search window back is ignored; this window works without it.
  try {
    Common::basCommonFunction::ShowFormModeless(owner, searchForm_);
    searchForm_->raise();
    searchForm_->activateWindow();
  } catch (...) {
  }
}

void frmCardManagement::OnSearchSelected(const QString& runnerObjectId) {
  // Looked up at the moment of the choice, so an id that is no longer in the data changes nothing.
  const clsRunnerData* runner = mMainData ? mMainData->RunnerData(runnerObjectId) : nullptr;
  if (runner == nullptr) return;
  txtEnterStno_->setText(runner->StartNumberToString(QStringLiteral("0")));
  // Called directly as well, because setText sends no change signal when the number is the one
  // already in the box.
  ShowEnteredRunner();
}

// Leaves the input as it is and the window open, so the user can correct it and press OK again.
void frmCardManagement::Refused(QWidget* box) {
  SafeSetFocus(box);
  Beep();
}

// The options share one parent and so exclude each other; at most one branch applies. Deciding
// later and cancelling close the window without calling the manager.
void frmCardManagement::Ok() {
  if (!mMainData || !cardManager_ || !card_) return;
  if (optAfter_->isChecked() || optCancel_->isChecked()) {
    close();
    return;
  }
  if (optAdd_->isChecked()) {
    AddNewCompetitor();
    return;
  }
  if (optSelect_->isChecked()) {
    const int index = lstRunner_->ListIndex();
    if (index < 0) {
      Beep();
      return;
    }
    const CardRunnerList runners = result_.RunnerList.value_or(CardRunnerList());
    // The row is checked against the list again, and a blank row, which stands for a null
    // candidate, does nothing.
    if (index >= runners.size() || !runners.at(index)) return;
    HandBack(runners.at(index)->StartNumber());
    return;
  }
  if (optContinue_->isChecked()) {
    StartWaiting();
    const auto item = mCardData ? mCardData->CardItem(card_->ObjectId()) : nullptr;
    const clsRunnerData* recorded = item ? mMainData->RunnerData(item->UserObjectId()) : nullptr;
    // Set before the removal is asked for, so that a refresh which arrives during that call
    // already finds the operation pending.
    pendingContinue_ = true;
    // The card is first taken from the runner it is recorded for, and the hand-back waits until
    // that shows in the data. If no such runner is found there is nothing to remove, and
    // completion is tried at once.
    if (recorded != nullptr) {
      cardManager_->RemoveCompetitorCardData(recorded->ObjectId());
      timWaitForChangesDat_.start();
    } else {
      CompletePendingOperation();
    }
    return;
  }
  if (optEnter_->isChecked()) {
    const clsRunnerData* runner = mMainData->RunnerData(Choices::TypedRunnerId(txtEnterStno_->text()));
    // Blank text is refused by itself, whatever runner id would be made from it.
    if (runner == nullptr || Platform::TrimSpaces(txtEnterStno_->text()).isEmpty()) {
      Refused(txtEnterStno_);
      return;
    }
    HandBack(runner->StartNumber());
    return;
  }
  if (optOverwrite_->isChecked()) {
    StartWaiting();
    pendingOverwrite_ = true;
    // The runner's old card must be gone before the new one is handed back. A runner without a
    // registered card needs no wait.
    if (ResultRunnerHoldsRegisteredCard()) {
      cardManager_->RemoveCompetitorCardData(result_.RunnerData->ObjectId());
      timWaitForChangesDat_.start();
    } else {
      CompletePendingOperation();
    }
  }
}

// Checks the boxes one after another and stops at the first that fails, before anything is
// written. The number must be valid and free, class and course must exist, the name must not be
// blank, and the club may be blank; name and club must both be storable.
void frmCardManagement::AddNewCompetitor() {
  const std::optional<int32_t> number = Choices::NewStartNumber(txtNewStartNumber_->text());
  if (!number || mMainData->RunnerData(basObjectId::RunnerObjectId(*number)) != nullptr) {
    Refused(txtNewStartNumber_);
    return;
  }
  const clsClassData* classData = mMainData->ClassData(
      basObjectId::MakeObjectId(basObjectId::kClassPrefix, cboNewClass_->currentText()));
  if (classData == nullptr) {
    Refused(cboNewClass_);
    return;
  }
  const clsCourseData* course = mMainData->CourseData(
      basObjectId::MakeObjectId(basObjectId::kCoursePrefix, cboNewCourse_->currentText()));
  if (course == nullptr) {
    Refused(cboNewCourse_);
    return;
  }
  const QString name = Common::basCommonFunction::FromControlText(txtNewName_->text());
  const QString club = Common::basCommonFunction::FromControlText(txtNewClub_->text());
  if (Platform::TrimSpaces(name).isEmpty() || !Choices::IsStorableText(name)) {
    Refused(txtNewName_);
    return;
  }
  if (!Choices::IsStorableText(club)) {
    Refused(txtNewClub_);
    return;
  }
  // clientSystem_ can't be null here: Ok comes this far only with mMainData set, and DataSet gets
  // that through the host.
  clsChangesData* changes =
      clientSystem_->DataSystemObject() ? clientSystem_->DataSystemObject()->ChangesDataObject()
                                        : nullptr;
  if (changes == nullptr) return;
  StartWaiting();
  // The runner can't be assumed to be in the main data yet, so the id is kept for
  // CompletePendingOperation to look for.
  newRunnerId_ = basObjectId::RunnerObjectId(*number);
  // The record first: should it be refused after all, no log line is left
  // to travel without it.
  changes->AddOpenEntryInput(newRunnerId_, classData, course, 10.0, card_->CardNumber(), name,
                             QString(), club, QString(), 0, OrvikRunnerSex::None);
  clsOperationData* log = clientSystem_->OperationDataObject();
  if (log) log->AddOpenEntryInputLog(*number, classData, 10.0, name, QString(), club, QString());
  if (log) log->FlashStock();
  changes->FlashStock();
  pendingNew_ = true;
  // Gives at least one check after the flag is set, even if a refresh came while the change was
  // being sent.
  timWaitForChangesDat_.start();
}

void frmCardManagement::StartWaiting() {
  cmdOK_->setEnabled(false);
  lblWait_->show();
}

// Looks only at the first card in the runner's list, and counts it only if the card table has it.
// A missing runner, an empty list or no card table gives false, which callers take as nothing to
// wait for.
bool frmCardManagement::ResultRunnerHoldsRegisteredCard() const {
  const auto& runner = result_.RunnerData;
  if (!runner) return false;
  const QStringList cards = runner->CardObjectIdList();
  return !cards.isEmpty() && mCardData && mCardData->CardItem(cards.first()) != nullptr;
}

// Gives -1 when the result names no runner, and that value is passed on to the manager as it is.
int32_t frmCardManagement::ResultStartNumber() const {
  return result_.RunnerData ? result_.RunnerData->StartNumber() : -1;
}

// May run any number of times, from the timer and from either refresh signal. While the awaited
// change is missing it returns with the flag still set, and the next refresh tries again. The flag
// is dropped before the hand-back, so each operation ends only once.
void frmCardManagement::CompletePendingOperation() {
  if (!card_ || !mMainData) return;
  if (pendingOverwrite_) {
    if (ResultRunnerHoldsRegisteredCard()) return;
    pendingOverwrite_ = false;
    HandBack(ResultStartNumber());
  } else if (pendingContinue_) {
    const auto item = mCardData ? mCardData->CardItem(card_->ObjectId()) : nullptr;
    // Still recorded for a runner, so the removal hasn't arrived. An item that is gone, or has no
    // runner, counts as released.
    if (item && !item->UserObjectId().isEmpty()) return;
    pendingContinue_ = false;
    HandBack(ResultStartNumber());
  } else if (pendingNew_) {
    const clsRunnerData* runner = mMainData->RunnerData(newRunnerId_);
    // The new runner isn't in the main data yet; the start number is taken from the record once it
    // is.
    if (runner == nullptr) return;
    pendingNew_ = false;
    HandBack(runner->StartNumber());
  }
}

// The one way a card leaves this window for the manager. The card is moved out of card_ first, so
// a refresh during the call finds nothing to complete, while the local pointer keeps the card
// alive.
void frmCardManagement::HandBack(int32_t startNumber) {
  std::shared_ptr<clsPhysicalCardData> card = std::move(card_);
  card_.reset();
  // The manager's call might end with this window destroyed; the guarded pointer tells whether it
  // is still there to be closed.
  QPointer<frmCardManagement> self(this);
  if (cardManager_)
    cardManager_->ManageCompetitorCard(card, true, true, playSound_, true, realTimeMode_, false,
                                       startNumber, 0);
  if (self) close();
}

}  // namespace OrvikClient2
