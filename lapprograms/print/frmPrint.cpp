/*
 * Lets the user choose a content, page settings and classes, and turns them into a print book that
 * is printed or previewed. ExecutePrintJob checks the choices and starts a job, RunNextEntry
 * handles one list row per turn of the event loop, and FinishJob or AbortJob ends the run.
 * PrintEntry passes a row's analysis or results to the graphics control, or leaves the row to
 * PrintChart, which draws it in tiles. While job_ is set, a second job, the keys and closing are
 * refused, so both endings clear it before anything else.
 */
#include "lapprograms/print/frmPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include "common/ComponentFactory.h"
#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "gridextras/PrinterSetting.h"
#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/frmProgressBar.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "lapprograms/print/ChartTiling.h"
#include "lapprograms/print/ctlClassList.h"
#include "lapprograms/print/frmPrintPreview.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace TelvanePrint {

namespace {

using Common::frmTwips::ToPixels;
using Telvane2::basTelvaneCommon::GetResourceText;

// The position in this table is the content number used throughout the dialog: 0 to 2 are
// analyses, 3 is the result list and 4 to 10 are charts. Changing the order means changing the
// tests in ContentChanged, PrintEntry and PrintChart too.
const char* const kContentKeys[frmPrint::kContentCount] = {"RES_META_CONTENTS_ANALYSIS",
                                                           "RES_META_CONTENTS_SPLITS",
                                                           "RES_META_CONTENTS_ELAPSE",
                                                           "RES_META_CONTENTS_RESULT",
                                                           "RES_META_CONTENTS_CHART_STANDARD",
                                                           "RES_META_CONTENTS_CHART_REALTIME",
                                                           "RES_META_CONTENTS_CHART_RELATIVE_110",
                                                           "RES_META_CONTENTS_CHART_RELATIVE_100",
                                                           "RES_META_CONTENTS_CHART_RELATIVE_130",
                                                           "RES_META_CONTENTS_CHART_SPEED_MISTAKE",
                                                           "RES_META_CONTENTS_CHART_SPEED_PHASE"};

QString Text(const char* key) {
  return GetResourceText(QLatin1String(key));
}

template <typename Widget>
Widget* Placed(Widget* widget, int left, int top, int width, int height) {
  // The width is a minimum: a widget whose text needs more room in the current font grows to its
  // size hint, to the right.
  widget->setGeometry(ToPixels(left), ToPixels(top),
                      std::max(ToPixels(width), widget->sizeHint().width()), ToPixels(height));
  return widget;
}

void ShowError(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = QStringLiteral("TelvanePrint");
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

// What a running job keeps between its queued steps.
struct frmPrint::Job {
  bool isPreview = false;
  // Shared because a preview takes the book over after the job has ended.
  std::shared_ptr<Telvane2::clsPrintBook> book;
  // The number of selected rows, counted before the start; the divisor of the percentage.
  int selected = 0;
  int handled = 0;
  // The list row of the next step, counting unselected rows too, unlike handled.
  int next = 0;
};

frmPrint::frmPrint(std::shared_ptr<Telvane2::clsTelvane2> root, QWidget* parent)
    : QDialog(parent),
      root_(std::move(root)),
      lblType_(new QLabel(this)),
      cboType_(new QComboBox(this)),
      prtSetting_(new GridExtras::PrinterSetting(this)),
      lblClass_(new QLabel(this)),
      chkEachClass_(new QCheckBox(this)),
      cmdPreview_(new QPushButton(this)),
      cmdOK_(new QPushButton(this)),
      cmdCancel_(new QPushButton(this)) {
  lblType_->setObjectName(QStringLiteral("lblType"));
  cboType_->setObjectName(QStringLiteral("cboType"));
  prtSetting_->setObjectName(QStringLiteral("prtSetting"));
  lblClass_->setObjectName(QStringLiteral("lblClass"));
  chkEachClass_->setObjectName(QStringLiteral("chkEachClass"));
  cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // The font is set before the widgets are placed, since Placed depends on size hints.
  try {
    Telvane2::basTelvaneCommon::ApplyFontToControls(this);
  } catch (const Platform::RuntimeError&) {
    // Settings that cannot be read leave the window in its own font.
  }
  setWindowTitle(Text("RES_WINDOW_PRINT"));
  lblType_->setText(Text("RES_LABEL_PRINT_CONTENTS"));
  lblClass_->setText(Text("RES_LABEL_TARGET_CLASS"));
  chkEachClass_->setText(Text("RES_LABEL_PAGE_BREAK_BY_CLASS"));
  cmdPreview_->setText(Text("RES_BUTTON_PREVIEW"));
  cmdOK_->setText(Text("RES_BUTTON_OK"));
  cmdCancel_->setText(Text("RES_BUTTON_CANCEL"));
  cmdOK_->setDefault(true);

  QString error;
  ctlClassList1_ = Common::ComponentFactory::Create<ctlClassList>(
      QStringLiteral("Telvane2UI.ctlClassList"), &error);
  if (!ctlClassList1_) throw Platform::RuntimeError(Platform::ErrorCode::CannotCreateObject, error);
  // The control is now a child of the dialog and also held by ctlClassList1_. The member is
  // destroyed before the base class deletes its children, and a deleted child leaves its parent's
  // list, so it is not deleted twice.
  ctlClassList1_->setParent(this);
  ctlClassList1_->setObjectName(QStringLiteral("ctlClassList1"));
  ctlClassList1_->setTelvaneObject(root_);

  for (int content = 0; content < kContentCount; ++content)
    cboType_->addItem(Text(kContentKeys[content]), content);
  // Connected after the list is filled, because adding the first item already changes the current
  // index.
  connect(cboType_, &QComboBox::currentIndexChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmPrint.cboType_Click"), [this] { ContentChanged(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmPrint.cmdOK_Click"),
                            [this] { ExecutePrintJob(false); });
  });
  connect(cmdPreview_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmPrint.cmdPreview_Click"),
                            [this] { ExecutePrintJob(true); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
  cboType_->setCurrentIndex(0);
  // Called directly, since index 0 is already current and setting it again emits no signal.
  ContentChanged();

  // The printer setting keeps its own size; the rows below follow its height.
  Placed(lblType_, 240, 240, 1155, 255);
  Placed(cboType_, 1620, 180, 2895, 300);
  prtSetting_->move(ToPixels(240), ToPixels(600));
  Placed(lblClass_, 240, 2280, 1095, 255);
  Placed(ctlClassList1_.get(), 1620, 2220, 2895, 2115);
  Placed(chkEachClass_, 1620, 4440, 2835, 255);
  Placed(cmdPreview_, 360, 4920, 1215, 495);
  Placed(cmdOK_, 1980, 4920, 1215, 495);
  Placed(cmdCancel_, 3300, 4920, 1215, 495);
  // The window is at least 4770 twips wide and grows until the rightmost child has a margin of 240
  // twips, which covers widgets that Placed widened.
  int right = ToPixels(4770);
  for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    right = std::max(right, part->geometry().right() + ToPixels(240));
  setFixedSize(right, ToPixels(5535));
}

frmPrint::~frmPrint() = default;

void frmPrint::Init(int type) {
  // A number outside the table is ignored and the current content stays. A real change reaches
  // ContentChanged through the signal.
  if (type >= 0 && type < kContentCount && type != cboType_->currentIndex())
    cboType_->setCurrentIndex(type);
  ctlClassList1_->SelectAll();
}

// Adapts the page settings to the content. Analyses get one row and one column, the result list
// one row and a free column count, and charts one column and a free row count.
void frmPrint::ContentChanged() {
  const int t = cboType_->currentData().toInt();
  if (t < 0 || t >= kContentCount) return;
  const bool analysis = t <= 2;
  const bool result = t == 3;
  prtSetting_->setUseSizeSetting(true);
  prtSetting_->setUseOrientationSetting(true);
  prtSetting_->setUseZoomRatioSetting(true);
  prtSetting_->setUseSeparateSetting(!analysis);
  prtSetting_->setUseRowCountSetting(!analysis && !result);
  prtSetting_->setUseColCountSetting(result);
  if (analysis || result) prtSetting_->setRowCount(1);
  if (!result) prtSetting_->setColCount(1);
  if (result) prtSetting_->setOrientation(1);
  if (!analysis && !result) {
    prtSetting_->setOrientation(2);
    // Charts force the box on and the last line locks it. Going back to an analysis unlocks it but
    // leaves it checked.
    chkEachClass_->setChecked(true);
  }
  chkEachClass_->setEnabled(analysis || result);
}

// Builds the job in a local variable and moves it to job_ only after the checks have passed, so a
// refused start leaves the dialog ready for another try.
void frmPrint::ExecutePrintJob(bool isPreview) {
  if (job_) return;
  const int t = cboType_->currentData().toInt();
  auto job = std::make_unique<Job>();
  job->isPreview = isPreview;
  QString error;
  job->book = Common::ComponentFactory::Create<Telvane2::clsPrintBook>(
      QStringLiteral("Telvane2.clsPrintBook"), &error);
  if (!job->book) throw Platform::RuntimeError(Platform::ErrorCode::CannotCreateObject, error);
  // The same margin is used on the four sides: 10 for analyses, 15 for results and charts.
  const float margin = t <= 2 ? 10 : 15;
  try {
    job->book->Init(prtSetting_->PrinterName(), prtSetting_->PaperSize(),
                    prtSetting_->Orientation(), margin, margin, margin, margin,
                    prtSetting_->ZoomRatio());
    job->book->SetSeparation(prtSetting_->RowCount(), prtSetting_->ColCount(), 10, 10);
    // A preview needs no printer; printing stops here without one.
    if (!isPreview) job->book->RequiredPrinter();
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
    emit JobFinished();
    return;
  }
  for (int i = 0; i < ctlClassList1_->ListCount(); ++i)
    if (ctlClassList1_->Selected(i)) ++job->selected;
  // Stopping here also keeps the percentage in RunNextEntry from dividing by zero.
  if (job->selected == 0) {
    Platform::Prompt::Message message;
    message.text = Text("RES_MESSAGE_PLEASE_SELECT_CLASS");
    message.title = QStringLiteral("TelvanePrint");
    message.buttons = Platform::Prompt::Buttons::Ok;
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
    emit JobFinished();
    return;
  }
  job_ = std::move(job);
  SetButtonsEnabled(false);
  // Override cursors stack up, so FinishJob and AbortJob each take this one off again.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  progress_ = new Telvane2::frmProgressBar(this);
  progress_->SetPercent(0);
  progress_->show();
  // The first step waits for the event loop, which lets the progress window appear. With the
  // dialog as context, a queued step is dropped if the dialog is destroyed.
  QTimer::singleShot(0, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmPrint.ExecutePrintJob"), [this] { RunNextEntry(); });
  });
}

