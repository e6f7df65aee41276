/*
 * Shows one result-board job of the automatic print service and writes edits back to it, with the
 * same set of controls built once for individual and once for relay results. MembersOf picks the
 * service's getters and setters for a mode, so both sets run through the same code. DataSet binds
 * the panel to a job; until then edits do nothing. RefreshWindow copies the job into the widgets
 * at binding and when the service reports a start or stop. Edits go the other way through Edited,
 * which drops nearly all of them while refreshing_ is set, so a refresh does not write back what
 * it reads.
 */
#include "controls/print/ctlResultBoard.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "client/base/clsStyleItem.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/AutoPrintCountText.h"
#include "controls/print/PrinterNameList.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsAutoPrintService;
using OrvikClient2::clsStyleItem;
using OrvikClient2::OrvikResultBoardMode;
using OrvikClient2::orbmIndividual;
using OrvikClient2::orbmRelay;

namespace {

using BoardTable = std::optional<QStringList>;

// These places and sizes are in twips, so a pixel value read from a widget's geometry must be
// converted before it is added to them.
constexpr int kBoardMargin = 120;
constexpr int kBoardRowHeight = 330;
constexpr int kBoardListWidth = 2700;
constexpr int kBoardBoxTop = 480;
// The gap between a rank box and the words around it.
constexpr int kRankGap = 90;

// A filter that is on but has nothing chosen must stay an empty table. If it became nullopt,
// RefreshBox would read it as a filter that is off and untick its box.
BoardTable BoardTableOf(const OrvikClient2::StyleSelection& selection) {
  return selection ? BoardTable(*selection) : BoardTable(QStringList());
}

}  // namespace

// Pointers to the service's members for one mode. Individual and relay settings have separate
// functions of the same shape, and a setting added here needs an entry in both tables of
// MembersOf, in this order.
struct ctlResultBoard::ModeMembers {
  clsStyleItem* (clsAutoPrintService::*style)(int) const;
  void (clsAutoPrintService::*setStyle)(int, const clsStyleItem*);
  BoardTable (clsAutoPrintService::*classTable)(int) const;
  void (clsAutoPrintService::*setClassTable)(int, BoardTable);
  BoardTable (clsAutoPrintService::*pointTable)(int) const;
  void (clsAutoPrintService::*setPointTable)(int, BoardTable);
  int (clsAutoPrintService::*rank)(int) const;
  void (clsAutoPrintService::*setRank)(int, int);
  int (clsAutoPrintService::*number)(int) const;
  void (clsAutoPrintService::*setNumber)(int, int);
};

// Any mode other than relay gets the individual table. The tables are static, so the handlers in
// ConnectBox can keep references to them.
const ctlResultBoard::ModeMembers& ctlResultBoard::MembersOf(OrvikResultBoardMode mode) {
  static const ModeMembers individual{
      &clsAutoPrintService::ResultBoardIndividualStyleItem,
      &clsAutoPrintService::setResultBoardIndividualStyleItem,
      &clsAutoPrintService::ResultBoardIndividualTargetClassTable,
      &clsAutoPrintService::setResultBoardIndividualTargetClassTable,
      &clsAutoPrintService::ResultBoardIndividualTargetInterPointTable,
      &clsAutoPrintService::setResultBoardIndividualTargetInterPointTable,
      &clsAutoPrintService::ResultBoardIndividualTargetRank,
      &clsAutoPrintService::setResultBoardIndividualTargetRank,
      &clsAutoPrintService::ResultBoardIndividualPaperNumber,
      &clsAutoPrintService::setResultBoardIndividualPaperNumber};
  static const ModeMembers relay{&clsAutoPrintService::ResultBoardRelayStyleItem,
                                 &clsAutoPrintService::setResultBoardRelayStyleItem,
                                 &clsAutoPrintService::ResultBoardRelayTargetClassTable,
                                 &clsAutoPrintService::setResultBoardRelayTargetClassTable,
                                 &clsAutoPrintService::ResultBoardRelayTargetInterPointTable,
                                 &clsAutoPrintService::setResultBoardRelayTargetInterPointTable,
                                 &clsAutoPrintService::ResultBoardRelayTargetRank,
                                 &clsAutoPrintService::setResultBoardRelayTargetRank,
                                 &clsAutoPrintService::ResultBoardRelayPaperNumber,
                                 &clsAutoPrintService::setResultBoardRelayPaperNumber};
  return mode == orbmRelay ? relay : individual;
}

