/*
 * Fills a side item's body with an LED, a status text and the event's name. StatusLed is given
 * both status widgets and the client system, while this class itself follows the event data's
 * Refreshed signal and copies the name into its label. setClientSystemObject may be called again:
 * the old connections are cut before new ones are made.
 */
#include "controls/shell/ctlSideNetwork.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

QLabel* NetworkItemLabel(QWidget* body, const char* name) {
  auto* label = new QLabel(body);
  label->setObjectName(QLatin1String(name));
  // Computer and event names come from other computers: never markup.
  label->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

}  // namespace

// Members are initialised in the order the class declares them, and led_ must come after shpLed_
// and lblStatus_, whose pointers its constructor takes.
ctlSideNetwork::ctlSideNetwork(QWidget* parent)
    : ctlSideItem(kOpenHeightTwips, parent),
      shpLed_(new QWidget(Body())),
      lblStatus_(NetworkItemLabel(Body(), "lblStatus")),
      led_(new StatusLed(shpLed_, lblStatus_)),
      lblEventName_(NetworkItemLabel(Body(), "lblEventName")) {
  setTitle(GetResourceText("RES_SIDE_PANEL_NETWORK"));
  led_->setNamesComputer(true);
  shpLed_->setObjectName(QStringLiteral("shpLed"));
  Placed(shpLed_, 60, 360 - kBodyTopTwips, 135, 180);
  PlaceFitted(lblStatus_, 300, 360 - kBodyTopTwips, 2235, 195);
  Placed(lblEventName_, 60, 600 - kBodyTopTwips, 2445, 195);
}

ctlSideNetwork::~ctlSideNetwork() {
  // Qt would cut these connections in the QObject destructor, when this class's members are
  // already gone; cutting them here keeps a late signal from reaching them.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSideNetwork::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (auto* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr)
    connections_ << connect(dataSystem->EventDataObject(), &OrvikClient2::clsEventData::Refreshed,
                            this, &ctlSideNetwork::RefreshEventName);
  led_->Bind(clientSystem);
}

QString ctlSideNetwork::StatusText() const {
  return lblStatus_->text();
}

QString ctlSideNetwork::EventNameText() const {
  return lblEventName_->text();
}

void ctlSideNetwork::RefreshEventName() {
  // clientSystem_ is a QPointer and reads as null once the client system is destroyed; the last
  // name shown then stays.
  const auto* dataSystem = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  if (dataSystem == nullptr) return;
  lblEventName_->setText(dataSystem->EventDataObject()->EventName());
  lblEventName_->adjustSize();
}

ORVIK_REGISTER_CONTROL(ctlSideNetwork)

}  // namespace OrvikClientCtrl2
