/*
 * Shows the document's score controls in a grid, one row per control and one column per class, and
 * moves the same points to and from a file. Signals of the document reach the grid through
 * RefreshWhenActive, and setActive(true) makes up for what an inactive page let pass. Export
 * writes straight from the document, while import hands the chosen path to the hidden drop panel,
 * which DataSet gives the same document. Both commands do nothing without a document that holds
 * event data. Positions are kept in twips, and LayOut repeats the constructor's arithmetic when
 * the page changes size.
 */
#include "eventmanager/classes/ctlSingleEventScPoint.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsManagerClass.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

// The prefix of the routine names that RunEventHandler receives from this page's handlers.
const QString kPointPageRoutine = QStringLiteral("ctlSingleEventScPoint");
const QString kScorePointFileName = QStringLiteral("ScorePoint.csv");
constexpr int kPointCodeColumnWidth = 1260;
constexpr int kPointClassColumnWidth = 960;
constexpr int kPointDesktopFolder = 0;

}  // namespace

ctlSingleEventScPoint::ctlSingleEventScPoint(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlSingleEventScPoint"));
  lblPointCaption_ = Placed(new QLabel(GetResourceText("RES_LABEL_SCORE_DEFINITION"), this), 0, 120, 6000, 255);
  lblPointCaption_->setObjectName(QStringLiteral("lblPointCaption"));
  grdClass_ = Placed(new OrvikClientCtrl2::ViewGrid(this), 0, 420, kDesignWidth - 1500, kDesignHeight - 420);
  grdClass_->setObjectName(QStringLiteral("grdClass"));
  // At the design width the button starts at 12735 - 6075 = 6660 and the import button at 9000.
  // The latter ends at 9000 + 2235 = 11235, which is also the grid's right edge. LayOut uses the
  // same offsets, so change them in both places.
  cmdExport_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_EXPORT_SETTING_FILE"), this),
                      kDesignWidth - 6075, 60, 2235, 315);
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdImport_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_IMPORT_SETTING_FILE"), this),
                      kDesignWidth - 3735, 60, 2235, 315);
  cmdImport_->setObjectName(QStringLiteral("cmdImport"));
  pnlDrop_ = new ctlSingleEventDrop(this);
  pnlDrop_->setObjectName(QStringLiteral("pnlDrop"));
  // Qt shows child widgets together with their parent unless they were hidden explicitly, so this
  // call keeps the panel out of sight while its reader stays usable.
  pnlDrop_->hide();
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : {cmdExport_, cmdImport_}) {
    button->setAutoDefault(false);
    Common::ContentWidth::FitText(button);
  }
  // The size is set after the children exist, because a resize leads to LayOut, which moves the
  // grid and both buttons.
  resize(Common::frmTwips::ToPixels(kDesignWidth), Common::frmTwips::ToPixels(kDesignHeight));
  connect(cmdExport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kPointPageRoutine + QStringLiteral(".cmdExport_Click"), [this] { ExportFile(); });
  });
  connect(cmdImport_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kPointPageRoutine + QStringLiteral(".cmdImport_Click"), [this] { ImportFile(); });
  });
}

// Nothing is redrawn here: a page that is already active keeps its old grid until a signal arrives
// or setActive(true) is called.
void ctlSingleEventScPoint::DataSet(clsSingleEventManager* aSingleEventManager) {
  // Without this a former document would go on refreshing the page, and setting the same document
  // twice would connect each signal twice.
  if (document_) document_->disconnect(this);
  document_ = aSingleEventManager;
  pnlDrop_->DataSet(aSingleEventManager);
  if (!document_) return;
  const auto refresh = [this] {
    Common::RunEventHandler(kPointPageRoutine + QStringLiteral(".RefreshList"), [this] { RefreshWhenActive(); });
  };
  connect(document_, &clsSingleEventManager::ClassListChanged, this, refresh);
  connect(document_, &clsSingleEventManager::ScoreDataChanged, this, refresh);
  // A failed load leaves the grid as it stands.
  connect(document_, &clsSingleEventManager::DataLoaded, this, [refresh](bool succeeded) {
    if (succeeded) refresh();
  });
}

void ctlSingleEventScPoint::setActive(bool value) {
  active_ = value;
  if (value) RefreshList();
}

void ctlSingleEventScPoint::RefreshWhenActive() {
  if (active_) RefreshList();
}

