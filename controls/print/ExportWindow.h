#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlExport;

// What the file and the print export window share: one export panel bound
// to the window's method, the window sized to the panel's layout, closed
// when the panel reports Closed or the client system starts a new
// connection. The window keeps no state of its own beyond its client system.
class ExportWindow : public QWidget {
  Q_OBJECT

 public:
  ctlExport* Panel() const { return pnlExport_; }

  Q_INVOKABLE QString TargetObjectId() const;
  Q_INVOKABLE QString StyleType() const;
  Q_INVOKABLE QString ExportMethod() const;
  // A target identity (a runner, class, course or none for the whole event).
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& TargetObjectId, const QString& StyleType,
                           int PanelSize);
  // An explicit target type. The optional key is accepted and not passed
  // on: the panel remembers its style without one.
  Q_INVOKABLE void DataSetWithTargetType(OrvikClient2::clsClientSystem* clientSystem,
                                         const QString& TargetType, const QString& TargetObjectId,
                                         const QString& StyleType, int PanelSize);
  void DataSetWithTargetType(OrvikClient2::clsClientSystem* clientSystem,
                             const QString& TargetType, const QString& TargetObjectId,
                             const QString& StyleType, const QString& OptionalKey, int PanelSize);

 protected:
  ExportWindow(const QString& method, const char* captionKey, QWidget* parent);
  void KeepClientSystem(OrvikClient2::clsClientSystem* clientSystem);
  // Window and panel by the layout the panel chose; `tall` for the print
  // window's single targets.
  void SizeToPanel(bool tall);

 private:
  const QString method_;
  QPointer<OrvikClient2::clsClientSystem> mClientSystem_;
  QMetaObject::Connection connecting_;
  ctlExport* pnlExport_;
};

}  // namespace OrvikClientCtrl2
