#pragma once

#include <QPointer>

#include "controls/shell/ctlSmartView.h"

namespace OrvikForkRelay2 {

class clsForkRelaySystem;

// The forked-relay workspace: the control library's smart view with the
// program's three views in its panes, its own small pane menu, its built-in
// layout (results top left, entries top right, the report across the
// bottom) and the layout kept per user under "FORK_RELAY_SMART_VIEW".
class ctlForkRelaySmartView : public OrvikClientCtrl2::ctlSmartView {
  Q_OBJECT

 public:
  static const QString& DefaultText();

  explicit ctlForkRelaySmartView(QWidget* parent = nullptr);

  // The root object, handed to every pane; its client system keeps the layout.
  void setForkRelaySystem(clsForkRelaySystem* system);

 protected:
  OrvikClientCtrl2::ctlView* NewPane(qint32 viewType) override;

 private:
  QPointer<clsForkRelaySystem> system_;
};

}  // namespace OrvikForkRelay2
