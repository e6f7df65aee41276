/*
 * Turns a typed number into the id of a runner, a relay team or a team, whichever the lookup
 * source names, and shows the name found beside it. Every change of the text runs the lookup and
 * then emits Change; the select button or Enter runs it again and emits Selected with the id. A
 * search window can fill in the number instead, after which the user still has to confirm it.
 * Changes of caption, name or style end in Layout, which places the controls and sizes the box to
 * fit them.
 */
#include "controls/shell/ctlRunnerTextBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/frmSearchStartNumber.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// An id is a prefix followed by the number, such as RUNNER_12. NumberId always builds the runner
// form, and Select swaps the prefix for the team sources.
const QString kRunnerIdPrefix = QStringLiteral("RUNNER_");
const QString kRelayTeamIdPrefix = QStringLiteral("RELAY_TEAM_");
const QString kTeamIdPrefix = QStringLiteral("TEAM_TEAM_");

// Twips. The one-line layout and the two-line (short) one.
constexpr int kRunnerBoxGap = 60;
constexpr int kOneLineHeight = 330;
constexpr int kOneLineWidth = 6105;
// The right end of the search button in the one-line layout: 5820 + 1485 = 7305.
constexpr int kOneLineSearchWidth = 7305;
constexpr int kTwoLineHeight = 630;
// The right end of the select button, 2400 + 1050 = 3450; with the search button the row ends at
// 3510 + 720 = 4230.
constexpr int kTwoLineWidth = 3450;
constexpr int kTwoLineSearchWidth = 4230;
constexpr int kInfoWidth = 2115;
constexpr int kTwoLineSearchInfoWidth = 2895;

struct RunnerBoxPlace {
  QWidget* control;
  int left;
  int top;
  int width;
  int height;
};

// Places the controls of one row at their design places, widened to their
// captions; a control that a wider one before it would overlap moves along.
void PlaceRunnerBoxRow(std::initializer_list<RunnerBoxPlace> row) {
  // Zero stands for no control placed yet, so the first one keeps its design place. After that, a
  // label that had to grow to 1400 twips moves a field designed for 1320 to 1460, the gap of 60
  // included.
  int right = 0;
  for (const RunnerBoxPlace& place : row) {
    Placed(place.control, place.left, place.top, place.width, place.height);
    Common::ContentWidth::FitText(place.control);
    if (right > 0)
      place.control->move(std::max(place.control->x(), right + ToPixels(kRunnerBoxGap)),
                          place.control->y());
    // QRect::right() is the last pixel inside the control, so one more gives the first free one.
    right = place.control->geometry().right() + 1;
  }
}

}  // namespace

ctlRunnerTextBox::ctlRunnerTextBox(QWidget* parent)
    : BarControl(parent),
      lblStartNumber_(new QLabel(GetResourceText("RES_CLIENT_CONTROL_START_NUMBER"), this)),
      txtSearch_(new QLineEdit(this)),
      cmdSearch_(new QPushButton(GetResourceText("RES_CONTROL_SELECT"), this)),
      cmdSearchNumber_(new QPushButton(GetResourceText("RES_CONTROL_SEARCH_NUMBER"), this)),
      cmdSearchNumber2_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_SEARCH"), this)),
      lblInfo_(new QLabel(this)) {
  setBackColor(QColor(kRunnerBoxBackColor));
  lblStartNumber_->setObjectName(QStringLiteral("lblStartNumber"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  cmdSearchNumber_->setObjectName(QStringLiteral("cmdSearchNumber"));
  cmdSearchNumber2_->setObjectName(QStringLiteral("cmdSearchNumber2"));
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  lblInfo_->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::SetImeMode(txtSearch_, Common::basCommonFunction::kImeModeDisable);
  SelectTextOnFocus(txtSearch_);
  // Focus given to the box goes on to the number field, so a host need not know the field.
  setFocusProxy(txtSearch_);
  txtSearch_->installEventFilter(this);
  connect(txtSearch_, &QLineEdit::textChanged, this, &ctlRunnerTextBox::OnTextChanged);
  connect(cmdSearch_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlRunnerTextBox.cmdSearch_Click"),
                            [this] { Select(); });
  });
  // Each layout has its own search button, and both run the same search; Layout shows at most one
  // of them.
  for (QPushButton* button : {cmdSearchNumber_, cmdSearchNumber2_})
    connect(button, &QPushButton::clicked, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlRunnerTextBox.cmdSearchNumber_Click"),
                              [this] { Search(); });
    });
  // Comes last because Layout measures the captions in the fonts applied above and needs all the
  // controls to exist.
  Layout();
}

