/*
 * Shows finishes and result changes as lines of text in a list, where each line carries its
 * runner's object id for clicks. setClientSystemObject() connects the data signals, and the lines
 * then come by two paths. RefillFromHistory() clears the list and rebuilds it from the event
 * history, while OnFinishRefresh() adds the events of the latest batch to what is already there.
 * Both paths ask Passes() about the class filter and hand their text to AddReportLine(). The
 * filter is chosen in a modeless dialog opened by OpenSetting(), and its answer reaches
 * OnSelected(), which stores the selection before it rebuilds the list.
 */
#include "controls/resultviews/ctlIndividualReportView.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/base/OrvikDataEventTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/resultviews/ReportLineTexts.h"
#include "controls/resultviews/frmClassFilterSetting.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FormatRankText;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsRunnerData;

// Used both for the space requested above the list in SetBody() and for the strip's height in
// LayoutToolBar(), so the two stay in step.
constexpr int kReportToolBarTwips = 345;
const QString kReportGap = QStringLiteral("   ");

// Relay class, team, country, leg and the member's name of a relay member,
// followed by two blanks.
QString RelayReportHead(const clsRunnerData& member, const OrvikClient2::clsRelayTeamData& team) {
  // Needs the team by reference, so callers check RelayTeamData() for null before they get here.
  return team.RelayClassName() + kReportGap + team.TeamName() + kReportGap + team.CountryName() +
         kReportGap + ReportLineTexts::LegText(member.RelayOrder()) + QStringLiteral("  ") +
         member.RunnerName() + QStringLiteral("  ");
}

// The result before a change, the arrow and the present result.
QString ResultChangeText(const clsRunnerData& runner, const QString& beforeValue) {
  // The right-hand side is read from the runner when the line is built, so it is the result of
  // that moment and not a value stored with the event.
  return beforeValue + u' ' + GetResourceText("RES_CONTROL_RIGHT_ARROW") + u' ' +
         runner.ResultToString(-1, false);
}

// The member's team result and the team's rank part.
QString RelayReportTail(const OrvikClient2::clsRelayTeamData& team,
                        const OrvikClient2::clsRelayData* relayData, bool live) {
  return ReportLineTexts::TeamResultPart(team) + QStringLiteral("    ") +
         ReportLineTexts::TeamRankPart(team, relayData, live);
}

}  // namespace

ctlIndividualReportView::ctlIndividualReportView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_INDIVIDUAL_FINISH_REPORT_VIEW"), 600, parent),
      shpToolBar_(new QWidget(this)),
      chkSelectClass_(new QCheckBox(GetResourceText("RES_LABEL_CLASS_FILTER"), this)),
      cmdSetting_(new QPushButton(GetResourceText("RES_BUTTON_CLASS_FILTER"), this)),
      lblClass_(new QLabel(this)),
      lstMain_(new QListWidget(this)) {
  shpToolBar_->setObjectName(QStringLiteral("shpToolBar"));
  chkSelectClass_->setObjectName(QStringLiteral("chkSelectClass"));
  cmdSetting_->setObjectName(QStringLiteral("cmdSetting"));
  lblClass_->setObjectName(QStringLiteral("lblClass"));
  lblClass_->setTextFormat(Qt::PlainText);
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  lstMain_->setSelectionMode(QAbstractItemView::SingleSelection);
  const QList<QWidget*> tools{chkSelectClass_, cmdSetting_, lblClass_};
  Common::basCommonFunction::ApplyFontToControls(tools);
  // The strip and the list are siblings of these controls, so raising the controls keeps them in
  // front of both.
  for (QWidget* tool : tools) tool->raise();
  Common::basCommonFunction::ApplyControlFont(lstMain_, 2, false, false);
  // Sized only after the font is applied, because the text width depends on it. LayoutToolBar()
  // places the button from this width, which is why it runs at the end of the constructor.
  chkSelectClass_->adjustSize();
  chkSelectClass_->resize(chkSelectClass_->width() + ToPixels(300), chkSelectClass_->height());
  Common::ContentWidth::FitText(cmdSetting_);
  SetBody(lstMain_, kReportToolBarTwips);

  // Unlike toggled, clicked is not emitted by setChecked(), so the tick that OpenSetting() sets
  // does not arrive here as a user's click.
  connect(chkSelectClass_, &QCheckBox::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlIndividualReportView.chkSelectClass_Click"),
                            [this] { OnFilterBoxClicked(); });
  });
  connect(cmdSetting_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlIndividualReportView.cmdSetting_Click"),
                            [this] { OpenSetting(); });
  });
  connect(lstMain_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Common::RunEventHandler(QStringLiteral("ctlIndividualReportView.lstMain_ItemClick"),
                            [this, item] {
                              const QString runnerId = item->data(Qt::UserRole).toString();
                              if (!runnerId.isEmpty()) RaiseObjectClicked(runnerId);
                            });
  });
  LayoutToolBar();
}

