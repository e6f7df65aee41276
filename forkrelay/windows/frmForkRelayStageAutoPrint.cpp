/*
 * Shows and edits the settings of the stage auto print service, which holds the real values; the
 * window keeps no settings of its own. Control signals go through Edited to the service, and
 * ShowServiceSettings copies the service's state back into the controls. The updating_ flag
 * separates the two directions: while it is set, Edited ignores the signals that filling the
 * controls raises. DataSet has to supply the service first, as without it edits are dropped. The
 * controls sit on picMain_, so hiding that one widget while disconnected hides them together.
 */
#include "forkrelay/windows/frmForkRelayStageAutoPrint.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "client/base/clsStyleItem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/ContentWidth.h"
#include "common/frmTwips.h"
#include "controls/print/AutoPrintCountText.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/views/ctlForkRelayClassCheck.h"
#include "forkrelay/windows/clsForkRelayAutoPrint.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::AutoPrintCountText::TypedCount;
using OrvikClientCtrl2::Placed;
using OrvikClientCtrl2::PlaceFitted;

// The measures here are twips and become pixels only when a control is placed.
constexpr int kMargin = 120;
constexpr int kLeftWidth = 3720;
constexpr int kRowHeight = 330;
constexpr int kNumberBoxWidth = 600;
// The rank limit the window proposes when the operator turns it on.
const QString kDefaultRank = QStringLiteral("40");

const QString kStageStyleType = QStringLiteral("fork-relay-result-board-stage");

}  // namespace

