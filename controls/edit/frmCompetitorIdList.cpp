#include "controls/edit/frmCompetitorIdList.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kCompetitorIdListRoutine = QStringLiteral("frmCompetitorIdList");
// Twips.
constexpr int kCompetitorIdListWidth = 7320;
constexpr int kCompetitorIdListHeight = 4800;
constexpr int kCompetitorIdGridTop = 600;

const QList<ModelGrid::Column> kCompetitorIdColumns = {
    {"RES_LABEL_COMPETITOR_ID", 1200, Qt::AlignLeft | Qt::AlignVCenter},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1800, Qt::AlignLeft | Qt::AlignVCenter},
    {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft | Qt::AlignVCenter},
    {"RES_WINDOW_CARD_NUMBER", 1200, Qt::AlignRight | Qt::AlignVCenter}};

QStringList CompetitorIdRow(const OrvikClient2::clsManagerRunner& person) {
  return {person.CompetitorId(), person.RunnerName1(), person.ClubName1(),
          person.CardNumberToString(QStringLiteral("\\<0000\\>"))};
}

}  // namespace

frmCompetitorIdList::frmCompetitorIdList(QWidget* parent)
    : QWidget(parent, Qt::Window),
      table_(new ModelGridTable(this)),
      grdMain_(new ModelGrid(this)),
      txtFilter_(new QLineEdit(this)),
      chkFilter_(new QCheckBox(GetResourceText("RES_LABEL_FILTER"), this)),
      cmdSelect_(new QPushButton(GetResourceText("RES_CONTROL_SELECT"), this)),
      timFilter_(new Platform::Timer(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_COMPETITOR_ID_LIST"));
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  txtFilter_->setObjectName(QStringLiteral("txtFilter"));
  chkFilter_->setObjectName(QStringLiteral("chkFilter"));
  cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
  PlaceFitted(chkFilter_, 120, 165, 1200, 255);
  Placed(txtFilter_, 120 + 1200 + 120, 120, 2400, 315);
  PlaceFitted(cmdSelect_, kCompetitorIdListWidth - 120 - 1215, 90, 1215, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(txtFilter_, 1, false, false);
  // The filter box follows its caption, however long the language makes it.
  txtFilter_->move(chkFilter_->geometry().right() + ToPixels(120), txtFilter_->y());
  SelectTextOnFocus(txtFilter_);
  txtFilter_->installEventFilter(this);
  grdMain_->SetTableColumns(table_, kCompetitorIdColumns);
  table_->SetRows({});
  cmdSelect_->setEnabled(false);
  timFilter_->setInterval(kFilterDelayMs);
  resize(ToPixels(kCompetitorIdListWidth), ToPixels(kCompetitorIdListHeight));

  const auto handle = [](const std::function<void()>& handler) {
    Common::RunEventHandler(kCompetitorIdListRoutine, handler);
  };
  connect(txtFilter_, &QLineEdit::textChanged, this,
          [this, handle] { handle([this] { OnFilterTextChanged(); }); });
  connect(timFilter_, &Platform::Timer::timeout, this, [this, handle] {
    handle([this] {
      timFilter_->stop();
      RefreshList();
    });
  });
  connect(chkFilter_, &QCheckBox::clicked, this, [this, handle] { handle([this] { RefreshList(); }); });
  connect(cmdSelect_, &QPushButton::clicked, this, [this, handle] { handle([this] { OnSelect(); }); });
  connect(grdMain_, &QAbstractItemView::doubleClicked, this, [this, handle](const QModelIndex& index) {
    handle([this, index] {
      if (index.isValid()) grdMain_->setCurrentIndex(index);
      OnSelect();
    });
  });
}

frmCompetitorIdList::~frmCompetitorIdList() = default;

void frmCompetitorIdList::DataSet2(OrvikClient2::clsLocalNameData* nameData) {
  filter_ = CompetitorIdFilter(nameData ? nameData->CompetitorIdList()
                                        : QList<CompetitorIdFilter::Person>());
  rowTexts_.clear();
  rowTexts_.reserve(filter_.Persons().size());
  for (const CompetitorIdFilter::Person& person : filter_.Persons())
    rowTexts_.append(person ? CompetitorIdRow(*person) : QStringList());
  RefreshList();
}

void frmCompetitorIdList::RefreshList() {
  shown_ = filter_.Shown(chkFilter_->isChecked(), txtFilter_->text());
  QList<QStringList> rows;
  rows.reserve(static_cast<qsizetype>(shown_.size()));
  for (int position : shown_) rows.append(rowTexts_.at(position));
  // Not drawn while it is refilled.
  grdMain_->setUpdatesEnabled(false);
  table_->SetRows(std::move(rows));
  cmdSelect_->setEnabled(!shown_.empty());
  grdMain_->setUpdatesEnabled(true);
}

void frmCompetitorIdList::OnFilterTextChanged() {
  if (!chkFilter_->isChecked()) return;
  timFilter_->stop();
  timFilter_->start();
}

// The heading row and a row beyond the list choose nothing.
void frmCompetitorIdList::OnSelect() {
  const int row = grdMain_->currentIndex().isValid() ? grdMain_->currentIndex().row() : -1;
  if (row <= 0 || row > ShownCount()) return;
  const CompetitorIdFilter::Person person = filter_.Persons().at(shown_.at(row - 1));
  emit Selected(person);
  close();
}

// Enter applies the filter at once and is not passed on.
bool frmCompetitorIdList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFilter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(kCompetitorIdListRoutine, [this] {
        timFilter_->stop();
        RefreshList();
      });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmCompetitorIdList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  cmdSelect_->move(width() - ToPixels(120) - cmdSelect_->width(), cmdSelect_->y());
  grdMain_->setGeometry(ToPixels(120), ToPixels(kCompetitorIdGridTop), width() - ToPixels(240),
                        std::max(0, height() - ToPixels(kCompetitorIdGridTop + 120)));
}

ORVIK_REGISTER_CONTROL(frmCompetitorIdList)

}  // namespace OrvikClientCtrl2
