#include "controls/relayviews/RelayPaneView.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/resultviews/ReportLineTexts.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

RelayPaneView::RelayPaneView(const QString& captionKey, QWidget* parent)
    : ctlPaneView(captionKey, 900, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      cboClass_(new ctlRelayClassCombo(this)),
      table_(new MergeGridTable(this)),
      grid_(new MergeGrid(table_, this)) {
  Common::basCommonFunction::ApplyControlFont(toolStrip_.ClassLabel(), 1, false, false);
  toolStrip_.ClassLabel()->adjustSize();
  toolStrip_.ClassLabel()->raise();
  cboClass_->raise();
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(900);
  const QString routine = QString::fromLatin1(metaObject()->className());
  connect(cboClass_, &ctlRelayClassCombo::Click, this,
          [this, routine](OrvikClient2::clsRelayClassData* relayClass) {
            Common::RunEventHandler(routine + QStringLiteral(".cboClass_Click"),
                                    [this, relayClass] { Fill(relayClass); });
          });
  LayoutToolStrip();
}

RelayPaneView::~RelayPaneView() = default;

void RelayPaneView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  dataSystem_ = dataSystem;
  relayData_ = dataSystem != nullptr
                   ? dynamic_cast<OrvikClient2::clsRelayData*>(
                         dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                   : nullptr;
  if (dataSystem != nullptr)
    FollowRefreshCycle(dataSystem, [this] { WriteGrid(cboClass_->RelayClassData()); });
  PrepareSelector();
  cboClass_->setClientSystemObject(clientSystem);
  LayoutToolStrip();
}

OrvikClient2::clsRelayData* RelayPaneView::RelayData() const {
  return relayData_;
}

OrvikClient2::clsDataSystem* RelayPaneView::DataSystem() const {
  return dataSystem_;
}

void RelayPaneView::HideTitle() {
  HideTitleBand();
  LayoutToolStrip();
}

QString RelayPaneView::LegHeader(int leg) {
  if (Common::basCommonFunction::IsJapanese()) return QString::number(leg) + QString(QChar(0x8D70));
  return Common::basCommonFunction::FormatRankText(QString::number(leg));
}

QString RelayPaneView::LegText(int leg) {
  return ReportLineTexts::LegText(leg);
}

void RelayPaneView::Fill(OrvikClient2::clsRelayClassData* relayClass) {
  RefillHidden([this, relayClass] { WriteGrid(relayClass); });
}

void RelayPaneView::LayoutToolStrip() {
  const int top = BandHeight();
  QLabel* label = toolStrip_.ClassLabel();
  label->move(ToPixels(60), top + ToPixels(60));
  cboClass_->move(label->width() + ToPixels(180), top);
  const int selectorHeight = cboClass_->height();
  toolStrip_.Place(top, top + selectorHeight + ToPixels(15), width());
  LayoutMoreTools(top);
  if (height() >= ToPixels(900)) {
    const int gridTop = top + selectorHeight + ToPixels(15);
    grid_->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
  }
}

void RelayPaneView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolStrip();
}

}  // namespace OrvikClientCtrl2
