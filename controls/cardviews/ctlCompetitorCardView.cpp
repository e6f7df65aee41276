/*
 * Lists the read competitor cards in a grid under a small tool bar with two check boxes. Refill is
 * the centre: it filters the card table through IsShown, sorts by read time, and fills the grid
 * together with a parallel list of card items. The check boxes, the selection methods and the card
 * data's signals all lead to it. Selected rows and row identities are then resolved through that
 * parallel list, so both must be filled in the same order.
 */
#include "controls/cardviews/ctlCompetitorCardView.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <algorithm>
#include <utility>

#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Twips.
constexpr int kCompetitorCardToolBar = 315;
// From the check boxes' top down to the tool bar's line.
constexpr int kCompetitorCardCheckHeight = 240;
constexpr int kCompetitorCardGridTop = 300;
constexpr int kCompetitorCardViewLeast = 900;

// The order of these columns must match the order of the texts that RowTexts returns.
QList<ModelGrid::Column> CompetitorCardColumns() {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  return {{"RES_CONTROL_READ_TIME", 810, right},
          {"RES_CONTROL_CARD_NUMBER", 1050, right},
          {"RES_CONTROL_CARD_STATUS", 810, right},
          {"RES_COMPETITOR_CARD_REGISTERED_USER", 1050, left},
          {"RES_CONTROL_COURSE", 1050, left}};
}

}  // namespace

ctlCompetitorCardView::ctlCompetitorCardView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CONTROL_READ_CARD_LIST"), kCompetitorCardViewLeast, parent),
      shpToolBar_(new QWidget(this)),
      chkAttended_(new QCheckBox(GetResourceText("RES_CONTROL_ATTENDED_LIST"), this)),
      chkUnattended_(new QCheckBox(GetResourceText("RES_CONTROL_UNATTENDED_LIST"), this)),
      line2_(new QWidget(this)),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)) {
  shpToolBar_->setObjectName(QStringLiteral("shpToolBar"));
  shpToolBar_->setAutoFillBackground(true);
  SetWidgetColor(shpToolBar_, QPalette::Window, QColor(236, 233, 216));
  line2_->setObjectName(QStringLiteral("Line2"));
  line2_->setAutoFillBackground(true);
  SetWidgetColor(line2_, QPalette::Window, QColor(128, 128, 128));
  for (QCheckBox* box : {chkAttended_, chkUnattended_}) {
    box->setChecked(true);
    Common::basCommonFunction::ApplyControlFont(box, 1, false, false);
    Common::ContentWidth::FitText(box);
    connect(box, &QCheckBox::toggled, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlCompetitorCardView.chk_Click"), [this] {
        // The guard lets code change a box without a refill of its own, so that the caller can
        // fill the list once afterwards.
        if (!checkGuard_) Refill();
      });
    });
  }
  chkAttended_->setObjectName(QStringLiteral("chkAttended"));
  chkUnattended_->setObjectName(QStringLiteral("chkUnattended"));
  grid_->setObjectName(QStringLiteral("grdObject"));
  grid_->SetTableColumns(table_, CompetitorCardColumns());
  // The host takes the cards of several rows at once.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  SetBody(grid_, kCompetitorCardGridTop);
  SetHiddenTitleMinimumHeight(kCompetitorCardViewLeast);
  const auto cardOfRow = [this](int row) { return CardIdOfRow(row); };
  SetRowObjects(cardOfRow, cardOfRow);
  PlaceToolBar();
}

ctlCompetitorCardView::~ctlCompetitorCardView() {
  OrvikClient2::DisconnectAll(connections_);
}