ctlResultBoard::ctlResultBoard(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      chkMasterSwitch_(new QCheckBox(picMain_)) {
  // Both options have picMain_ as parent, and Qt makes sibling radio buttons exclusive: checking
  // one unchecks the other. Neither is checked until a refresh or a click.
  optMode_[orbmIndividual] = new QRadioButton(picMain_);
  optMode_[orbmRelay] = new QRadioButton(picMain_);
  styleTypes_ = {"result-board-individual", "result-board-relay"};
  boxes_[orbmIndividual] = MakeBox(orbmIndividual, new ctlClassCheckList);
  boxes_[orbmRelay] = MakeBox(orbmRelay, new ctlRelayClassCheckList);
  // The fonts go on before PlaceRows, which takes widths from the fitted captions.
  Common::basCommonFunction::ApplyFontToControls(this);

  chkMasterSwitch_->setText(GetResourceText("RES_PRINT_RESULT_BOARD_EXECUTE"));
  optMode_[orbmIndividual]->setText(GetResourceText("RES_PRINT_RESULT_BOARD_TITLE_INDIVIDUAL"));
  optMode_[orbmRelay]->setText(GetResourceText("RES_PRINT_RESULT_BOARD_TITLE_RELAY"));
  PlaceRows();
  picMain_->setAutoFillBackground(true);
  // A caption that grows in a new font moves what follows it in its row.
  picMain_->installEventFilter(this);
  for (const ModeBox& box : boxes_) box.pic->installEventFilter(this);

  // The check boxes and options use clicked, which setChecked does not raise, so a refresh can set
  // them without running these handlers.
  connect(chkMasterSwitch_, &QCheckBox::clicked, this, [this] {
    Edited("chkMasterSwitch_Click", [this] {
      // Both styles go over whatever the mode, on and off alike.
      HandOverStyle(orbmIndividual);
      HandOverStyle(orbmRelay);
      // The flag goes last, so that the service already holds both styles when the job is switched
      // on.
      service_->setResultBoardStartFlag(socketIndex_, chkMasterSwitch_->isChecked());
    });
  });
  for (QRadioButton* option : optMode_)
    connect(option, &QRadioButton::clicked, this, [this] {
      Edited("optMode_Click", [this] {
        // Only the mode is written here. Both boxes were filled by the last refresh, so showing
        // the other one needs no reload.
        service_->setResultBoardMode(
            socketIndex_, optMode_[orbmIndividual]->isChecked() ? orbmIndividual : orbmRelay);
        ShowModePicture();
      });
    });
  ConnectBox(orbmIndividual);
  ConnectBox(orbmRelay);
  // No option is checked yet, so this hides both boxes.
  ShowModePicture();
}

ctlResultBoard::~ctlResultBoard() = default;

// Builds one mode's controls under a picture of their own, so that ShowModePicture can show or
// hide them together. The class list arrives without a parent and is owned by that picture from
// here on. Nothing is placed or connected yet: PlaceRows and ConnectBox do that once the box is
// stored in boxes_.
ctlResultBoard::ModeBox ctlResultBoard::MakeBox(OrvikResultBoardMode mode,
                                                SelectionCheckList* classList) {
  ModeBox box;
  box.pic = new QWidget(picMain_);
  box.pic->setObjectName(mode == orbmRelay ? QStringLiteral("picMode1") : QStringLiteral("picMode0"));
  box.lblStyle = new QLabel(GetResourceText("RES_PRINT_RESULT_BOARD_STYLE"), box.pic);
  box.cboStyle = new ctlStyleCombo(box.pic);
  box.pnlStyle = new ctlStyleSelect(box.pic);
  box.chkSelectClass = new QCheckBox(GetResourceText("RES_PRINT_RESULT_BOARD_SELECT_CLASS"), box.pic);
  classList->setParent(box.pic);
  box.lstClass = classList;
  box.chkIntermediate =
      new QCheckBox(GetResourceText("RES_PRINT_RESULT_BOARD_INTERMEDIATE"), box.pic);
  auto* points = new ctlInterPointCheckList(box.pic);
  points->setAddFinish(true);
  box.lstInterPoint = points;
  box.chkNarrowRank = new QCheckBox(GetResourceText("RES_PRINT_RESULT_BOARD_NARROW_RANK"), box.pic);
  // Trimming turns a caption of blanks into an empty one, which PlaceBox tests for when it decides
  // where the rank box goes.
  box.lblRankPre = new QLabel(GetResourceText("RES_PRINT_RESULT_BOARD_RANK_RANGE_PRE").trimmed(), box.pic);
  box.txtRank = new QLineEdit(box.pic);
  box.lblRankPost =
      new QLabel(GetResourceText("RES_PRINT_RESULT_BOARD_RANK_RANGE_POST").trimmed(), box.pic);
  box.lblNumber = new QLabel(GetResourceText("RES_PRINT_RESULT_BOARD_PAPER_NUMBER"), box.pic);
  box.txtNumber = new QLineEdit(box.pic);
  box.lblSheets = new QLabel(GetResourceText("RES_PRINT_RESULT_BOARD_PAPER_SHEETS"), box.pic);
  SelectTextOnFocus(box.txtRank);
  SelectTextOnFocus(box.txtNumber);
  return box;
}

// Works from left to right, because each control starts where the fitted one before it ends.
// Geometry is in pixels and the placing calls take twips, hence the conversion back. It can be run
// again at any time and is repeated after a font change.
void ctlResultBoard::PlaceRows() {
  const auto twips = [](int pixels) { return pixels * Common::frmTwips::kTwipsPerPixel; };
  PlaceFitted(chkMasterSwitch_, 0, 60, 3000, kBoardRowHeight);
  int left = twips(chkMasterSwitch_->geometry().right()) + 360;
  for (QRadioButton* option : optMode_) {
    PlaceFitted(option, left, 60, 1500, kBoardRowHeight);
    left = twips(option->geometry().right()) + 240;
  }
  for (const ModeBox& box : boxes_) PlaceBox(box);
  // The boxes lie on top of each other, so the picture takes the wider one's width. Their heights
  // are equal, since PlaceBox derives them from constants alone, and either will do.
  picMain_->setGeometry(0, 0, std::max(boxes_[0].pic->width(), boxes_[1].pic->width()),
                        ToPixels(kBoardBoxTop) + boxes_[0].pic->height());
  resize(picMain_->size());
}

// Qt posts a LayoutRequest to the parent when a child's size hint changes. The filter sits on
// picMain_ and both box pictures, so a changed caption in any of them places everything anew. The
// event is still passed on.
bool ctlResultBoard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest && !placing_) {
    Common::RunEventHandler(QStringLiteral("ctlResultBoard.LayoutRequest"), [this] {
      // Placing the controls may itself lead to a LayoutRequest; while placing_ is set such a
      // request is not answered with another PlaceRows.
      const QScopedValueRollback<bool> placing(placing_, true);
      PlaceRows();
    });
  }
  return QWidget::eventFilter(watched, event);
}