void frmPrint::RunNextEntry() {
  if (!job_) return;
  // Advanced before the work, so the next queued step moves on to the following row whether or not
  // this one is selected.
  const int index = job_->next++;
  try {
    if (ctlClassList1_->Selected(index)) {
      PrintEntry(index);
      ++job_->handled;
    }
  } catch (const std::exception& error) {
    AbortJob(QString::fromUtf8(error.what()));
    return;
  }
  // With three classes selected, the first gives 33 and the second 67; unselected rows leave the
  // value unchanged.
  const int percent =
      Platform::Rounding::ToLongHalfEven(job_->handled * 100.0 / job_->selected).value_or(0);
  progress_->SetPercent(percent);
  emit Progress(percent);
  // The run goes on to the last row of the list, even when the selected ones are done.
  if (job_->next < ctlClassList1_->ListCount()) {
    QTimer::singleShot(0, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmPrint.ExecutePrintJob"),
                              [this] { RunNextEntry(); });
    });
    return;
  }
  FinishJob();
}

// Adds one class to the book. The analysis or ranking is made by the class list on first request,
// so a failure in it surfaces here and aborts the job.
void frmPrint::PrintEntry(int index) {
  const int t = cboType_->currentData().toInt();
  const bool pageBreak = chkEachClass_->isChecked();
  Telvane2::clsGraphicControl& graphics = root_->GraphicControl();
  if (t <= 2)
    graphics.PrintAnalysis(ctlClassList1_->AnalyzerObject(index), *job_->book,
                           static_cast<Telvane2::TvPrintAnalysisModeConst>(t), pageBreak, 0.8f);
  else if (t == 3)
    graphics.PrintResult(ctlClassList1_->ResultsHolderObject(index), *job_->book, 1.5f, pageBreak);
  else
    PrintChart(index, t);
}