ctlRunnerTextBox::~ctlRunnerTextBox() {
  // The search window is created without a parent, so it has to be closed here.
  Common::basCommonFunction::SafeUnload(searchWindow_);
}

void ctlRunnerTextBox::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Text already in the field is not looked up here; that waits for the next change, selection or
  // call of a lookup method.
  clientSystem_ = clientSystem;
}

void ctlRunnerTextBox::AllowNewId() {
  // From now on Select also reports an id made from the typed number when no object with that
  // number is found.
  allowNewId_ = true;
}

void ctlRunnerTextBox::Clear() {
  // Clearing a filled field runs OnTextChanged, so listeners hear Change. A field that is already
  // empty sends nothing.
  txtSearch_->clear();
  lblInfo_->clear();
  Common::basCommonFunction::SafeSetFocus(txtSearch_);
}

QString ctlRunnerTextBox::Text() const {
  return txtSearch_->text();
}

// QLineEdit reports textChanged only when the text differs. The lookup and Change below therefore
// also serve a text set again unchanged, for instance after new data came in. A differing text has
// already passed through OnTextChanged, so listeners then hear Change twice.
void ctlRunnerTextBox::setText(const QString& text) {
  txtSearch_->setText(text);
  FoundObjectId();
  emit Change();
}

// Besides returning the runner, this refreshes the name shown. For the team sources it returns
// nullptr but still lets FoundObjectId update the name. The two methods call each other, and their
// opposite tests of source_ keep that from going round in circles.
OrvikClient2::clsRunnerData* ctlRunnerTextBox::RunnerData() {
  if (source_ != LookupSource::Runner) {
    FoundObjectId();
    return nullptr;
  }
  const QString text = txtSearch_->text();
  OrvikClient2::clsRunnerData* runner = nullptr;
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  if (!text.isEmpty() && dataSystem && dataSystem->MainDataObject()) {
    // The text is turned into a number and back, so the id holds the number's own spelling: " 12 "
    // leads to RUNNER_12.
    const double number = Common::CbasGeneral::VariantToNumber(QVariant(text.trimmed()));
    runner = dataSystem->MainDataObject()->RunnerData(kRunnerIdPrefix +
                                                      Platform::NumberText::ToText(number));
  }
  // Called on a miss too, so that the name of the previous number does not stay beside the new
  // one.
  ShowName(runner ? Common::basCommonFunction::ToControlText(runner->RunnerName()) : QString());
  return runner;
}

// Gives the id of the object the typed number stands for, or an empty string when the field is
// empty, the data is not there or nothing has that number. The name label is brought up to date in
// each case.
QString ctlRunnerTextBox::FoundObjectId() {
  if (source_ == LookupSource::Runner) {
    const OrvikClient2::clsRunnerData* runner = RunnerData();
    return runner ? runner->ObjectId() : QString();
  }
  const QString text = txtSearch_->text();
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  const QString number =
      text.isEmpty() ? QString()
                     : Platform::NumberText::ToText(
                           Common::CbasGeneral::VariantToNumber(QVariant(text.trimmed())));
  // Both stay empty on a miss, which clears the label and tells the caller that nothing was found.
  QString name;
  QString found;
  if (source_ == LookupSource::RelayTeam) {
    const auto* relayData =
        dataSystem ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                         dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                   : nullptr;
    const OrvikClient2::clsRelayTeamData* team =
        relayData && !number.isEmpty() ? relayData->RelayTeamData(kRelayTeamIdPrefix + number)
                                       : nullptr;
    if (team) std::tie(name, found) = std::pair{team->TeamName(), team->ObjectId()};
  } else {
    const auto* teamSystem =
        dataSystem ? dynamic_cast<const OrvikClient2::clsTeamSystem*>(
                         dataSystem->DataObject(OrvikClient2::DataObjectRole::Team))
                   : nullptr;
    const OrvikClient2::clsTeamData* team =
        teamSystem && !number.isEmpty() ? teamSystem->TeamData(kTeamIdPrefix + number) : nullptr;
    if (team) std::tie(name, found) = std::pair{team->TeamName(), team->ObjectId()};
  }
  ShowName(Common::basCommonFunction::ToControlText(name));
  return found;
}