// Words may stand before and after the rank: the box follows the words
// before it (or takes their place when there are none), the words after
// follow the box.
void ctlResultBoard::PlaceBox(const ModeBox& box) {
  // The filters take the left column and the style the right one, which starts at 2700 + 120 =
  // 2820 twips. In the left column the class list ends at 330 + 2040 = 2370, and the next check
  // box follows at 2460.
  const int styleLeft = kBoardListWidth + kBoardMargin;
  Placed(box.chkSelectClass, 0, 0, kBoardListWidth, kBoardRowHeight);
  Placed(box.lstClass, 0, kBoardRowHeight, kBoardListWidth, 2040);
  Placed(box.chkIntermediate, 0, 2460, kBoardListWidth, kBoardRowHeight);
  Placed(box.lstInterPoint, 0, 2460 + kBoardRowHeight, kBoardListWidth, 1740);
  Placed(box.lblStyle, styleLeft, 0, StyleSelectLayout::kPanelWidth, 300);
  Placed(box.cboStyle, styleLeft, 300, StyleSelectLayout::kPanelWidth, kBoardRowHeight);
  Placed(box.pnlStyle, styleLeft, 720, StyleSelectLayout::kPanelWidth,
         StyleSelectLayout::kShortPanelHeight);
  // The rank and sheet row starts one margin below the style panel. Its labels are set 30 twips
  // lower than the edit boxes beside them.
  const int bottom = 720 + StyleSelectLayout::kShortPanelHeight + kBoardMargin;
  const auto twips = [](int pixels) { return pixels * Common::frmTwips::kTwipsPerPixel; };
  PlaceFitted(box.chkNarrowRank, 0, bottom, 1500, kBoardRowHeight);
  const int preLeft = twips(box.chkNarrowRank->geometry().right()) + kRankGap;
  PlaceFitted(box.lblRankPre, preLeft, bottom + 30, 60, kBoardRowHeight);
  const int rankLeft = box.lblRankPre->text().isEmpty()
                           ? preLeft
                           : twips(box.lblRankPre->geometry().right() + 1) + kRankGap;
  Placed(box.txtRank, rankLeft, bottom, 540, kBoardRowHeight);
  PlaceFitted(box.lblRankPost, rankLeft + 540 + kRankGap, bottom + 30, 60, kBoardRowHeight);
  const int numberLeft = twips(box.lblRankPost->geometry().right()) + 360;
  PlaceFitted(box.lblNumber, numberLeft, bottom + 30, 60, kBoardRowHeight);
  const int numberBoxLeft = twips(box.lblNumber->geometry().right() + 1) + kRankGap;
  Placed(box.txtNumber, numberBoxLeft, bottom, 540, kBoardRowHeight);
  PlaceFitted(box.lblSheets, numberBoxLeft + 540 + kRankGap, bottom + 30, 60, kBoardRowHeight);
  // The row at the bottom grows with its captions and may reach past the style column; the box is
  // then as wide as that row.
  const int width = std::max(kBoardListWidth + kBoardMargin + StyleSelectLayout::kPanelWidth,
                             twips(box.lblSheets->geometry().right() + 1));
  Placed(box.pic, 0, kBoardBoxTop, width, bottom + kBoardRowHeight + kBoardMargin);
}

