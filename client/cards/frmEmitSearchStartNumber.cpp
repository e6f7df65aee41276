/*
 * Builds a small search window and passes the chosen runner's id out through a signal. A change of
 * the keyword runs Refill, which asks the data system for matches and hands their ids to the list
 * model. Ok turns the selected row back into an id by its position in that same model, so row and
 * id stay in step. The data system is fetched from the host at each search, and this class keeps
 * no pointer of its own to it.
 */
#include "client/cards/frmEmitSearchStartNumber.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "client/cards/StartNumberSearchList.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/ClientSystemHost.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

constexpr int kEmitSearchWidth = 6000;
constexpr int kEmitSearchHeight = 4560;

}  // namespace

// Passes the default resource keys on; a derived window can give the protected constructor its own
// Captions and reuse the layout and the behaviour.
frmEmitSearchStartNumber::frmEmitSearchStartNumber(QWidget* parent)
    : frmEmitSearchStartNumber(
          {"RES_SEARCH_START_NUMBER", "RES_SEARCH_KEYWORD", "RES_OK", "RES_CANCEL"}, parent) {}

frmEmitSearchStartNumber::frmEmitSearchStartNumber(const Captions& captions, QWidget* parent)
    : QWidget(parent),
      txtSearch_(new QLineEdit(this)),
      list_(new StartNumberSearchList(this)),
      lstSearchResult_(new QListView(this)),
      cmdOK_(new QPushButton(GetResourceText(captions.ok), this)),
      cmdCancel_(new QPushButton(GetResourceText(captions.cancel), this)) {
  setWindowTitle(GetResourceText(captions.title));
  setFixedSize(ToPixels(kEmitSearchWidth), ToPixels(kEmitSearchHeight));
  auto* lblKeyword = new QLabel(GetResourceText(captions.keyword), this);
  lblKeyword->setObjectName(QStringLiteral("lblKeyword"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  lstSearchResult_->setObjectName(QStringLiteral("lstSearchResult"));
  // Every line is as high as the first: the view measures no other.
  lstSearchResult_->setUniformItemSizes(true);
  lstSearchResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstSearchResult_->setModel(list_);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // The positions share one grid with a margin of 120 at the right: the list ends at 120 + 5760 =
  // 5880 of the width of 6000, and so does Cancel at 4845 + 1035. The list's lower edge, 570 +
  // 3270 = 3840, leaves 150 above the buttons.
  lblKeyword->setGeometry(ToPixels(120), ToPixels(165), ToPixels(1200), ToPixels(240));
  txtSearch_->setGeometry(ToPixels(1380), ToPixels(120), ToPixels(4500), ToPixels(330));
  lstSearchResult_->setGeometry(ToPixels(120), ToPixels(570), ToPixels(5760), ToPixels(3270));
  cmdOK_->setGeometry(ToPixels(3720), ToPixels(3990), ToPixels(1035), ToPixels(375));
  cmdCancel_->setGeometry(ToPixels(4845), ToPixels(3990), ToPixels(1035), ToPixels(375));
  // findChildren reaches just the widgets that exist by now, so this loop has to follow the
  // creation of the controls. FitTexts comes after it because the width of a text depends on its
  // font.
  for (QWidget* control : findChildren<QWidget*>())
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  Common::ContentWidth::FitTexts(this);
  // Names and clubs are typed in the language's own script.
  Common::basCommonFunction::SetImeMode(txtSearch_, Common::basCommonFunction::kImeModeOn);
  connect(txtSearch_, &QLineEdit::textChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitSearchStartNumber.txtSearch_Change"),
                            [this] { Refill(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitSearchStartNumber.cmdOK_Click"),
                            [this] { Ok(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmEmitSearchStartNumber::setClientSystemObject(ClientSystemHost* clientSystem) {
  // Cuts the old host's signals to this window first, so that a replaced host can no longer close
  // it and setting the same host twice does not connect it twice.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (clientSystem_) connect(clientSystem_, &ClientSystemHost::Connecting, this, &QWidget::close);
}

const QStringList& frmEmitSearchStartNumber::ListedIds() const {
  return list_->ObjectIds();
}

void frmEmitSearchStartNumber::Refill() {
  const clsDataSystem* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  QStringList found;
  // Without a host, a data system or main data, the list is emptied rather than left with the
  // matches of an earlier keyword.
  if (dataSystem && dataSystem->MainDataObject()) {
    found =
        dataSystem->SearchResult(Common::basCommonFunction::FromControlText(txtSearch_->text()));
    // A search can match objects of other kinds; Selected promises a runner's id, so other ids are
    // dropped before they get a row.
    found.removeIf([](const QString& objectId) { return !objectId.startsWith(u"RUNNER_"); });
  }
  list_->SetObjectIds(dataSystem, std::move(found));
}

int frmEmitSearchStartNumber::ChosenRow() const {
  const QModelIndexList selected = lstSearchResult_->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void frmEmitSearchStartNumber::Ok() {
  const int row = ChosenRow();
  // With no row chosen the window stays open. The upper bound matters because ChosenRow is virtual
  // and an override may work out its row differently.
  if (row < 0 || row >= ListedIds().size()) return;
  // The signal has to go out before close(), since closeEvent empties the list that the row refers
  // to.
  emit Selected(ListedIds().at(row));
  close();
}

// Closed, the window forgets its keyword and list, as one loaded anew.
void frmEmitSearchStartNumber::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Keeps clear() from emitting textChanged, which would run a search for the empty keyword while
  // the window closes.
  QSignalBlocker quiet(txtSearch_);
  txtSearch_->clear();
  list_->SetObjectIds(nullptr, {});
}

}  // namespace OrvikClient2
