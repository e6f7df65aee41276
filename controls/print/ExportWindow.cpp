/*
 * Hosts a ctlExport panel in a window and passes the target, the style type and the window's fixed
 * method to it. Both ways of setting data follow the same order: watch the client system, fill the
 * panel, then fit the window to the layout the panel reports. The getters ask the panel, so they
 * give its current values and not the arguments once passed in.
 */
#include "controls/print/ExportWindow.h"

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/print/ctlExport.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

// The extra height of the print window's panel for a single target.
constexpr int kTallExtra = 1530;

}  // namespace

ExportWindow::ExportWindow(const QString& method, const char* captionKey, QWidget* parent)
    : QWidget(parent, Qt::Window), method_(method), pnlExport_(new ctlExport(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  pnlExport_->setObjectName(QStringLiteral("pnlExport"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(Common::basCommonFunction::GetResourceText(captionKey));
  connect(pnlExport_, &ctlExport::Closed, this, [this] {
    Common::RunEventHandler(QStringLiteral("ExportWindow.pnlExport_Closed"),
                            [this] { Common::basCommonFunction::SafeUnload(this); });
  });
  // Gives the window a size before any data arrives; the data setters size it again.
  SizeToPanel(false);
}

QString ExportWindow::TargetObjectId() const {
  return pnlExport_->TargetObjectId();
}

QString ExportWindow::StyleType() const {
  return pnlExport_->StyleType();
}

QString ExportWindow::ExportMethod() const {
  return pnlExport_->ExportMethod();
}

void ExportWindow::KeepClientSystem(OrvikClient2::clsClientSystem* clientSystem) {
  // Drops the watch on the former client system, so only the current one can close the window. On
  // the first call the handle is empty and disconnect does nothing; after a null client system no
  // watch remains.
  disconnect(connecting_);
  mClientSystem_ = clientSystem;
  if (clientSystem)
    connecting_ = connect(clientSystem, &OrvikClient2::clsClientSystem::Connecting, this, [this] {
      Common::RunEventHandler(QStringLiteral("ExportWindow.mClientSystem_Connecting"),
                              [this] { Common::basCommonFunction::SafeUnload(this); });
    });
}

void ExportWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& TargetObjectId, const QString& StyleType,
                           int PanelSize) {
  KeepClientSystem(clientSystem);
  pnlExport_->DataSet(clientSystem, method_, TargetObjectId, StyleType, QString(), PanelSize);
  // Comes after the panel has its data, because the size depends on the layout chosen there. Only
  // the print method gets the extra height.
  SizeToPanel(method_ == QLatin1String("print"));
}

void ExportWindow::DataSetWithTargetType(OrvikClient2::clsClientSystem* clientSystem,
                                         const QString& TargetType,
                                         const QString& TargetObjectId, const QString& StyleType,
                                         int PanelSize) {
  // Uses the longer overload with an empty key, so both forms share one path.
  DataSetWithTargetType(clientSystem, TargetType, TargetObjectId, StyleType, QString(), PanelSize);
}

void ExportWindow::DataSetWithTargetType(OrvikClient2::clsClientSystem* clientSystem,
                                         const QString& TargetType,
                                         const QString& TargetObjectId, const QString& StyleType,
                                         const QString& /*OptionalKey*/, int PanelSize) {
  KeepClientSystem(clientSystem);
  pnlExport_->DataSetWithTargetType(clientSystem, method_, TargetType, TargetObjectId, StyleType,
                                    QString(), PanelSize);
  SizeToPanel(method_ == QLatin1String("print"));
}

// Sizes are in twips. A large layout with tall set gives a window of 8865 by 5430 + 1530 = 6960
// and a panel of 8655 by 4935 + 1530 = 6465, so both grow by the same amount.
void ExportWindow::SizeToPanel(bool tall) {
  const int extra = tall ? kTallExtra : 0;
  const bool large = pnlExport_->IsLargeLayout();
  using Common::frmTwips::ToPixels;
  resize(ToPixels(large ? 8865 : 4635), ToPixels((large ? 5430 : 5805) + extra));
  Placed(pnlExport_, 60, 60, large ? 8655 : 4410, (large ? 4935 : 5295) + extra);
}

}  // namespace OrvikClientCtrl2