void ctlRunnerTextBox::ShowName(const QString& name) {
  // Spares a new layout while typing leaves the name as it is. A different name may need another
  // width, hence Layout below.
  if (name == lblInfo_->text()) return;
  lblInfo_->setText(name);
  Layout();
}

// Call this before setHeaderCaption if the box needs a caption of its own, because a team source
// overwrites the label's text.
void ctlRunnerTextBox::setLookupSource(LookupSource source) {
  source_ = source;
  if (source_ != LookupSource::Runner)
    lblStartNumber_->setText(GetResourceText("RES_CONTROL_TEAM_NUMBER"));
  Layout();
}

frmSearchStartNumber* ctlRunnerTextBox::SearchWindow() const {
  return searchWindow_;
}

bool ctlRunnerTextBox::Enabled() const {
  // Qt disables children along with their parent, so disabling the whole box shows here as well.
  return cmdSearch_->isEnabled();
}

void ctlRunnerTextBox::setUseSearchNumber(bool use) {
  // An unchanged value emits no PropertyChanged, whereas setShortStyle emits it on every call.
  if (use == UseSearchNumber()) return;
  useSearchNumber_ = use;
  emit PropertyChanged(QStringLiteral("UseSearchNumber"));
  Layout();
}

void ctlRunnerTextBox::setShortStyle(bool shortStyle) {
  shortStyle_ = shortStyle;
  emit PropertyChanged(QStringLiteral("ShortStyle"));
  Layout();
}

void ctlRunnerTextBox::setSelectButtonCaption(const QString& caption) {
  cmdSearch_->setText(caption);
  Layout();
}

void ctlRunnerTextBox::setHeaderCaption(const QString& caption) {
  lblStartNumber_->setText(caption);
  Layout();
}

// Works in three steps: choose the visible search button, place the rows, then size the box from
// where the controls ended up. It must run again after any change to a caption, the name or the
// style, since the places depend on the text widths.
void ctlRunnerTextBox::Layout() {
  // The other layout's search button is always hidden.
  cmdSearchNumber_->setVisible(!shortStyle_ && useSearchNumber_);
  cmdSearchNumber2_->setVisible(shortStyle_ && useSearchNumber_);
  if (shortStyle_) {
    PlaceRunnerBoxRow({{lblStartNumber_, 0, 45, 1260, 240},
                       {txtSearch_, 1320, 0, 1020, 330},
                       {cmdSearch_, 2400, 0, 1050, 330},
                       {cmdSearchNumber2_, 3510, 0, 720, 330}});
    // The name is a row of its own, so it starts at 1320 however far the controls above it were
    // pushed.
    PlaceRunnerBoxRow(
        {{lblInfo_, 1320, 420, useSearchNumber_ ? kTwoLineSearchInfoWidth : kInfoWidth, 240}});
  } else {
    // A long name pushes the search button on: at 2500 twips it ends at 6100, so the button starts
    // at 6160 and ends at 7645, and the box grows past its 7305.
    PlaceRunnerBoxRow({{lblStartNumber_, 0, 45, 660, 240},
                       {txtSearch_, 720, 0, 1320, 330},
                       {cmdSearch_, 2100, 0, 1380, 330},
                       {lblInfo_, 3600, 75, kInfoWidth, 240},
                       {cmdSearchNumber_, 5820, 0, 1485, 330}});
  }
  // The layout's width, or more where a caption or a name needs it.
  int needed = 0;
  // isHidden() is asked rather than isVisible(), which is false for every child while the box
  // itself is not shown, as during the constructor's call.
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           lblStartNumber_, txtSearch_, cmdSearch_, cmdSearchNumber_, cmdSearchNumber2_, lblInfo_})
    if (!control->isHidden()) needed = std::max(needed, control->geometry().right() + 1);
  const int designWidth = shortStyle_ ? (useSearchNumber_ ? kTwoLineSearchWidth : kTwoLineWidth)
                                      : (useSearchNumber_ ? kOneLineSearchWidth : kOneLineWidth);
  setFixedHeight(ToPixels(shortStyle_ ? kTwoLineHeight : kOneLineHeight));
  resize(std::max(ToPixels(designWidth), needed), height());
}

