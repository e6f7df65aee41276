#pragma once

#include <QObject>

#include "client/system/frmLoadLocal.h"

class QWidget;

namespace OrvikClient2 {

// The part of the local system that decides when the program's start-up has
// ended: every component exists and, with the start logo, the loading window
// has ended the logo (it waits for QueryInitialize and its own minimum
// second). Initialized is raised once, at the later of the two; without the
// logo that is when the other components are done.
class LocalStartUp : public QObject, public LocalLoadTarget {
  Q_OBJECT

 public:
  using QObject::QObject;

  // With the logo, shows the loading window over `mainForm` and raises
  // QueryInitialize at the end.
  void Init(QWidget* mainForm, bool showStartLogo);
  void OtherComponentsInitialized();
  // Called by the loading window: closes it and ends the logo.
  void LocalLoadFinished() override;

 signals:
  void QueryInitialize();
  void Initialized();

 private:
  void RaiseWhenReady();

  bool logoDone_ = false;
  bool othersDone_ = false;
  bool raised_ = false;
};

}  // namespace OrvikClient2
