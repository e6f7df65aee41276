/*
 * Joins a relay class selector to a grid whose rows a subclass writes in WriteGrid. A click of the
 * selector goes through Fill, while the end of a refresh cycle can call WriteGrid with the class
 * the selector holds at that moment. The constructor wires the click; setClientSystemObject later
 * looks up the data objects, follows the cycle and binds the selector, in that order.
 */
#include "controls/relayviews/RelayPaneView.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/resultviews/ReportLineTexts.h"

namespace OrvikClientCtrl2 {

RelayPaneView::RelayPaneView(const QString& captionKey, QWidget* parent)
    : SelectorPaneView(captionKey, new ctlRelayClassCombo, parent),
      cboClass_(static_cast<ctlRelayClassCombo*>(Selector())) {
  const QString routine = QString::fromLatin1(metaObject()->className());
  connect(cboClass_, &ctlRelayClassCombo::Click, this,
          [this, routine](OrvikClient2::clsRelayClassData* relayClass) {
            Common::RunEventHandler(routine + QStringLiteral(".cboClass_Click"),
                                    [this, relayClass] { Fill(relayClass); });
          });
}

RelayPaneView::~RelayPaneView() = default;

void RelayPaneView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  dataSystem_ = dataSystem;
  // The cast gives null when the object in the relay role is of another type, so RelayData() can
  // be null even with a data system bound.
  relayData_ = dataSystem != nullptr
                   ? dynamic_cast<OrvikClient2::clsRelayData*>(
                         dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                   : nullptr;
  if (dataSystem != nullptr)
    FollowRefreshCycle(dataSystem, [this] { WriteGrid(cboClass_->RelayClassData()); });
  PrepareSelector();
  // The first click can follow from this call, so relayData_, the refresh cycle and
  // PrepareSelector have to be done with before it.
  cboClass_->setClientSystemObject(clientSystem);
  LayoutToolStrip();
}

OrvikClient2::clsRelayData* RelayPaneView::RelayData() const {
  return relayData_;
}

OrvikClient2::clsDataSystem* RelayPaneView::DataSystem() const {
  return dataSystem_;
}

QString RelayPaneView::LegHeader(int leg) {
  if (Common::basCommonFunction::IsJapanese()) return QString::number(leg) + QString(QChar(0x8D70));
  return Common::basCommonFunction::FormatRankText(QString::number(leg));
}

QString RelayPaneView::LegText(int leg) {
  return ReportLineTexts::LegText(leg);
}

void RelayPaneView::Fill(OrvikClient2::clsRelayClassData* relayClass) {
  SelectorPaneView::Fill([this, relayClass] { WriteGrid(relayClass); });
}

}  // namespace OrvikClientCtrl2
