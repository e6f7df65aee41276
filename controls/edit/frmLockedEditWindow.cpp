/*
 * Builds a modelless-or-modal dialog around a lock frame and an edit area. DataSet hands the
 * object to frame_, which looks it up through the derived window's FindObject, and the frame's
 * Hidden signal unloads the window.
 */
#include "controls/edit/frmLockedEditWindow.h"

#include <QFrame>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"

namespace OrvikClientCtrl2 {

// The lookup is wrapped in a lambda so that the virtual FindObject is resolved when the frame
// calls it, by then in the finished derived window. frame_ has to stay declared before area_,
// which receives it by reference.
frmLockedEditWindow::frmLockedEditWindow(QWidget* parent, const char* captionKey, int widthTwips,
                                         int heightTwips)
    : QDialog(parent),
      frame_([this](OrvikClient2::clsClientSystem& clientSystem,
                    const QString& objectId) { return FindObject(clientSystem, objectId); }),
      area_(this, frame_, *this) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Common::basCommonFunction::GetResourceText(captionKey));
  setFixedSize(Common::frmTwips::ToPixels(widthTwips), Common::frmTwips::ToPixels(heightTwips));
  connect(&frame_, &clsLockedEdit::Hidden, this,
          [this] { Common::basCommonFunction::SafeUnload(this); });
}

void frmLockedEditWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                  const QString& objectId) {
  frame_.DataSet(clientSystem, objectId);
}

QWidget* frmLockedEditWindow::EditArea() const {
  return area_.EditArea();
}

}  // namespace OrvikClientCtrl2
