#pragma once

#include <QStringList>

#include "controls/shell/ctlPaneView.h"

namespace OrvikClientCtrl2 {

// A pane view's listener that notes every call it gets, in order, and the
// neighbour of the last close click.
class RecordingPaneViewListener : public PaneViewListener {
 public:
  void TitleClicked() override { calls << QStringLiteral("title"); }
  void CloseClicked(qint32& positionFlag, QObject*& nearControl) override {
    calls << QStringLiteral("close %1").arg(positionFlag);
    near = nearControl;
  }
  void ObjectClicked(const QString& objectId) override {
    calls << QStringLiteral("object ") + objectId;
  }

  QStringList calls;
  QObject* near = nullptr;
};

}  // namespace OrvikClientCtrl2