void frmPrint::PrintChart(int index, int content) {
  Telvane2::clsChartObject chart;
  chart.SetPrintBookObject(job_->book.get());
  Telvane2::clsAnalyzer& analyzer = ctlClassList1_->AnalyzerObject(index);
  if (content == 10) analyzer.ExtraAnalyze();
  // Content 5 needs start times: when every runner's is 0, the class adds no chart, yet it still
  // counts as handled.
  if (content == 5) {
    bool anyStart = false;
    for (int i = 1; i <= analyzer.Count() && !anyStart; ++i)
      anyStart = analyzer.Item(i)->StartTime() != 0;
    if (!anyStart) return;
  }
  // One generator for the whole run, never reseeded: each run draws the same colours.
  static QRandomGenerator colours(1);
  ChartTiling tiling;
  // The body runs before the test because the shares that Next needs are read from the chart after
  // it has been drawn. A chart that fits whole ends after one tile.
  do {
    root_->GraphicControl().DrawChart(analyzer, chart,
                                      static_cast<Telvane2::TvChartModeConst>(content - 4), 1, 1,
                                      tiling.X(), tiling.Y());
    // Later tiles of a row keep the colours set at its start, so a runner's line goes on in one
    // colour across the row.
    if (tiling.IsRowStart()) {
      for (int j = 1; j <= analyzer.Count(); ++j) {
        // Each part is 0 to 207, which keeps the lines darker than white. Red 10, green 20 and
        // blue 30 pack to 10 + 5120 + 1966080 = 1971210. The order of the three draws is part of
        // the repeatable sequence.
        const int green = static_cast<int>(colours.bounded(208));
        const int red = static_cast<int>(colours.bounded(208));
        const int blue = static_cast<int>(colours.bounded(208));
        chart.SetRunnerSetting(j, red + 256 * green + 65536 * blue, 2, 1);
      }
    }
    chart.DrawChart();
  } while (tiling.Next(chart.WidthOccupied(), chart.HeightOccupied()));
}