// The grid is hidden while it is rebuilt, so that it is painted once, and
// its columns are fitted once, to every text written.
void ctlSingleEventScPoint::RefreshList() {
  // An unusable document leaves the grid's old contents in place rather than emptying it.
  if (!document_ || document_->ManagerEventData() == nullptr) return;
  const ClassTableType& classes = document_->ClassTable();
  const NameTableType& codes = document_->ScoreControlNameTable();
  const NameTableType& units = document_->ScoreUnitNumberListTable();
  const Common::ContentWidth::GrowthHold fitOnce(grdClass_);
  grdClass_->hide();
  grdClass_->clear();
  // One heading row and at least one row below it, so that SelectRow(1) has a row to select: 5
  // controls give 6 rows, none give 2.
  grdClass_->SetRows(std::max(codes.Count(), 1) + 1);
  QList<int> widths{kPointCodeColumnWidth, kPointCodeColumnWidth};
  // Three classes give five columns: 1260, 1260, 960, 960, 960.
  widths.append(QList<int>(classes.Count(), kPointClassColumnWidth));
  grdClass_->SetColumns(widths);
  for (int column = 0; column < widths.size(); ++column) grdClass_->SetColumnAlignment(column, Qt::AlignRight);
  grdClass_->SetText(0, 0, GetResourceText("RES_LABEL_POINT_NUMBER_ON_MAP"));
  grdClass_->SetText(0, 1, GetResourceText("RES_LABEL_UNIT_CODE"));
  int row = 0;
  for (const QString& code : codes) {
    ++row;
    grdClass_->SetText(row, 0, code);
    grdClass_->SetText(row, 1, units.HasKey(code) ? units.Item(code) : QString());
  }
  // Columns 0 and 1 are taken, and the loop counts up before it writes, so the first class lands
  // in column 2.
  int column = 1;
  for (const auto& record : classes) {
    ++column;
    grdClass_->SetText(0, column, record->ClassName());
    const clsManagerScClass* score = document_->ScoreClassData(record->ClassName(), false);
    // A class without score data keeps its heading above an empty column.
    if (score == nullptr) continue;
    row = 0;
    // This walks the codes in the same order as the loop that wrote column 0, which is what keeps
    // each point beside its control.
    for (const QString& code : codes) grdClass_->SetText(++row, column, basScorePointFile::PointCellText(score, code));
  }
  grdClass_->SelectRow(1);
  grdClass_->show();
}

// The proposed name is set again for each call, so the dialog does not start from the file chosen
// last. Callers take an empty result as no choice.
QString ctlSingleEventScPoint::AskFile(int mode, const QPushButton* command) {
  dlgSetting_.FileName = Common::CbasGeneral::AddPathSeparator(
                             Common::CbasWinAPI::GetSpecialFolder(0, kPointDesktopFolder)) +
                         kScorePointFileName;
  return OrvikClientCtrl2::CbasControl::ShowFileDialog(dlgSetting_, mode, command->text(),
                                                       GetResourceText("RES_META_CSV_FILE_PATTERN"));
}

// A file that cannot be written is reported with its cause; any file of
// that name stays as it was.
void ctlSingleEventScPoint::ExportFile() {
  if (!document_ || document_->ManagerEventData() == nullptr) return;
  const QString path = AskFile(OrvikClientCtrl2::CbasControl::kSaveFileAsking, cmdExport_);
  if (path.isEmpty()) return;
  // Only a RuntimeError becomes this message; any other exception leaves ExportFile and reaches
  // its caller.
  try {
    basScorePointFile::WriteScorePointFile(*document_, path);
  } catch (const Platform::RuntimeError& failure) {
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_SCORE_POINT_EXPORT_FAILED")
                       .replace(QStringLiteral("$1"), path)
                       .replace(QStringLiteral("$2"), failure.description());
    message.title = cmdExport_->text();
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
  }
}

void ctlSingleEventScPoint::ImportFile() {
  if (!document_ || document_->ManagerEventData() == nullptr) return;
  const QString path = AskFile(OrvikClientCtrl2::CbasControl::kOpenFile, cmdImport_);
  if (path.isEmpty()) return;
  pnlDrop_->ParseScorePointFile(path);
}

void ctlSingleEventScPoint::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(kPointPageRoutine + QStringLiteral(".UserControl_Resize"), [this] { LayOut(); });
}

// The grid takes what the page gains; the buttons keep to its right edge.
void ctlSingleEventScPoint::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  // The pixel size goes back to twips, the unit of the offsets below.
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // A page this small is left as it was laid out last, since the offsets would leave little or no
  // room for the grid. The flag turns away a nested call while the children are being moved.
  if (resizeBusy_ || height <= 1500 || width <= 4500) return;
  resizeBusy_ = true;
  Placed(grdClass_, 0, 420, width - 1500, height - 420);
  cmdExport_->move(Common::frmTwips::ToPixels(width - 6075), cmdExport_->y());
  cmdImport_->move(Common::frmTwips::ToPixels(width - 3735), cmdImport_->y());
  resizeBusy_ = false;
}

ORVIK_REGISTER_CONTROL(ctlSingleEventScPoint)

}  // namespace OrvikEventManager2