// The handlers keep a reference to the element of boxes_, so the box must be stored there before
// this runs and must not be moved afterwards. Signals raised by the combo and the edit boxes
// during a refresh reach these handlers too, and Edited stops them.
void ctlResultBoard::ConnectBox(OrvikResultBoardMode mode) {
  const ModeBox& box = boxes_[mode];
  const ModeMembers& members = MembersOf(mode);
  connect(box.cboStyle, &ctlStyleCombo::Click, this, [this, &box, &members](clsStyleItem* style) {
    Edited("cboStyle_Click", [this, &box, &members, style] {
      // The panel must hold the new style before SaveStyleSelection runs, or the selection would
      // be saved for the style chosen before.
      box.pnlStyle->setStyleItem(box.cboStyle->SharedStyleItem());
      box.pnlStyle->SaveStyleSelection();
      ((*service_).*members.setStyle)(socketIndex_, style);
    });
  });
  // The style panel's changes are taken even during a refresh, hence the true at the end; an
  // unbound panel still ignores them.
  connect(box.pnlStyle, &ctlStyleSelect::Change, this, [this, mode] {
    Edited("pnlStyle_Change", [this, mode] { HandOverStyle(mode); }, true);
  });
  connect(box.chkSelectClass, &QCheckBox::clicked, this, [this, mode] {
    Edited("chkSelectClass_Click", [this, mode] { FilterChecked(mode, true); });
  });
  connect(box.chkIntermediate, &QCheckBox::clicked, this, [this, mode] {
    Edited("chkIntermediate_Click", [this, mode] { FilterChecked(mode, false); });
  });
  connect(box.lstClass, &SelectionCheckList::Click, this, [this, &box, &members] {
    Edited("lstClass_Click", [this, &box, &members] {
      ((*service_).*members.setClassTable)(socketIndex_, BoardTableOf(box.lstClass->SelectionTable()));
    });
  });
  connect(box.lstInterPoint, &SelectionCheckList::Click, this, [this, &box, &members] {
    Edited("lstInterPoint_Click", [this, &box, &members] {
      ((*service_).*members.setPointTable)(socketIndex_,
                                           BoardTableOf(box.lstInterPoint->SelectionTable()));
    });
  });
  connect(box.chkNarrowRank, &QCheckBox::clicked, this, [this, mode] {
    Edited("chkNarrowRank_Click", [this, mode] { NarrowRankClicked(mode); });
  });
  // Text that TypedCount cannot read, such as a half-finished entry, leaves the service's last
  // rank in force. The sheet number below works the same way.
  connect(box.txtRank, &QLineEdit::textChanged, this, [this, &members](const QString& text) {
    Edited("txtRank_Change", [this, &members, text] {
      if (const auto rank = AutoPrintCountText::TypedCount(text))
        ((*service_).*members.setRank)(socketIndex_, *rank);
    });
  });
  connect(box.txtNumber, &QLineEdit::textChanged, this, [this, &members](const QString& text) {
    Edited("txtNumber_Change", [this, &members, text] {
      if (const auto number = AutoPrintCountText::TypedCount(text))
        ((*service_).*members.setNumber)(socketIndex_, *number);
    });
  });
}