// Connections to the former card data are dropped before the pointers change. A null system, or a
// card role object of another type, leaves the card data null, and the closing Refill then empties
// and hides the grid.
void ctlCompetitorCardView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  SetObjectWindowSystem(clientSystem);
  cardData_ = nullptr;
  mainData_ = nullptr;
  if (clientSystem != nullptr) {
    OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
    cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
    mainData_ = dataSystem->MainDataObject();
  }
  if (cardData_ != nullptr) {
    connections_ = {
        connect(cardData_, &OrvikClient2::clsCardData::RefreshedCardTable, this,
                [this] {
                  Common::RunEventHandler(
                      QStringLiteral("ctlCompetitorCardView.mCardData_RefreshedCardTable"),
                      [this] {
                        Refill();
                        // Set after the fill, so that the general refresh signal that follows
                        // knows this work is done.
                        filledByCardTable_ = true;
                      });
                }),
        // Raised last in every refresh: a status change fills here, a new
        // card has filled already.
        connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, [this] {
          Common::RunEventHandler(QStringLiteral("ctlCompetitorCardView.mCardData_Refreshed"),
                                  [this] {
                                    // The exchange reads the flag and resets it in one step, so it
                                    // covers one refresh only. A new card fills the list through
                                    // the table signal and is skipped here; a later status change
                                    // finds the flag false and fills if either table was marked as
                                    // refreshed.
                                    if (!std::exchange(filledByCardTable_, false) &&
                                        (cardData_->AttendedCardTableRefreshFlag() ||
                                         cardData_->UnattendedCardTableRefreshFlag()))
                                      Refill();
                                  });
        })};
  }
  Refill();
}

// The box is changed under the guard and the list is filled explicitly, which gives exactly one
// refill whether or not the box was already clear. The unattended box is left as the user set it.
void ctlCompetitorCardView::ShowUnattendedOnly() {
  checkGuard_ = true;
  chkAttended_->setChecked(false);
  checkGuard_ = false;
  Refill();
}

void ctlCompetitorCardView::SelectCardNumber(qint32 cardNumber) {
  selectedCardNumber_ = cardNumber;
  Refill();
}

void ctlCompetitorCardView::SelectCourse(const QString& courseObjectId) {
  selectedCourse_ = courseObjectId;
  Refill();
}

void ctlCompetitorCardView::ClearSelection() {
  selectedCardNumber_ = 0;
  selectedCourse_.clear();
  Refill();
}

ctlCompetitorCardView::CardItemList ctlCompetitorCardView::SelectedCardList() const {
  // The selection model does not promise rows in grid order, so they are sorted before being
  // turned into cards.
  QList<int> rows;
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  CardItemList cards;
  for (int row : rows)
    if (row >= 1 && row <= shownCards_.size()) cards << shownCards_.at(row - 1);
  return cards;
}

ctlCompetitorCardView::CardItemList ctlCompetitorCardView::AllShowedCardList() const {
  return shownCards_;
}

// The tool bar is placed from the current band height, so it has to be placed again once the title
// band is hidden.
void ctlCompetitorCardView::HideTitle() {
  HideTitleBand();
  PlaceToolBar();
}

// All conditions must hold together: the kind is ticked, the number matches if one is selected,
// and the user's course matches if one is selected. A card with any status other than these two is
// never shown.
bool ctlCompetitorCardView::IsShown(const OrvikClient2::clsCardItem& item) const {
  const bool kindShown =
      (item.Status() == OrvikClient2::ocsAttended && chkAttended_->isChecked()) ||
      (item.Status() == OrvikClient2::ocsUnattended && chkUnattended_->isChecked());
  if (!kindShown) return false;
  if (selectedCardNumber_ != 0 && item.CardNumber() != selectedCardNumber_) return false;
  if (selectedCourse_.isEmpty()) return true;
  // With a course selected, a card whose user is unknown or has no course is left out.
  const OrvikClient2::clsRunnerData* user = mainData_->RunnerData(item.UserObjectId());
  const OrvikClient2::clsCourseData* course = user != nullptr ? user->CourseData() : nullptr;
  return course != nullptr && course->ObjectId() == selectedCourse_;
}

