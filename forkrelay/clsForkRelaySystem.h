#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
class clsConfigData;
}  // namespace OrvikClient2

namespace OrvikForkRelay2 {

class clsForkRelayAutoPrint;
class clsForkRelayData;
class clsForkRelayManager;
class clsForkRelayXmlData;

// The forked-relay viewer's root object: every view and window of the
// program reaches the client system, the forked-relay data set and the main
// window through it. It registers the program's two channels before the
// data set binds to them.
class clsForkRelaySystem : public QObject {
  Q_OBJECT

 public:
  explicit clsForkRelaySystem(QObject* parent = nullptr);
  ~clsForkRelaySystem() override;

  // The main form stays empty when it is no window.
  void Init(OrvikClient2::clsClientSystem* clientSystem, QObject* mainForm);
  clsForkRelayData* ForkRelayDataObject() const { return data_; }
  // A data set bound elsewhere, for a host without client system; not owned.
  void SetForkRelayDataObject(clsForkRelayData* data) { data_ = data; }
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_; }
  QWidget* MainFormObject() const { return mainForm_; }
  OrvikClient2::clsConfigData* ConfigDataObject() const;
  clsForkRelayAutoPrint* ForkRelayAutoPrintServiceObject() const { return autoPrint_.get(); }
  clsForkRelayManager* ForkRelayManagerObject() const { return manager_.get(); }
  // The client system first, then the automatic printing service.
  void PrepareTerminate();

 private:
  QPointer<QWidget> mainForm_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<clsForkRelayData> ownData_;
  clsForkRelayData* data_ = nullptr;
  std::unique_ptr<clsForkRelayXmlData> xmlData_;
  std::unique_ptr<clsForkRelayAutoPrint> autoPrint_;
  std::unique_ptr<clsForkRelayManager> manager_;
};

}  // namespace OrvikForkRelay2
