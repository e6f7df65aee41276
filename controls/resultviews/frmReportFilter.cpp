/*
 * Edits a report view's settings on private copies and emits them as a whole on OK. DataSet copies
 * the conditions and fills the controls, and the list box then shows one line for each entry of
 * conditions_, in the same order, so a row number is also an index into it. Add and Edit open a
 * separate, non-modal condition dialog whose answer comes back by signal, and every change to the
 * conditions ends in RefreshFilterList to keep the rows and the entries in step. The window
 * deletes itself on closing, so OK emits before it closes.
 */
#include "controls/resultviews/frmReportFilter.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/frmReportFilterAdd.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kReportFilterRoutine = QStringLiteral("frmReportFilter");

// Ties a check box to the settings flag it stands for through a member pointer. DataSet and OnOk
// walk the same table in opposite directions, so a new detail needs one more row here and a
// matching kDetailCount, not code in either method.
struct ReportDetailBox {
  const char* name;
  const char* captionKey;
  bool ReportViewSettings::*flag;
};

// In the order of the settings' flags.
const std::array<ReportDetailBox, frmReportFilter::kDetailCount> kReportDetailBoxes{{
    {"chkRunnerName1", "RES_LABEL_REPORT_RUNNER_1", &ReportViewSettings::ShowRunnerName1},
    {"chkRunnerName2", "RES_LABEL_REPORT_RUNNER_2", &ReportViewSettings::ShowRunnerName2},
    {"chkClubName1", "RES_LABEL_REPORT_CLUB_1", &ReportViewSettings::ShowClubName1},
    {"chkClubName2", "RES_LABEL_REPORT_CLUB_2", &ReportViewSettings::ShowClubName2},
    {"chkCountryName1", "RES_LABEL_REPORT_COUNTRY_1", &ReportViewSettings::ShowCountryName1},
    {"chkCountryName2", "RES_LABEL_REPORT_COUNTRY_2", &ReportViewSettings::ShowCountryName2},
    {"chkMemo", "RES_LABEL_REPORT_MEMO", &ReportViewSettings::ShowMemo},
    {"chkStartNumber", "RES_LABEL_REPORT_START_NUMBER", &ReportViewSettings::ShowStartNumber},
    {"chkSex", "RES_LABEL_REPORT_SEX", &ReportViewSettings::ShowSex},
}};