// A card without a known user still gets its row, with the name and course left empty.
QStringList ctlCompetitorCardView::RowTexts(const OrvikClient2::clsCardItem& item,
                                            double readDate) const {
  const OrvikClient2::clsRunnerData* user = mainData_->RunnerData(item.UserObjectId());
  return {Platform::Format::Value(readDate, QStringLiteral("h:nn:ss")),
          item.CardNumberToString(QStringLiteral("\\<0000\\>")),
          GetResourceText(item.Status() == OrvikClient2::ocsUnattended
                              ? "RES_CONTROL_UNATTENDED_LIST"
                              : "RES_CONTROL_ATTENDED_LIST"),
          user != nullptr ? user->RunnerName() : QString(),
          user != nullptr ? user->CourseName() : QString()};
}

void ctlCompetitorCardView::Refill() {
  shownCards_.clear();
  // The card list is already cleared here, so grid and list are empty together.
  if (cardData_ == nullptr || mainData_ == nullptr) {
    table_->SetRows({});
    grid_->hide();
    return;
  }
  struct ShownCard {
    double readDate;
    std::shared_ptr<OrvikClient2::clsCardItem> item;
  };
  std::vector<ShownCard> cards;
  const auto table = cardData_->CardTable();
  // Taken from the end of the table and sorted stably, cards read at the same
  // moment show the later one in the table first.
  for (int position = table->Count(); position >= 1; --position) {
    const auto& item = table->Item(position);
    if (!IsShown(*item)) continue;
    // The read time comes from the physical card data, so a card without it cannot be placed in
    // the order and gets no row.
    const auto physical = cardData_->PhyisicalCardData(item);
    if (physical == nullptr) continue;
    cards.push_back(ShownCard{physical->ReadDate(), item});
  }
  // For a table holding A at 10:00, B at 10:00 and C at 9:59, the loop collects C, B, A, and the
  // sort keeps that order, B staying ahead of A.
  std::stable_sort(cards.begin(), cards.end(), [](const ShownCard& a, const ShownCard& b) {
    return a.readDate < b.readDate;
  });
  QList<QStringList> rows;
  rows.reserve(static_cast<qsizetype>(cards.size()));
  shownCards_.reserve(static_cast<qsizetype>(cards.size()));
  // One pass fills both lists, which keeps grid row n in step with card n - 1.
  for (const ShownCard& card : cards) {
    shownCards_ << card.item;
    rows << RowTexts(*card.item, card.readDate);
  }
  // The rows are moved into the table and must not be used after this call.
  RefillHidden([&] { table_->SetRows(std::move(rows)); });
  // Row 0 is the heading, so each refill puts the selection back on the earliest card shown; an
  // earlier selection is not kept.
  grid_->setCurrentIndex(table_->index(1, 0));
  grid_->selectRow(1);
}

// The heading row and rows past the last card give an empty identity.
QString ctlCompetitorCardView::CardIdOfRow(int row) const {
  return row >= 1 && row <= shownCards_.size() ? shownCards_.at(row - 1)->ObjectId() : QString();
}

// Works from the current width and band height, so it can be called again after any change to
// either. The second box starts 120 twips after the first one ends, which makes its place depend
// on the first box's fitted width.
void ctlCompetitorCardView::PlaceToolBar() {
  const int top = BandHeight();
  shpToolBar_->setGeometry(0, top, width() + 1, ToPixels(kCompetitorCardToolBar));
  line2_->setGeometry(0, top + ToPixels(285), width() + 1, 1);
  chkAttended_->setGeometry(ToPixels(60), top + ToPixels(45), chkAttended_->width(),
                            ToPixels(kCompetitorCardCheckHeight));
  chkUnattended_->setGeometry(chkAttended_->x() + chkAttended_->width() + ToPixels(120),
                              top + ToPixels(45), chkUnattended_->width(),
                              ToPixels(kCompetitorCardCheckHeight));
  // A check box takes the height its caption needs when it is fitted; the
  // tool bar grows around it and its line moves down with it.
  for (QCheckBox* box : {chkAttended_, chkUnattended_}) box->raise();
  // Runs last, because it adjusts the positions that were just set.
  Common::FlowDown::Reflow(this);
}

void ctlCompetitorCardView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  PlaceToolBar();
}

ORVIK_REGISTER_CONTROL(ctlCompetitorCardView)

}  // namespace OrvikClientCtrl2
