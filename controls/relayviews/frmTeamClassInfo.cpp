/*
 * Shows the rules of one team class as a two-column table in a window of fixed size. DataSet
 * stores the system and the class id and runs the first refresh, which also lays the window out;
 * each later Connected signal of the system refreshes the table again. A refresh hides everything
 * first and shows it again only when the class is found, so old rules never stay visible for a
 * class that is gone. Closing cuts the tie to the client system.
 */
#include "controls/relayviews/frmTeamClassInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamRestriction.h"
#include "client/score/clsTeamResultCalc.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// Serves as the object name, as the prefix of the handler name and as the key for placing the
// window among its like.
const QString kTeamClassInfoRoutine = QStringLiteral("frmTeamClassInfo");

// Twips.
constexpr int kMargin = 120;
constexpr int kGridTop = 480;
// The first two terms are the column widths given to SetHeadedColumns in RefreshClassInfo; change
// them together.
constexpr int kGridWidth = 2700 + 4500 + 90;
constexpr int kGridHeight = 2700;
constexpr int kButtonTop = kGridTop + kGridHeight + 120;
constexpr int kWindowWidth = kGridWidth + 2 * kMargin;
// Worked out: the grid is 7290 wide and the window 7530; the button starts at 480 + 2700 + 120 =
// 3300, so the window is 3300 + 375 + 120 = 3795 high.
constexpr int kWindowHeight = kButtonTop + 375 + kMargin;

}  // namespace

frmTeamClassInfo::frmTeamClassInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kTeamClassInfoRoutine);
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  picObject_->hide();
  lblClassName_ = new QLabel(picObject_);
  lblClassName_->setObjectName(QStringLiteral("lblClassName"));
  lblClassName_->setTextFormat(Qt::PlainText);
  table_ = new MergeGridTable(this);
  grdMain_ = new MergeGrid(table_, picObject_);
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  cmdClose_ = new QPushButton(picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmTeamClassInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  // A second call would otherwise leave the old system's Connected signal tied to this window, or
  // tie the same system twice and refresh twice per signal.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  objectId_ = objectId;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(kTeamClassInfoRoutine + QStringLiteral(".mClientSystem_Connected"),
                            [this] { RefreshClassInfo(); });
  });
  RefreshClassInfo();
}

// Made at the first fill, when the class is known.
void frmTeamClassInfo::Load() {
  // Set before the layout work so that it is done once; later refreshes only refill the table.
  loaded_ = true;
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  Common::basCommonFunction::ApplyControlFont(lblClassName_, 1, true, false);
  Placed(lblClassName_, kMargin, kMargin, kGridWidth, 285);
  Placed(grdMain_, kMargin, kGridTop, kGridWidth, kGridHeight);
  PlaceFitted(cmdClose_, 0, kButtonTop, 1335, 375);
  // The width is read after PlaceFitted, so the right edge meets the margin whatever width the
  // button was given.
  cmdClose_->move(Common::frmTwips::ToPixels(kWindowWidth - kMargin) - cmdClose_->width(), cmdClose_->y());
  picObject_->setGeometry(0, 0, Common::frmTwips::ToPixels(kWindowWidth),
                          Common::frmTwips::ToPixels(kWindowHeight));
  setFixedSize(picObject_->size());
  // Comes last, when DataSet has stored the class id and the window has its final size.
  OpenWindowList::PlaceInsteadOfSameObject(this, kTeamClassInfoRoutine);
}

void frmTeamClassInfo::RefreshClassInfo() {
  if (!loaded_) Load();
  const auto* teamSystem =
      clientSystem_ ? dynamic_cast<const OrvikClient2::clsTeamSystem*>(
                          clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Team))
                    : nullptr;
  const OrvikClient2::clsTeamClassData* teamClass =
      teamSystem ? teamSystem->TeamClassData(objectId_) : nullptr;
  picObject_->hide();
  grdMain_->hide();
  if (!teamClass) return;
  struct Row {
    QString item;
    QString value;
  };
  QList<Row> rows;
  const OrvikClient2::clsTeamResultCalc* calc = teamClass->ResultCalcObject();
  // A class without a result calculation keeps this row with an empty value, and gets no
  // restriction rows.
  rows.append({GetResourceText("RES_LABEL_TEAM_RANKING_TYPE"), calc ? calc->RankingTypeToString() : QString()});
  rows.append({GetResourceText("RES_LABEL_TEAM_MAX_MEMBER_COUNT"), QString::number(teamClass->MaxMemberCount())});
  if (calc) {
    for (const auto& restriction : calc->RestrictionList()) {
      const QStringList parameters = restriction->RestrictionParamToStringList();
      // The restriction's name stands only beside its first parameter: two parameters give (name,
      // first) and ("", second). A restriction without parameters adds no row.
      for (int index = 0; index < parameters.size(); ++index)
        rows.append({index == 0 ? restriction->RestrictionTypeToString() : QString(), parameters.at(index)});
    }
  }
  lblClassName_->setText(teamClass->TeamClassName());
  // One row more than the data, for the headings in row 0; table row 1 therefore shows rows.at(0).
  table_->BeginFill(rows.size() + 1, 2);
  table_->SetHeadedColumns({{"RES_LABEL_ITEM", 2700, Qt::AlignLeft}, {"RES_LABEL_VALUE", 4500, Qt::AlignLeft}});
  for (int row = 1; row <= rows.size(); ++row) {
    table_->SetText(row, 0, rows.at(row - 1).item);
    table_->SetText(row, 1, rows.at(row - 1).value);
  }
  table_->EndFill();
  grdMain_->show();
  picObject_->show();
}

void frmTeamClassInfo::closeEvent(QCloseEvent* event) {
  if (clientSystem_) {
    Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
    // WA_DeleteOnClose deletes the window only later, from the event loop; without this a
    // Connected signal arriving in between would still refresh it.
    clientSystem_->disconnect(this);
  }
  clientSystem_ = nullptr;
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmTeamClassInfo)

}  // namespace OrvikClientCtrl2