QPushButton* NewReportFilterButton(QWidget* window, const char* name, const char* captionKey,
                                   int left, int top) {
  auto* button = Placed(new QPushButton(GetResourceText(captionKey), window), left, top, 1215, 375);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

frmReportFilter::frmReportFilter(QWidget* parent) : QDialog(parent) {
  // Closing destroys the window, so it has to be created with new, and callers should hold it
  // through a guarded pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_TITLE_REPORT_SETTING"));
  setFixedSize(Common::frmTwips::ToPixels(6000), Common::frmTwips::ToPixels(5400));
  const char* modeKeys[] = {"RES_LABEL_SHOW_ALL_ITEMS", "RES_LABEL_SHOW_SELECTED_ITEMS"};
  // Option 0 reports everything and option 1 only what the conditions select; DataSet and OnOk
  // depend on this order. As radio buttons with one parent they exclude each other without a
  // button group.
  for (int mode = 0; mode < 2; ++mode) {
    optAllShowMode_[mode] = new QRadioButton(GetResourceText(modeKeys[mode]), this);
    optAllShowMode_[mode]->setObjectName(QStringLiteral("optAllShowMode%1").arg(mode));
    PlaceFitted(optAllShowMode_[mode], 120, 120 + 300 * mode, 4200, 285);
  }
  lstFilter_ = Placed(new QListWidget(this), 120, 780, 4200, 2400);
  lstFilter_->setObjectName(QStringLiteral("lstFilter"));
  cmdAdd_ = NewReportFilterButton(this, "cmdAdd", "RES_BUTTON_ADD", 4500, 780);
  cmdEdit_ = NewReportFilterButton(this, "cmdEdit", "RES_BUTTON_EDIT", 4500, 1200);
  cmdDelete_ = NewReportFilterButton(this, "cmdDelete", "RES_BUTTON_DELETE", 4500, 1620);
  auto* lblFormat = new QLabel(GetResourceText("RES_LABEL_REPORT_CONTENTS"), this);
  lblFormat->setObjectName(QStringLiteral("lblFormat"));
  PlaceFitted(lblFormat, 120, 3300, 4200, 225);
  for (int index = 0; index < kDetailCount; ++index) {
    details_[index] = new QCheckBox(GetResourceText(kReportDetailBoxes[index].captionKey), this);
    details_[index]->setObjectName(QString::fromLatin1(kReportDetailBoxes[index].name));
    // Three boxes to a row: index 5 falls in column 2 of row 1, at left 3960 and top 3930.
    PlaceFitted(details_[index], 120 + 1920 * (index % 3), 3600 + 330 * (index / 3), 1800, 285);
  }
  cmdOK_ = NewReportFilterButton(this, "cmdOK", "RES_OK", 3240, 4860);
  cmdCancel_ = NewReportFilterButton(this, "cmdCancel", "RES_CANCEL", 4560, 4860);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  // No line is selected yet, so Edit and Delete start disabled.
  ShowEditButtons();

  // Turns a private method into a slot that runs under RunEventHandler. The slot takes no
  // arguments, which lets it serve clicked and itemClicked alike, as Qt drops the arguments a slot
  // does not take.
  const auto handle = [this](void (frmReportFilter::*handler)()) {
    return [this, handler] {
      Common::RunEventHandler(kReportFilterRoutine, [this, handler] { (this->*handler)(); });
    };
  };
  connect(cmdAdd_, &QPushButton::clicked, this, handle(&frmReportFilter::OnAdd));
  connect(cmdEdit_, &QPushButton::clicked, this, handle(&frmReportFilter::OnEdit));
  connect(cmdDelete_, &QPushButton::clicked, this, handle(&frmReportFilter::OnDelete));
  connect(cmdOK_, &QPushButton::clicked, this, handle(&frmReportFilter::OnOk));
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
  connect(lstFilter_, &QListWidget::itemClicked, this, handle(&frmReportFilter::ShowEditButtons));
}

void frmReportFilter::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
                              const ReportViewSettings& settings) {
  mClientSystem = ClientSystemObject;
  // Copies: a condition edited here reaches the view only through OK.
  conditions_ = ReportViewSettings::Copies(settings.FilterList);
  optAllShowMode_[settings.AllShowMode ? 0 : 1]->setChecked(true);
  for (int index = 0; index < kDetailCount; ++index)
    details_[index]->setChecked(settings.*kReportDetailBoxes[index].flag);
  RefreshFilterList();
}

frmReportFilterAdd* frmReportFilter::FormAdd() const {
  return mFormAdd;
}

// Joins the names with blanks in a fixed order: classes, relay classes, points. An id without a
// matching object is left out, so the line may name fewer entries than the condition holds. Class
// M21 with the points A and B reads "M21 A B".
QString frmReportFilter::ConditionText(const OrvikClient2::clsDataSystem* dataSystem,
                                       const clsReportFilterItem& condition) {
  QStringList names;
  const OrvikClient2::clsMainData* mainData =
      dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  // The data object of the relay role is used only if it really is relay data; otherwise the cast
  // gives null and the relay classes are left out.
  const auto* relayData = dataSystem != nullptr
                              ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                                    dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                              : nullptr;
  if (mainData != nullptr)
    for (const QString& id : clsReportFilterItem::Entries(condition.ClassObjectIdList))
      if (const OrvikClient2::clsClassData* classData = mainData->ClassData(id))
        names << classData->ClassName();
  if (relayData != nullptr)
    for (const QString& id : clsReportFilterItem::Entries(condition.RelayClassObjectIdList))
      if (const OrvikClient2::clsRelayClassData* relayClass = relayData->RelayClassData(id))
        names << relayClass->RelayClassName();
  for (const QString& id : clsReportFilterItem::Entries(condition.PointObjectIdList)) {
    // The finish is a reserved id and not an intermediate point, so it is tested before any lookup
    // and gets its name even without main data.
    if (id == clsReportFilterItem::kFinishPoint) {
      names << GetResourceText("RES_CONTROL_FINISH");
    } else if (mainData != nullptr) {
      if (const OrvikClient2::clsInterPointData* point = mainData->IntermediatePointData(id))
        names << point->PointName();
    }
  }
  return names.join(QLatin1Char(' '));
}