frmForkRelayStageAutoPrint::frmForkRelayStageAutoPrint(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      picMain_(new QWidget(this)),
      chkMasterSwitch_(new QCheckBox(picMain_)),
      chkSelectClass_(new QCheckBox(picMain_)),
      lstClass_(new ctlForkRelayClassCheck(picMain_)),
      chkNarrowRank_(new QCheckBox(picMain_)),
      lblIndividualRankPre_(new QLabel(picMain_)),
      txtRank_(new QLineEdit(picMain_)),
      lblIndividualRankPost_(new QLabel(picMain_)),
      lblIndividualNumber_(new QLabel(picMain_)),
      txtNumber_(new QLineEdit(picMain_)),
      lblIndividualSheets_(new QLabel(picMain_)),
      lblIndividualStyle_(new QLabel(picMain_)),
      cboStyle_(new OrvikClientCtrl2::ctlStyleCombo(picMain_)),
      pnlStyle_(new OrvikClientCtrl2::ctlStyleSelect(picMain_)) {
  setObjectName(QStringLiteral("frmForkRelayStageAutoPrint"));
  // Closing deletes the window, while the service keeps running with its settings; a new window
  // reads them again in DataSet.
  setAttribute(Qt::WA_DeleteOnClose);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_CAPTION_FORK_RELAY_RESULT_BOARD"));
  chkMasterSwitch_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_EXECUTE"));
  chkSelectClass_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_SELECT_CLASS"));
  chkNarrowRank_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_NARROW_RANK"));
  lblIndividualRankPre_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_RANK_RANGE_PRE").trimmed());
  lblIndividualRankPost_->setText(
      GetResourceText("RES_LABEL_RESULT_BOARD_RANK_RANGE_POST").trimmed());
  lblIndividualNumber_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_PAPER_NUMBER"));
  lblIndividualSheets_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_PAPER_SHEETS"));
  lblIndividualStyle_->setText(GetResourceText("RES_LABEL_RESULT_BOARD_STYLE"));
  OrvikClientCtrl2::SelectTextOnFocus(txtRank_);
  OrvikClientCtrl2::SelectTextOnFocus(txtNumber_);
  // Comes after the font and the captions, because the fitted controls are measured by their text.
  LayOut();

  // A real change makes the service send its start or stop signal, which brings the window back
  // through ShowServiceSettings.
  connect(chkMasterSwitch_, &QCheckBox::clicked, this, [this] {
    Edited("chkMasterSwitch_Click",
           [this] { mAutoPrintService->setStageResultBoardStartFlag(chkMasterSwitch_->isChecked()); });
  });
  connect(cboStyle_, &OrvikClientCtrl2::ctlStyleCombo::Click, this,
          [this](OrvikClient2::clsStyleItem* style) {
            Edited("cboStyle_Click", [this, style] {
              // The panel shares the combo's entry, while the service makes its own clone of the
              // style.
              pnlStyle_->setStyleItem(cboStyle_->SharedStyleItem());
              mAutoPrintService->setStageResultBoardStyleItem(style);
            });
          });
  // The panel edits the style it was given; the service takes a fresh copy.
  connect(pnlStyle_, &OrvikClientCtrl2::ctlStyleSelect::Change, this, [this] {
    // Does not go through Edited, so updating_ does not hold it back; only a missing service does.
    Common::RunEventHandler(QStringLiteral("frmForkRelayStageAutoPrint.pnlStyle_Change"), [this] {
      if (!mAutoPrintService) return;
      // Saving comes first, so that the service copies the item as it is after the save.
      pnlStyle_->SaveStyleSelection();
      mAutoPrintService->setStageResultBoardStyleItem(pnlStyle_->StyleItem().get());
    });
  });
  connect(chkSelectClass_, &QCheckBox::clicked, this, [this] {
    Edited("chkSelectClass_Click", [this] {
      const bool checked = chkSelectClass_->isChecked();
      lstClass_->setEnabled(checked);
      // Unchecked passes no list, which means every class. Checked with nothing ticked passes an
      // empty list, and then no class prints until one is ticked.
      mAutoPrintService->setStageResultBoardTargetClassTable(
          checked ? std::optional<QStringList>(lstClass_->SelectionTable()) : std::nullopt);
    });
  });
  connect(lstClass_, &ctlForkRelayClassCheck::Click, this, [this] {
    Edited("lstClass_Click", [this] {
      mAutoPrintService->setStageResultBoardTargetClassTable(lstClass_->SelectionTable());
    });
  });
  connect(chkNarrowRank_, &QCheckBox::clicked, this, [this] {
    Edited("chkNarrowRank_Click", [this] {
      // Keeps the setText below from running the text handler; the limit is passed to the service
      // directly instead.
      QScopedValueRollback updating(updating_, true);
      if (!chkNarrowRank_->isChecked()) {
        txtRank_->setEnabled(false);
        // 0 lifts the limit. The number stays in the disabled box, so 12 typed before comes back
        // as the limit when the check is set again.
        mAutoPrintService->setStageResultBoardTargetRank(0);
        return;
      }
      txtRank_->setEnabled(true);
      // Only a text that is no usable count is replaced: an empty box becomes 40, while a typed 12
      // stays.
      if (!TypedCount(txtRank_->text())) txtRank_->setText(kDefaultRank);
      if (const auto rank = TypedCount(txtRank_->text()))
        mAutoPrintService->setStageResultBoardTargetRank(*rank);
    });
  });
  // 0, an empty text, letters or a number beyond 32 bits keep the service's value.
  connect(txtRank_, &QLineEdit::textChanged, this, [this](const QString& text) {
    Edited("txtRank_Change", [this, text] {
      if (const auto rank = TypedCount(text)) mAutoPrintService->setStageResultBoardTargetRank(*rank);
    });
  });
  connect(txtNumber_, &QLineEdit::textChanged, this, [this](const QString& text) {
    Edited("txtNumber_Change", [this, text] {
      if (const auto sheets = TypedCount(text))
        mAutoPrintService->setStageResultBoardPaperNumber(*sheets);
    });
  });
}

frmForkRelayStageAutoPrint::~frmForkRelayStageAutoPrint() = default;

// Connects the window to the service and the client system, gives the child controls their sources
// and then shows the current settings.
void frmForkRelayStageAutoPrint::DataSet(clsForkRelaySystem* system) {
  system_ = system;
  if (!system) return;
  mClientSystem = system->ClientSystemObject();
  mAutoPrintService = system->ForkRelayAutoPrintServiceObject();
  // Start and stop share one handler that reads the whole state again, so a stop that did not come
  // from this window also clears the master check box.
  for (auto event : {&clsForkRelayAutoPrint::StageResultBoardServiceStart,
                     &clsForkRelayAutoPrint::StageResultBoardServiceStop})
    connect(mAutoPrintService, event, this, [this] {
      Common::RunEventHandler(
          QStringLiteral("frmForkRelayStageAutoPrint.mAutoPrintService_Service"),
          [this] { ShowServiceSettings(); });
    });
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { picMain_->setVisible(true); });
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { picMain_->setVisible(false); });
  // The style panel, combo and class list need their sources before ShowServiceSettings fills
  // them.
  pnlStyle_->DataSet(mClientSystem);
  cboStyle_->setClientSystemObject(mClientSystem);
  lstClass_->DataSet(system);
  // The signals report only later changes, so the present connection state is read once here.
  picMain_->setVisible(mClientSystem->NetworkStatus() ==
                       OrvikClient2::OrvikNetworkStatus::onsConnect);
  ShowServiceSettings();
}

