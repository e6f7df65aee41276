#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsConfigData;
}  // namespace OrvikClient2

namespace OrvikForkRelay2 {

class clsForkRelayData;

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
  void PrepareTerminate();

 private:
  QPointer<QWidget> mainForm_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<clsForkRelayData> ownData_;
  clsForkRelayData* data_ = nullptr;
};

}  // namespace OrvikForkRelay2