// The filter dialog is not created as a child of the view, so Qt would not delete it together with
// the view; it has to be unloaded here.
ctlIndividualReportView::~ctlIndividualReportView() {
  OrvikClient2::DisconnectAll(connections_);
  Common::basCommonFunction::SafeUnload(mFilterSetting_);
}

// The old connections go first, so a second call neither doubles the lines of a batch nor leaves
// signals of the former system attached.
void ctlIndividualReportView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem_ != nullptr ? dataSystem_->MainDataObject() : nullptr;
  if (mainData_ == nullptr) return;
  const auto rebuild = [this] {
    Common::RunEventHandler(QStringLiteral("ctlIndividualReportView.mMainData_Rebuild"),
                            [this] { RefillFromHistory(); });
  };
  // dataSystem_ cannot be null here, since mainData_ was obtained through it. A finished refresh
  // adds lines, while the two main data signals rebuild the whole list.
  connections_ = {
      connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
              [this] {
                Common::RunEventHandler(
                    QStringLiteral("ctlIndividualReportView.mDataSystem_FinishRefreshEvent"),
                    [this] { OnFinishRefresh(); });
              }),
      connect(mainData_, &OrvikClient2::clsMainData::Initialized, this, rebuild),
      connect(mainData_, &OrvikClient2::clsMainData::ExpressionDefaultChanged, this, rebuild),
  };
  // Fills the list at once from the events already in the history, without waiting for the next
  // signal.
  RefillFromHistory();
}

// The strip's top is BandHeight(), so the tool bar must be laid out again after the title band is
// gone.
void ctlIndividualReportView::HideTitle() {
  HideTitleBand();
  LayoutToolBar();
}

QStringList ctlIndividualReportView::LineRunnerIds() const {
  QStringList runnerIds;
  for (int row = 0; row < lstMain_->count(); ++row)
    runnerIds << lstMain_->item(row)->data(Qt::UserRole).toString();
  return runnerIds;
}

// Gives null without a data system and also when the object in the relay role is not a
// clsRelayData, so callers must be ready for null.
const OrvikClient2::clsRelayData* ctlIndividualReportView::RelayData() const {
  return dataSystem_ != nullptr ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                                      dataSystem_->DataObject(OrvikClient2::DataObjectRole::Relay))
                                : nullptr;
}

QString ctlIndividualReportView::FinishLineText(const clsRunnerData& runner) {
  return ReportLineTexts::IndividualHead(runner) + runner.ResultToString(-1, false) +
         QStringLiteral("    ") + FormatRankText(runner.RankToString());
}

QString ctlIndividualReportView::ResultChangeLineText(const clsRunnerData& runner,
                                                      const QString& beforeValue) {
  return ReportLineTexts::IndividualHead(runner) + ResultChangeText(runner, beforeValue) +
         QStringLiteral("    ") + FormatRankText(runner.RankToString());
}

// Gives an empty text for a runner without a relay team. The callers in this view test
// RelayTeamData() first and use FinishLineText() for such runners.
QString ctlIndividualReportView::RelayFinishLineText(const clsRunnerData& member,
                                                     const OrvikClient2::clsRelayData* relayData,
                                                     bool live) {
  const OrvikClient2::clsRelayTeamData* team = member.RelayTeamData();
  if (team == nullptr) return QString();
  return RelayReportHead(member, *team) + member.ResultToString(-1, false) +
         RelayReportTail(*team, relayData, live);
}

