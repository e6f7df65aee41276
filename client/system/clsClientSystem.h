#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "client/network/ClientSystemHost.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/clsConfigData.h"
#include "client/system/ClientComponent.h"
#include "platform/KeyedCollection.h"

class QWidget;

namespace OrvikClient2 {

class QtNetworkSystemWindows;
class clsDataSystem;
class clsLocalSystem;
class clsNetworkSystem;
class clsOperationData;
class clsOptionsData;
class clsRunnerData;
class clsScoreClassData;
class clsScoreRunnerData;
class clsServiceSystem;
class clsClassData;
class clsStyleItem;
class clsSystemEventListener;

// The root object of every client process. Init builds the local system, the
// network system and the components of the event in a fixed order and wires
// them together; from then on the program reaches everything through this
// object. It relays the connection events of the network system and shows
// the disconnect notice when a client loses its link unexpectedly. Programs
// connect only in their handler of Initialized.
class clsClientSystem : public ClientSystemHost {
  Q_OBJECT

 public:
  // The settings key of the client settings.
  static inline const QString kSettingsKey = QStringLiteral("Orvik\\2.0\\Client");
  // Builds the components of ClientComponentFactories() during Init.
  explicit clsClientSystem(QObject* parent = nullptr);
  // Builds the given components instead, in their order.
  clsClientSystem(std::vector<ClientComponentFactory> componentFactories, QObject* parent);
  ~clsClientSystem() override;

  // Prepares the end of the program: the components, then a normal
  // disconnect, then Terminating.
  void PrepareTerminate();
  // This computer's own services; nothing until Init.
  clsLocalSystem* LocalSystemObject() const override { return localSystem_.get(); }
  clsNetworkSystem* NetworkSystemObject() const override { return networkSystem_; }
  // The event's optional data blocks; nothing until Init.
  clsOptionsData* OptionsDataObject() const override { return optionsData_; }
  // Nothing until Init.
  clsDataSystem* DataSystemObject() const override;
  // The operation log; nothing until Init.
  clsOperationData* OperationDataObject() const override;
  // The service host with the card manager and the services; nothing until Init.
  clsServiceSystem* ServiceSystemObject() const override;
  // The style engine's XML data; nothing until Init.
  clsXmlData* XmlDataObject() const override;
  clsConfigData* ConfigDataObject() override { return &configData_; }
  // Relays this system's events to the receivers of other programs; made with
  // this object.
  clsSystemEventListener* SystemEventListenerObject() const { return systemEventListener_.get(); }
  QWidget* MainFormObject() const override;
  // Those of the service system and the style engine; nothing until Init.
  clsCardManager* CardManagerObject() const override;
  clsConfigData* ServiceConfigDataObject() const override;
  clsSIReadingService* SIReadingServiceObject() const override;
  clsEmitReadingService* EmitReadingServiceObject() const override;
  clsEmitLiveService* EmitLiveServiceObject() const override;
  AutoPrintStyles* AutoPrintStylesObject() const override;
  // The score rules of a class while the event uses score data; nullptr for
  // no class, an event without score data or a class without score rules.
  clsScoreClassData* GetScoreClassData(const clsClassData* classData) const;
  // The runner's score data, never created here; nullptr when either is
  // missing or the runner has none. The score class only guards.
  clsScoreRunnerData* GetScoreRunnerData(const clsScoreClassData* scoreClassData,
                                         const clsRunnerData* runnerData) const;
  // The first component of type T built by Init; nullptr when there is none.
  template <class T>
  T* Component() const {
    for (const auto& component : components_)
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
  }