void frmPrint::FinishJob() {
  // Taking the job out of job_ first lets closeEvent accept the close() calls below; the local
  // pointer keeps the book alive until the end.
  std::unique_ptr<Job> job = std::move(job_);
  delete progress_;
  progress_ = nullptr;
  QApplication::restoreOverrideCursor();
  SetButtonsEnabled(true);
  if (job->isPreview) {
    hide();
    // Made without a parent, so that it outlives this dialog, which is closed before the book is
    // handed over.
    auto* preview = new frmPrintPreview();
    preview->setAttribute(Qt::WA_DeleteOnClose);
    emit JobFinished();
    close();
    preview->DataSet(std::move(job->book));
    return;
  }
  try {
    job->book->Execute();
  } catch (const std::exception& error) {
    // A failed printout is reported, but the dialog still closes, unlike after AbortJob.
    ShowError(QString::fromUtf8(error.what()));
  }
  emit JobFinished();
  close();
}

// Ends a run that failed while the book was being filled. The partly filled book is let go, and
// the dialog stays open for another attempt.
void frmPrint::AbortJob(const QString& description) {
  job_.reset();
  delete progress_;
  progress_ = nullptr;
  QApplication::restoreOverrideCursor();
  SetButtonsEnabled(true);
  // Shown after the cursor and buttons are restored, so the message does not appear under a wait
  // cursor.
  ShowError(description);
  emit JobFinished();
}

void frmPrint::SetButtonsEnabled(bool enabled) {
  // Cancel is included because closeEvent would refuse it during a job anyway.
  for (QPushButton* button : {cmdPreview_, cmdOK_, cmdCancel_}) button->setEnabled(enabled);
}

void frmPrint::closeEvent(QCloseEvent* event) {
  if (job_) {
    // Closing now could delete the dialog while steps are still queued and the book is half
    // filled.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmPrint::keyPressEvent(QKeyEvent* event) {
  // Enter prints (the default button), Esc cancels, neither while a job runs.
  if (job_) return;
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Goes through the button, so Enter takes the same guarded path as a click and does nothing
    // while the button is disabled.
    cmdOK_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace TelvanePrint