// Passes true for the live argument of the tail, because result changes are listed from a fresh
// batch and not from the history.
QString ctlIndividualReportView::RelayResultChangeLineText(
    const clsRunnerData& member, const QString& beforeValue,
    const OrvikClient2::clsRelayData* relayData) {
  const OrvikClient2::clsRelayTeamData* team = member.RelayTeamData();
  if (team == nullptr) return QString();
  return RelayReportHead(member, *team) + ResultChangeText(member, beforeValue) +
         RelayReportTail(*team, relayData, true);
}

// A runner with a relay team is judged by the relay class alone, even if the runner's own class is
// selected. With the box ticked, class A chosen and no relay class chosen, a relay member of class
// A is left out. An empty selection with the box ticked lets nothing through.
bool ctlIndividualReportView::Passes(const clsRunnerData& runner) const {
  // Unticking the box only bypasses the stored selections; they stay as they are for the next time
  // it is ticked.
  if (!chkSelectClass_->isChecked()) return true;
  if (const OrvikClient2::clsRelayTeamData* team = runner.RelayTeamData()) {
    const OrvikClient2::clsRelayClassData* relayClass = team->RelayClassData();
    return relayClass != nullptr && relayClassSelection_.contains(relayClass->ObjectId());
  }
  const OrvikClient2::clsClassData* classData = runner.ClassData();
  return classData != nullptr && classSelection_.contains(classData->ObjectId());
}

// Each line goes in at row 0, so the list shows the reverse of the call order: adding E1, E2 and
// E3 gives E3, E2, E1 from the top. The list widget takes ownership of the item. The object id
// stored here is what the click handler and LineRunnerIds() read back.
void ctlIndividualReportView::AddReportLine(const QString& text, const clsRunnerData& runner) {
  auto* line = new QListWidgetItem(text);
  line->setData(Qt::UserRole, runner.ObjectId());
  lstMain_->insertItem(0, line);
}

// The list is cleared before the check for main data, so a call without main data leaves it empty.
void ctlIndividualReportView::RefillFromHistory() {
  lstMain_->clear();
  if (mainData_ == nullptr) return;
  const OrvikClient2::clsRelayData* relayData = RelayData();
  for (const auto& item : mainData_->DataEventHistory()) {
    if (item->EventType != OrvikClient2::OrvikDataEventType::odetFinished) continue;
    const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
    // An event whose runner is no longer found in the main data gives no line.
    if (runner == nullptr || !Passes(*runner)) continue;
    // The text is built from the runner's present data, and false tells the team rank part that
    // this is not a line of a running batch.
    AddReportLine(runner->RelayTeamData() != nullptr
                      ? RelayFinishLineText(*runner, relayData, false)
                      : FinishLineText(*runner),
                  *runner);
  }
}

// Adds to the lines already shown and does not clear them, so result changes listed earlier stay
// until the next rebuild.
void ctlIndividualReportView::OnFinishRefresh() {
  const OrvikClient2::clsRelayData* relayData = RelayData();
  for (const auto& item : mainData_->DataEventList()) {
    const bool changed = item->EventType == OrvikClient2::OrvikDataEventType::odetResultChanged;
    if (!changed && item->EventType != OrvikClient2::OrvikDataEventType::odetFinished) continue;
    // Without an earlier result there is nothing to put before the arrow, so the event is no
    // change to report.
    if (changed && item->BeforeValue.isEmpty()) continue;
    const clsRunnerData* runner = mainData_->RunnerData(item->ObjectId);
    if (runner == nullptr || !Passes(*runner)) continue;
    // The same holds for the other side: a change from 12:30 to 12:28 gives a line, a change from
    // 12:30 to an empty result gives none.
    if (changed && runner->ResultToString(-1, false).isEmpty()) continue;
    const bool relay = runner->RelayTeamData() != nullptr;
    if (changed)
      AddReportLine(relay ? RelayResultChangeLineText(*runner, item->BeforeValue, relayData)
                          : ResultChangeLineText(*runner, item->BeforeValue),
                    *runner);
    else
      AddReportLine(relay ? RelayFinishLineText(*runner, relayData, true) : FinishLineText(*runner),
                    *runner);
  }
  // Makes the newest line current after each batch, even one that added no line, and so replaces a
  // selection made by the user.
  if (lstMain_->count() > 0) lstMain_->setCurrentRow(0);
}