  // Called once. `mainFormObject` that is not a window leaves the main window unset.
  void Init(QObject* mainFormObject, const QString& thisNodeDescription,
            bool allowWinsockConnection = true, bool allowDataFolderConnection = false,
            bool allowListen = false, bool loadListenerByDefault = false,
            bool startBackupByDefault = false, bool loadLocalNameData = false,
            bool loadLocalEmitData = false, bool showStartLogo = true);
  // A value that is not a window is ignored.
  void ChangeMainForm(QObject* newFormObject);
  OrvikNetworkStatus NetworkStatus() const override;
  int UnconfirmedChangeCount() const override;
  // Only while disconnected: a data folder makes this node the root, a host
  // ("host" or "host:port") a client, an empty text opens the connect dialog.
  void Connect(const QString& expression = QString(), bool readOnlyMode = false) override;
  // Only while not disconnected; no notice follows.
  void Disconnect();
  // The property Initialized; the name alone is the event.
  bool IsInitialized() const { return initialized_; }
  bool DebugMode() const override { return debugMode_; }
  void setDebugMode(bool value);
  // Record in the node log that a function of this node started, stopped or
  // changed its condition.
  void AddFunctionStartLog(const QString& functionName, qint32 workingIndex = 0) override;
  void AddFunctionStopLog(const QString& functionName, qint32 workingIndex = 0) override;
  void AddFunctionConditionChangeLog(const QString& functionName, const QString& condition,
                                     qint32 workingIndex = 0) override;
  // Opens the first-run set-up over the main window when it is needed
  // (FirstRunSetup::IsNeeded).
  void CheckVersionUp();
  bool NeedsVersionUp() const;
  // Empties the default style folder and unpacks the installation's style
  // package ("Style.cab") into it.
  static void UnpackDefaultStyle(qintptr aWindowHandler = 0);
  // Brings an open version window forward, or shows a new one over the main window.
  void ShowVersionDialog();
  // Opens the manual ("Manual/index.htm" of the installation) with its program.
  void ShowManual();
  // The manual's start page, and whether the installation holds it.
  static QString ManualStartPage();
  static bool HasManual();
  // The chosen path; empty when cancelled. `FilterValue`: description and
  // pattern pairs joined by "|".
  QString ShowOpenDialog(const QString& TitleValue, const QString& FilterValue,
                         const QString& DefaultFileName = QString(),
                         const QString& DefaultFolder = QString());
  // With `NoCaution` an existing file is chosen without a question.
  QString ShowSaveDialog(const QString& TitleValue, const QString& FilterValue,
                         const QString& DefaultFileName = QString(),
                         const QString& DefaultFolder = QString(), bool NoCaution = false);
  // The styles offered for an export or print, keyed by their object ids:
  // those of the local system's style table with the method and target type,
  // and the style type unless it is empty. Unless `aIgnoreDependence`, a
  // style that depends on relay, score or team data is left out while the
  // event has no class of that kind, and comes before the others while it
  // has. Then lower priorities first, then by name; of two equal, the style
  // read later comes first. The items are the style table's own.
  Platform::KeyedCollection<std::shared_ptr<clsStyleItem>> StyleTable(
      const QString& aMethodType, const QString& aTargetType, const QString& aStyleType = QString(),
      bool aIgnoreDependence = false) const;
  // Whether a style fits a competitor: one that depends on relay, score or
  // team data only a competitor of a relay team, a score class or a team.
  bool StyleFitsCompetitor(const clsStyleItem& style, const clsRunnerData& runner) const;
  // The style chosen last on this computer for a print or export of the
  // method and target type (and the style type and key when given): the
  // personal item "STYLE_<method>_<target>[_<style type>][_<key>]",
  // upper-cased, with a style type's "-" as "_". When none is stored and a
  // style type is given, the first style the style table offers for it.
  QString ExportStyleDefaultObjectId(const QString& ExportMethod, const QString& TargetType,
                                     const QString& StyleType = QString(),
                                     const QString& OptionalKey = QString()) const;
  // Stores the style as this computer's own item; an unchanged value sends nothing.
  void setExportStyleDefaultObjectId(const QString& ExportMethod, const QString& TargetType,
                                     const QString& StyleType, const QString& OptionalKey,
                                     const QString& StyleObjectId);
  // Asks the listeners of ShowObjectWindow for another window to show the
  // object in; nullptr when none offers one.
  QObject* CheckInterceptObjectWindow(const QVariant& objectValue);

 signals:
  void ShowObjectWindow(const QVariant& objectValue, QObject*& useAnotherForm);

 private:
  void OnConnected();
  void KeepEventIdentityInShape();
  void OnDisconnected();
  bool IsLinkLossExpected() const;

  std::vector<ClientComponentFactory> componentFactories_;
  clsConfigData configData_;
  // Always a window; kept as an object so that this header needs no widget header.
  QPointer<QObject> mainForm_;
  std::unique_ptr<clsLocalSystem> localSystem_;
  clsNetworkSystem* networkSystem_ = nullptr;
  // Owned by the network system.
  clsOptionsData* optionsData_ = nullptr;
  // The network system's windows, installed while this system lives when the
  // program has a widget main window and no other windows are installed.
  std::unique_ptr<QtNetworkSystemWindows> networkWindows_;
  std::vector<std::unique_ptr<ClientComponent>> components_;
  std::unique_ptr<clsSystemEventListener> systemEventListener_;
  bool debugMode_ = false;
  bool initialized_ = false;
  bool normalDisconnect_ = false;
  bool connectedAsRoot_ = false;
};

}  // namespace OrvikClient2