void frmReportFilter::RefreshFilterList() {
  const OrvikClient2::clsDataSystem* dataSystem =
      mClientSystem ? mClientSystem->DataSystemObject() : nullptr;
  QStringList texts;
  for (const std::shared_ptr<clsReportFilterItem>& condition : conditions_)
    texts << ConditionText(dataSystem, *condition);
  lstFilter_->clear();
  lstFilter_->addItems(texts);
  // Drops the current row, so after each refresh a line has to be chosen again before Edit or
  // Delete is enabled.
  lstFilter_->setCurrentRow(-1);
  ShowEditButtons();
}

void frmReportFilter::ShowEditButtons() {
  // A row can be current without being selected, for example after a Ctrl+click takes the
  // selection off it, so both are tested.
  const bool selected = lstFilter_->currentRow() >= 0 && lstFilter_->currentItem() != nullptr &&
                        lstFilter_->currentItem()->isSelected();
  cmdEdit_->setEnabled(selected);
  cmdDelete_->setEnabled(selected);
}

// Null asks the dialog for a new condition. For an existing one the dialog shares the object held
// in conditions_, so its OK changes the entry in place.
void frmReportFilter::OpenCondition(std::shared_ptr<clsReportFilterItem> condition) {
  // An earlier dialog stays open, but no longer reaches this window.
  if (mFormAdd) mFormAdd->disconnect(this);
  mFormAdd = new frmReportFilterAdd(this);
  mFormAdd->DataSet(mClientSystem, std::move(condition));
  connect(mFormAdd, &frmReportFilterAdd::Selected, this,
          [this](const std::shared_ptr<clsReportFilterItem>& condition, bool newItem) {
            Common::RunEventHandler(kReportFilterRoutine,
                                    [&] { OnConditionSelected(condition, newItem); });
          });
  // Returns at once; the result arrives later through the connection made above.
  mFormAdd->show();
}

void frmReportFilter::OnAdd() {
  OpenCondition(nullptr);
  // Adding a condition switches to showing selected items right away, before the dialog is
  // answered, and a cancelled dialog does not switch it back.
  optAllShowMode_[1]->setChecked(true);
}

void frmReportFilter::OnEdit() {
  const int row = lstFilter_->currentRow();
  // Applies the same selection test as ShowEditButtons, and also checks that the row has an entry
  // in conditions_ before using it as an index.
  if (row < 0 || row >= conditions_.size() || !lstFilter_->currentItem()->isSelected()) return;
  OpenCondition(conditions_[row]);
}

void frmReportFilter::OnDelete() {
  const int row = lstFilter_->currentRow();
  if (row < 0 || row >= conditions_.size() || !lstFilter_->currentItem()->isSelected()) return;
  // Any answer other than Yes keeps the condition.
  if (Platform::Prompt::Current().ShowMessage(
          {GetResourceText("RES_CONFIRM_DELETE_REPORT_CONDITION"), windowTitle(),
           Platform::Prompt::Buttons::YesNo, Platform::Prompt::Icon::Question}) !=
      Platform::Prompt::Answer::Yes)
    return;
  // A dialog still open on this condition keeps the object alive through its shared pointer. Its
  // later OK reports an existing item, so the deleted condition does not come back into the list.
  conditions_.removeAt(row);
  RefreshFilterList();
}

void frmReportFilter::OnOk() {
  ReportViewSettings settings;
  settings.AllShowMode = optAllShowMode_[0]->isChecked();
  // Passes on the shared condition objects themselves, without copying them again.
  settings.FilterList = conditions_;
  for (int index = 0; index < kDetailCount; ++index)
    settings.*kReportDetailBoxes[index].flag = details_[index]->isChecked();
  // Must precede the close, which leads to this window's deletion.
  emit Selected(settings);
  close();
}

void frmReportFilter::OnConditionSelected(const std::shared_ptr<clsReportFilterItem>& condition,
                                          bool newItem) {
  // An edited condition is already in the list and was changed in place; appending it would show
  // it twice. A new one goes to the end.
  if (newItem) conditions_.append(condition);
  RefreshFilterList();
}

ORVIK_REGISTER_CONTROL(frmReportFilter)

}  // namespace OrvikClientCtrl2