// Without a client system only the index is kept, and the later DataSet binds to it. With one, the
// panel is bound again at once; an index outside the service's range unbinds and hides it.
void ctlResultBoard::setSocketIndex(int index) {
  socketIndex_ = index;
  if (clientSystem_) DataSet(clientSystem_, printerNames_);
}

// True when service_ may be used with socketIndex_. The QPointer turns null when the service
// object is destroyed, so the handlers stop by themselves then.
bool ctlResultBoard::Bound() const {
  return service_ && socketIndex_ >= 0 && socketIndex_ < clsAutoPrintService::kBoardCount;
}

// May be called again for another client system or job. The old binding is undone first, so a null
// system or an index out of range leaves the panel unbound, hidden and without connections.
void ctlResultBoard::DataSet(OrvikClient2::clsClientSystem* aClientSystem,
                             std::shared_ptr<PrinterNameList> aPrinterNameListCache) {
  clientSystem_ = aClientSystem;
  printerNames_ = std::move(aPrinterNameListCache);
  // Without this, a second call would leave the old connections in place, and one start would
  // refresh the panel twice or follow the former system.
  for (const QMetaObject::Connection& binding : bindings_) disconnect(binding);
  bindings_.clear();
  service_ = nullptr;
  if (!aClientSystem || socketIndex_ < 0 || socketIndex_ >= clsAutoPrintService::kBoardCount) {
    picMain_->setVisible(false);
    return;
  }
  service_ = aClientSystem->ServiceSystemObject()->AutoPrintServiceObject();
  // The controls need their data sources before RefreshWindow below; a style combo without a
  // client system would load an empty list.
  for (const ModeBox& box : boxes_) {
    box.pnlStyle->setPrinterNameListCache(printerNames_);
    box.pnlStyle->DataSet(aClientSystem);
    box.cboStyle->setClientSystemObject(aClientSystem);
    box.lstClass->DataSet(aClientSystem->DataSystemObject());
    box.lstInterPoint->DataSet(aClientSystem->DataSystemObject());
  }
  // The service signals for every job and passes its index: a panel on job 3 ignores the start of
  // job 1.
  const auto refreshOn = [this](int index) {
    if (index == socketIndex_) Common::RunEventHandler(QStringLiteral("ctlResultBoard.mAutoPrintService_Service"),
                                                       [this] { RefreshWindow(); });
  };
  bindings_ << connect(service_, &clsAutoPrintService::ResultBoardServiceStart, this, refreshOn)
            << connect(service_, &clsAutoPrintService::ResultBoardServiceStop, this, refreshOn)
            << connect(aClientSystem, &OrvikClient2::clsClientSystem::Connected, this,
                       [this] { picMain_->setVisible(true); })
            << connect(aClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
                       [this] { picMain_->setVisible(false); });
  // The signals above report only later changes, so the present connection state is read once
  // here.
  picMain_->setVisible(aClientSystem->NetworkStatus() ==
                       OrvikClient2::OrvikNetworkStatus::onsConnect);
  RefreshWindow();
}