// Ticking the box only opens the dialog; the lines already listed stay until the dialog reports a
// selection. Unticking needs no choice and rebuilds the list at once without the filter.
void ctlIndividualReportView::OnFilterBoxClicked() {
  if (settingBox_) return;
  if (chkSelectClass_->isChecked())
    OpenSetting();
  else
    RefillFromHistory();
}

void ctlIndividualReportView::OpenSetting() {
  // The button can be pressed while the box is unticked. Opening the settings switches the filter
  // on, as Passes() would otherwise ignore the selection made there.
  if (!chkSelectClass_->isChecked()) {
    settingBox_ = true;
    chkSelectClass_->setChecked(true);
    settingBox_ = false;
  }
  // An earlier dialog may still be open. Cutting its signals to this view leaves the new dialog as
  // the only one that can change the selection.
  if (mFilterSetting_ != nullptr) mFilterSetting_->disconnect(this);
  mFilterSetting_ = new frmClassFilterSetting;
  // The dialog deletes itself when closed, and the QPointer member then turns null by itself, so
  // FilterSetting() never returns a dangling pointer.
  mFilterSetting_->setAttribute(Qt::WA_DeleteOnClose);
  connect(mFilterSetting_, &frmClassFilterSetting::Selected, this,
          [this](const QStringList& classes, const QStringList& relayClasses) {
            Common::RunEventHandler(
                QStringLiteral("ctlIndividualReportView.mFilterSetting_Selected"),
                [&] { OnSelected(classes, relayClasses); });
          });
  mFilterSetting_->DataSet(clientSystem_, classSelection_, relayClassSelection_);
  Common::basCommonFunction::ShowFormModeless(
      clientSystem_ != nullptr ? clientSystem_->MainFormObject() : nullptr, mFilterSetting_);
}

// Stores both selections before the refill, since Passes() reads them. An id that finds no class
// is missing from the label but stays in the selection. Each name is followed by a blank, so two
// classes M21 and W21 give the text "M21 W21 ".
void ctlIndividualReportView::OnSelected(const QStringList& classObjectIds,
                                         const QStringList& relayClassObjectIds) {
  classSelection_ = classObjectIds;
  relayClassSelection_ = relayClassObjectIds;
  QString names;
  if (mainData_ != nullptr)
    for (const QString& classId : classSelection_)
      if (const OrvikClient2::clsClassData* classData = mainData_->ClassData(classId))
        names += classData->ClassName() + u' ';
  if (const OrvikClient2::clsRelayData* relayData = RelayData())
    for (const QString& relayClassId : relayClassSelection_)
      if (const OrvikClient2::clsRelayClassData* relayClass =
              relayData->RelayClassData(relayClassId))
        names += relayClass->RelayClassName() + u' ';
  lblClass_->setText(names);
  // Only the width changes here. The label is the rightmost control and is placed by its left
  // edge, so the tool bar needs no new layout.
  lblClass_->adjustSize();
  RefillFromHistory();
}

// Places the controls from left to right, each one starting from the right edge of the one before.
// QRect::right() is left plus width minus 1, hence the added 1: a box at 4 with a width of 100 has
// right() 103 and ends at 104.
void ctlIndividualReportView::LayoutToolBar() {
  const int top = BandHeight();
  shpToolBar_->setGeometry(0, top, width() + 1, ToPixels(kReportToolBarTwips));
  chkSelectClass_->move(ToPixels(60), top + ToPixels(45));
  cmdSetting_->setGeometry(chkSelectClass_->geometry().right() + 1 + ToPixels(180),
                           top + ToPixels(15), cmdSetting_->width(), ToPixels(315));
  lblClass_->move(cmdSetting_->geometry().right() + 1 + ToPixels(300), top + ToPixels(60));
}

// The strip spans the view's width, so it is laid out again for every new size.
void ctlIndividualReportView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolBar();
}

ORVIK_REGISTER_CONTROL(ctlIndividualReportView)

}  // namespace OrvikClientCtrl2