// Copies the service's state into the controls. It can run repeatedly, on opening and on each
// start or stop of the service.
void frmForkRelayStageAutoPrint::ShowServiceSettings() {
  if (!mAutoPrintService) return;
  // setText raises textChanged just as typing does; without the flag, filling the boxes would
  // write back to the service. The rollback restores the earlier value on every way out.
  QScopedValueRollback updating(updating_, true);
  clsForkRelayAutoPrint& service = *mAutoPrintService;
  chkMasterSwitch_->setChecked(service.StageResultBoardStartFlag());
  // The panel edits the service's own copy, or the combo's entry.
  std::shared_ptr<OrvikClient2::clsStyleItem> shown = service.SharedStageResultBoardStyleItem();
  cboStyle_->LoadStyleTable(QStringLiteral("print"), QStringLiteral("fork-relay"), kStageStyleType,
                            shown ? shown->ObjectId : QString());
  // A service without a style takes over the combo's current entry, so that what the window shows
  // is also what would be printed.
  if (!shown) {
    service.setStageResultBoardStyleItem(cboStyle_->StyleItem());
    shown = cboStyle_->SharedStyleItem();
  }
  const std::optional<QStringList>& classes = service.StageResultBoardTargetClassTable();
  lstClass_->setSelectionTable(classes ? *classes : QStringList());
  // No list and an empty list look alike in the class list; only this check box tells every class
  // from none.
  chkSelectClass_->setChecked(classes.has_value());
  lstClass_->setEnabled(classes.has_value());
  if (service.StageResultBoardTargetRank() != 0) {
    chkNarrowRank_->setChecked(true);
    txtRank_->setText(QString::number(service.StageResultBoardTargetRank()));
    txtRank_->setEnabled(true);
  } else {
    chkNarrowRank_->setChecked(false);
    // The default is only a proposal in a disabled box; the service's limit stays 0 until the
    // check is set.
    if (txtRank_->text().isEmpty()) txtRank_->setText(kDefaultRank);
    txtRank_->setEnabled(false);
  }
  txtNumber_->setText(QString::number(service.StageResultBoardPaperNumber()));
  pnlStyle_->setStyleItem(shown);
}

// Common way for the operator's edits: it drops them while the controls are being filled or no
// service is set, and otherwise runs the handler under the event guard with the routine's name.
void frmForkRelayStageAutoPrint::Edited(const char* routine,
                                        const std::function<void()>& handler) {
  if (updating_ || !mAutoPrintService) return;
  Common::RunEventHandler(QStringLiteral("frmForkRelayStageAutoPrint.") + QLatin1String(routine),
                          handler);
}