// The gate between the widgets and the service. Handlers run from here may use service_ and
// socketIndex_ unchecked, since Bound has been tested. The always flag passes over refreshing_ but
// not over Bound.
void ctlResultBoard::Edited(const char* routine, const std::function<void()>& handler,
                            bool always) {
  if ((refreshing_ && !always) || !Bound()) return;
  Common::RunEventHandler(QStringLiteral("ctlResultBoard.") + QLatin1String(routine), handler);
}

// Copies the whole job into the widgets. Both boxes are filled, the hidden one too, because a
// change of mode only swaps pictures.
void ctlResultBoard::RefreshWindow() {
  if (!Bound()) return;
  QScopedValueRollback refreshing(refreshing_, true);
  chkMasterSwitch_->setChecked(service_->ResultBoardStartFlag(socketIndex_));
  const OrvikResultBoardMode mode = service_->ResultBoardMode(socketIndex_);
  // Another mode value would lie outside optMode_, so the options are left as they are.
  if (mode == orbmIndividual || mode == orbmRelay) optMode_[mode]->setChecked(true);
  ShowModePicture();
  RefreshBox(orbmIndividual);
  RefreshBox(orbmRelay);
}

// Fills one mode's controls from the service. Edited drops the combo's Click while this runs, so
// the steps that normally follow a chosen style are done here directly.
void ctlResultBoard::RefreshBox(OrvikResultBoardMode mode) {
  const ModeBox& box = boxes_[mode];
  const ModeMembers& members = MembersOf(mode);
  clsAutoPrintService& service = *service_;
  const clsStyleItem* style = (service.*members.style)(socketIndex_);
  // With no style in the service the id is empty, and the combo chooses its first style.
  box.cboStyle->LoadStyleTable(QStringLiteral("print"), QStringLiteral("competitor"),
                               QString::fromLatin1(styleTypes_[mode]),
                               style ? style->ObjectId : QString());
  // This is noted before the service gets a style, as it decides again at the end whether the
  // panel's selection is handed over.
  const bool adopt = style == nullptr;
  if (adopt) (service.*members.setStyle)(socketIndex_, box.cboStyle->StyleItem());

  // The table carries two facts. No table means the filter is off: the box is unticked and the
  // list emptied and disabled. An empty table means it is on with nothing chosen: ticked and
  // enabled.
  const auto showFilter = [](QCheckBox* check, SelectionCheckList* list, const BoardTable& table) {
    list->setSelectionTable(std::make_shared<QStringList>(table.value_or(QStringList())));
    check->setChecked(table.has_value());
    list->setEnabled(table.has_value());
  };
  showFilter(box.chkSelectClass, box.lstClass, (service.*members.classTable)(socketIndex_));
  showFilter(box.chkIntermediate, box.lstInterPoint, (service.*members.pointTable)(socketIndex_));

  // Rank 0 stands for no limit. A job with rank 16 shows a ticked box and 16; if the rank then
  // becomes 0, the box is unticked and 16 stays, greyed, as the proposal for the next tick. Only
  // an empty box gets 40.
  const int rank = (service.*members.rank)(socketIndex_);
  box.chkNarrowRank->setChecked(rank != 0);
  if (rank != 0)
    box.txtRank->setText(QString::number(rank));
  else if (box.txtRank->text().isEmpty())
    box.txtRank->setText(QStringLiteral("40"));
  box.txtRank->setEnabled(rank != 0);
  box.txtNumber->setText(QString::number((service.*members.number)(socketIndex_)));

  // The combo's choice goes to the panel before HandOverStyle, which saves and hands over whatever
  // style the panel holds.
  box.pnlStyle->setStyleItem(box.cboStyle->SharedStyleItem());
  if (adopt) HandOverStyle(mode);
}

