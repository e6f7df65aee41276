#pragma once

#include <QObject>

#include "platform/Timer.h"

class QWidget;

namespace OrvikClient2 {

// The part of the local system that decides when the program's start-up has
// ended: every component exists and, with the start logo, the loading window
// has been up for its minimum second. Initialized is raised once, at the later
// of the two; without the logo that is when the other components are done.
class LocalStartUp : public QObject {
  Q_OBJECT

 public:
  explicit LocalStartUp(QObject* parent = nullptr);

  // With the logo, shows the loading window over `mainForm` and raises
  // QueryInitialize at the end.
  void Init(QWidget* mainForm, bool showStartLogo);
  void OtherComponentsInitialized();

 signals:
  void QueryInitialize();
  void Initialized();

 private:
  void LocalLoadFinished();
  void RaiseWhenReady();

  Platform::Timer logoTimer_;
  bool logoDone_ = false;
  bool othersDone_ = false;
  bool raised_ = false;
};

}  // namespace OrvikClient2