void frmForkRelayStageAutoPrint::LayOut() {
  // Runs down the left column as the top of the next row: 120 for the master check, 690 and 1020
  // for the style, 1590 for the sheets, 2160 and 2520 for the rank, 3090 and 3450 for the classes.
  int top = kMargin;
  PlaceFitted(chkMasterSwitch_, kMargin, top, kLeftWidth, kRowHeight);
  top += kRowHeight + 240;
  Placed(lblIndividualStyle_, kMargin, top, kLeftWidth, kRowHeight - 60);
  top += kRowHeight;
  Placed(cboStyle_, kMargin, top, kLeftWidth, kRowHeight);
  top += kRowHeight + 240;
  Placed(lblIndividualNumber_, kMargin, top + 30, 900, kRowHeight);
  Placed(txtNumber_, kMargin + 960, top, kNumberBoxWidth, kRowHeight);
  // The number box ends at 960 + 600 = 1560 from the margin, so the text follows after a gap of
  // 60.
  PlaceFitted(lblIndividualSheets_, kMargin + 1620, top + 30, 2100, kRowHeight);
  top += kRowHeight + 240;
  PlaceFitted(chkNarrowRank_, kMargin, top, kLeftWidth, kRowHeight);
  top += kRowHeight + 30;
  // The box follows the text before it, the text after it follows the box.
  const int preLeft = kMargin + 240;
  PlaceFitted(lblIndividualRankPre_, preLeft, top + 30, 1500, kRowHeight);
  using Common::frmTwips::ToPixels;
  // Already in pixels, because it depends on the fitted width of the text. QRect::right() is the
  // last pixel inside, hence the + 1. With an empty text the box takes the label's own place
  // without a gap.
  const int rankLeft = lblIndividualRankPre_->text().isEmpty()
                           ? lblIndividualRankPre_->x()
                           : lblIndividualRankPre_->geometry().right() + 1 + ToPixels(90);
  // Set directly instead of through Placed, which would convert the left edge from twips a second
  // time.
  txtRank_->setGeometry(rankLeft, ToPixels(top), ToPixels(kNumberBoxWidth), ToPixels(kRowHeight));
  lblIndividualRankPost_->move(txtRank_->geometry().right() + 1 + ToPixels(90), ToPixels(top + 30));
  lblIndividualRankPost_->resize(ToPixels(1500), ToPixels(kRowHeight));
  // Fitted after the resize, which only gives the label a starting size.
  Common::ContentWidth::FitText(lblIndividualRankPost_);
  top += kRowHeight + 240;
  PlaceFitted(chkSelectClass_, kMargin, top, kLeftWidth, kRowHeight);
  top += kRowHeight + 30;
  const int listHeight = 1800;
  // Indented by 240 and narrowed by as much, so its right edge stays in line with the rows above.
  Placed(lstClass_, kMargin + 240, top, kLeftWidth - 240, listHeight);
  top += listHeight + kMargin;
  const int right = kMargin + kLeftWidth + kMargin;
  using OrvikClientCtrl2::StyleSelectLayout::kPanelWidth;
  using OrvikClientCtrl2::StyleSelectLayout::kShortPanelHeight;
  Placed(pnlStyle_, right, kMargin, kPanelWidth, kShortPanelHeight);
  const int width = right + kPanelWidth + kMargin;
  // The taller side decides: the left column ends at 3450 + 1800 + 120 = 5370, the right one at
  // the panel's height plus both margins.
  const int height = std::max(top, kMargin + kShortPanelHeight + kMargin);
  Placed(picMain_, 0, 0, width, height);
  // The window takes exactly the size of picMain_ and cannot be resized, so the layout is worked
  // out only once.
  setFixedSize(Common::frmTwips::ToPixels(width), Common::frmTwips::ToPixels(height));
}

ORVIK_REGISTER_CONTROL(frmForkRelayStageAutoPrint)

}  // namespace OrvikForkRelay2