// Goes by the options, not the service, so it must follow the change of an option.
void ctlResultBoard::ShowModePicture() {
  for (int mode : {orbmIndividual, orbmRelay})
    boxes_[mode].pic->setVisible(optMode_[mode]->isChecked());
}

// Saves the panel's selection into its style before the service gets that style, so the job prints
// with the current choices. It works for the hidden mode too, as the master switch needs.
void ctlResultBoard::HandOverStyle(OrvikResultBoardMode mode) {
  const ModeBox& box = boxes_[mode];
  box.pnlStyle->SaveStyleSelection();
  ((*service_).*MembersOf(mode).setStyle)(socketIndex_, box.pnlStyle->StyleItem().get());
}

// Unticking hands over no table but leaves the list's choices in place. Ticking again before the
// next refresh therefore restores the same filter.
void ctlResultBoard::FilterChecked(OrvikResultBoardMode mode, bool classFilter) {
  const ModeBox& box = boxes_[mode];
  QCheckBox* check = classFilter ? box.chkSelectClass : box.chkIntermediate;
  SelectionCheckList* list = classFilter ? box.lstClass : box.lstInterPoint;
  const auto set = classFilter ? MembersOf(mode).setClassTable : MembersOf(mode).setPointTable;
  list->setEnabled(check->isChecked());
  ((*service_).*set)(socketIndex_,
                     check->isChecked() ? BoardTableOf(list->SelectionTable()) : BoardTable());
}

// The service keeps no separate switch for the limit: unticking writes rank 0, and ticking writes
// the number in the box.
void ctlResultBoard::NarrowRankClicked(OrvikResultBoardMode mode) {
  const ModeBox& box = boxes_[mode];
  const auto setRank = MembersOf(mode).setRank;
  // Setting the text below would raise textChanged and write the rank a second time; the flag
  // leaves the writing to this function.
  QScopedValueRollback refreshing(refreshing_, true);
  box.txtRank->setEnabled(box.chkNarrowRank->isChecked());
  if (!box.chkNarrowRank->isChecked()) {
    ((*service_).*setRank)(socketIndex_, 0);
    return;
  }
  // A text TypedCount reads as 12 is kept and 12 is written. An empty or unreadable one is
  // replaced by 40 first, so that ticking the box sets a limit.
  if (!AutoPrintCountText::TypedCount(box.txtRank->text())) box.txtRank->setText(QStringLiteral("40"));
  ((*service_).*setRank)(socketIndex_, AutoPrintCountText::TypedCount(box.txtRank->text()).value_or(0));
}

// The resize here brings a second event, which finds the sizes equal and ends the exchange.
void ctlResultBoard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel keeps the size of its content.
  if (size() != picMain_->size()) resize(picMain_->size());
}

ORVIK_REGISTER_CONTROL(ctlResultBoard)

}  // namespace OrvikClientCtrl2
