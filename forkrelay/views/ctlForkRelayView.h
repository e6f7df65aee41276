#pragma once

#include <QPointer>
#include <QString>

#include "controls/shell/ctlView.h"

namespace OrvikForkRelay2 {

class clsForkRelaySystem;

// A pane of the forked-relay workspace: it hosts one of the program's three
// views, chosen once by its type (0 entry, 1 result, 2 report view), and
// passes the workspace's calls on to it; the view's title, close and object
// reports come out as the pane's signals. Another view in the same place is
// a fresh pane.
class ctlForkRelayView : public OrvikClientCtrl2::ctlView {
  Q_OBJECT

 public:
  static constexpr qint32 kEntryView = 0;
  static constexpr qint32 kResultView = 1;
  static constexpr qint32 kReportView = 2;

  explicit ctlForkRelayView(QWidget* parent = nullptr);

  // The view's type name, empty for a number that is no view type.
  static QString TypeName(qint32 viewType);
  // The view type of a stored name: the entry view for any unknown name.
  static qint32 ViewTypeOfName(const QString& typeName);

  // Makes the view unless one is hosted already.
  void SetView(qint32 viewType);
  void setForkRelaySystemObject(clsForkRelaySystem* system);

 protected:
  // A right press on the pane's own surface asks for the pane menu.
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace OrvikForkRelay2