void ctlRunnerTextBox::OnTextChanged() {
  Common::RunEventHandler(QStringLiteral("ctlRunnerTextBox.txtSearch_Change"), [this] {
    // The lookup goes first, so a listener to Change finds the name label already matching the new
    // text.
    FoundObjectId();
    emit Change();
  });
}

// Builds a runner id from typed text without asking whether such a runner exists. Fractions are
// rounded half to even: 2.5 gives RUNNER_2, while 0.5 gives 0 and so no id.
QString ctlRunnerTextBox::NumberId(const QString& typed) {
  const QString text = Common::CbasGeneral::ToHalfWidth(typed.trimmed());
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  const std::optional<int32_t> whole =
      number ? Platform::Rounding::ToLongHalfEven(*number) : std::nullopt;
  // No id for text that is not a number, for one that does not fit 32 bits, or for anything below
  // 1.
  if (!whole || *whole < 1) return QString();
  return kRunnerIdPrefix + QString::number(*whole);
}

// An object that exists comes first, then an id built from the number where AllowNewId was called.
// If neither gives an id, nothing is emitted; the user hears a beep and is put back in the field.
void ctlRunnerTextBox::Select() {
  const QString found = FoundObjectId();
  if (!found.isEmpty()) {
    emit Selected(found);
    return;
  }
  if (allowNewId_) {
    QString id = NumberId(txtSearch_->text());
    // Cuts off the runner prefix and puts the team's in front: RUNNER_12 becomes RELAY_TEAM_12 or
    // TEAM_TEAM_12. An empty id stays empty and falls through to the beep.
    if (source_ != LookupSource::Runner && !id.isEmpty())
      id = (source_ == LookupSource::RelayTeam ? kRelayTeamIdPrefix : kTeamIdPrefix) +
           id.mid(kRunnerIdPrefix.size());
    if (!id.isEmpty()) {
      emit Selected(id);
      return;
    }
  }
  Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(txtSearch_);
}

// A window shown again after it was closed keeps its client system.
void ctlRunnerTextBox::Search() {
  // The signal is connected only when a window is created, so one that is shown again does not
  // report its choice twice.
  if (!searchWindow_) {
    searchWindow_ = new frmSearchStartNumber();
    connect(searchWindow_, &frmSearchStartNumber::Selected, this,
            &ctlRunnerTextBox::OnSearchSelected);
    // Handed over before the window is shown, and only here: a client system set on the box later
    // does not reach a window that already exists.
    searchWindow_->setClientSystemObject(clientSystem_);
    Common::basCommonFunction::ShowFormModeless(
        clientSystem_ ? clientSystem_->MainFormObject() : nullptr, searchWindow_);
    return;
  }
  searchWindow_->show();
  searchWindow_->raise();
  searchWindow_->activateWindow();
  Common::basCommonFunction::SafeSetFocus(searchWindow_);
}

// Puts the chosen runner's start number into the field through setText, which looks up the name
// and emits Change. Selected is not emitted yet: focus moves to the select button for the user to
// confirm. An id that the main data does not know leaves the box as it was.
void ctlRunnerTextBox::OnSearchSelected(const QString& runnerObjectId) {
  Common::RunEventHandler(QStringLiteral("ctlRunnerTextBox.mSearchWindow_Selected"), [&] {
    const OrvikClient2::clsDataSystem* dataSystem =
        clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
    const OrvikClient2::clsRunnerData* runner =
        dataSystem && dataSystem->MainDataObject()
            ? dataSystem->MainDataObject()->RunnerData(runnerObjectId)
            : nullptr;
    if (!runner) return;
    setText(runner->StartNumberToString(QStringLiteral("0")));
    Common::basCommonFunction::SafeSetFocus(cmdSearch_);
  });
}

// Enter in the number is Select's alone: a dialog hosting the box would
// press its own default button with it.
bool ctlRunnerTextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main Enter key, Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Goes through the button, so Enter and a mouse click take the same path. click() does
      // nothing on a disabled button, yet the key is still swallowed.
      cmdSearch_->click();
      return true;
    }
  }
  return BarControl::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlRunnerTextBox)

}  // namespace OrvikClientCtrl2
