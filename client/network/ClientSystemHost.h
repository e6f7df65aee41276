#pragma once

#include <QObject>
#include <QString>

#include "client/network/OrvikNetworkStatus.h"

class QWidget;

namespace OrvikClient2 {

class AutoPrintStyles;
class clsCardManager;
class clsConfigData;
class clsDataSystem;
class clsEmitLiveService;
class clsEmitReadingService;
class clsLocalSystem;
class clsNetworkSystem;
class clsOperationData;
class clsOptionsData;
class clsSIReadingService;
class clsServiceSystem;
class clsXmlData;

// The client system as the parts it binds reach it: its systems and data
// objects, its state, its function logs and its notices. The client system
// is the one implementation; it stands above every part, so a part is given
// it as this and includes the header of what it reaches only when that
// object lies below the part.
class ClientSystemHost : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual clsLocalSystem* LocalSystemObject() const = 0;
  virtual clsNetworkSystem* NetworkSystemObject() const = 0;
  virtual clsOptionsData* OptionsDataObject() const = 0;
  virtual clsDataSystem* DataSystemObject() const = 0;
  virtual clsOperationData* OperationDataObject() const = 0;
  virtual clsServiceSystem* ServiceSystemObject() const = 0;
  virtual clsXmlData* XmlDataObject() const = 0;
  // The client's settings store ("Orvik\2.0\Client").
  virtual clsConfigData* ConfigDataObject() = 0;
  virtual QWidget* MainFormObject() const = 0;

  // What the reading services reach of the service system: the card manager
  // they hand cards to, the services' settings that keep their ports, and
  // each other. nullptr before the service system is built.
  virtual clsCardManager* CardManagerObject() const = 0;
  virtual clsConfigData* ServiceConfigDataObject() const = 0;
  virtual clsSIReadingService* SIReadingServiceObject() const = 0;
  virtual clsEmitReadingService* EmitReadingServiceObject() const = 0;
  virtual clsEmitLiveService* EmitLiveServiceObject() const = 0;
  // What automatic printing reaches of the style engine; nullptr before the
  // XML data is built.
  virtual AutoPrintStyles* AutoPrintStylesObject() const = 0;

  virtual OrvikNetworkStatus NetworkStatus() const = 0;
  // The change records this node sent that the root has not confirmed yet.
  virtual int UnconfirmedChangeCount() const = 0;
  // Connects as the client system's start-up did when it is disconnected.
  virtual void Connect(const QString& expression = QString(), bool readOnlyMode = false) = 0;
  virtual bool DebugMode() const = 0;

  virtual void AddFunctionStartLog(const QString& functionName, qint32 workingIndex = 0) = 0;
  virtual void AddFunctionStopLog(const QString& functionName, qint32 workingIndex = 0) = 0;
  virtual void AddFunctionConditionChangeLog(const QString& functionName, const QString& condition,
                                             qint32 workingIndex = 0) = 0;

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  void Initialized();
  void Terminating();
  void DebugModeChanged(bool newValue);
};

}  // namespace OrvikClient2
