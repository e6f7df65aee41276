#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/styles/clsStyleData.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsPrintBook;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlStyleSelect;

// The panel through which an operator prints, previews or exports one
// target by a style: a competitor, a class, course, category or relay class,
// the whole event or a list of competitors. It offers the styles of the
// client system that fit the method and target, preselects the one this
// computer used last for the same purpose, and hosts the selection panel for
// the chosen style. A successful run is written to the operation log (and a
// printed result list to the change journal), the style is remembered as
// this computer's default and its option values are stored for the whole
// event; then Done and Closed follow. A failed or cancelled run changes
// nothing and the panel stays as it is. Without a style to offer, the panel
// says so in the selection panel's place, and how such a style is added.
class ctlExport : public QWidget {
  Q_OBJECT

 public:
  explicit ctlExport(QWidget* parent = nullptr);
  ~ctlExport() override;

  // Close hidden; Export takes its place and Preview Export's.
  void HideCloseButton();
  const QString& TargetObjectId() const { return targetObjectId_; }
  // Present only after DataSetWithCompetitors.
  const std::optional<QStringList>& TargetObjectIdList() const { return targetObjectIdList_; }
  const QString& StyleType() const { return styleType_; }
  const QString& ExportMethod() const { return exportMethod_; }
  const QString& TargetType() const { return targetType_; }
  // A runner's identity as target makes the target type "competitor",
  // anything else "all". The styles are listed whatever data they depend on
  // (`IgnoreDependence` is not used).
  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject, const QString& ExportMethodValue,
               const QString& TargetObjectIdValue = QString(),
               const QString& StyleTypeValue = QString(), const QString& OptionalKey = QString(),
               int32_t PanelSize = 0, bool IgnoreDependence = false);
  void DataSetWithCompetitors(OrvikClient2::clsClientSystem* ClientSystemObject,
                              const QString& ExportMethodValue,
                              const QStringList& TargetObjectIdListObject,
                              const QString& StyleTypeValue = QString(), int32_t PanelSize = 0,
                              bool IgnoreDependence = false);
  // Styles depending on data the event lacks are left out.
  void DataSetWithTargetType(OrvikClient2::clsClientSystem* ClientSystemObject,
                             const QString& ExportMethodValue, const QString& TargetType,
                             const QString& TargetObjectIdValue = QString(),
                             const QString& StyleTypeValue = QString(),
                             const QString& OptionalKey = QString(), int32_t PanelSize = 0);
  // Runs the chosen style; with `aNoDialog` its file dialog is skipped and
  // the folder and name chosen last are used.
  void Export(bool aNoDialog = false);
  // Previews the chosen style; a print style succeeds only when printed
  // from the preview window.
  void Preview();
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int borderStyle) { borderStyle_ = borderStyle; }
  // Empty while no style is chosen.
  QString CurrentStyleObjectId() const;

  // The controls, for the hosts' tests and screenshots.
  QListWidget* StyleList() const { return lstStyle_; }
  QComboBox* StyleCombo() const { return cboStyle_; }
  ctlStyleSelect* SelectPanel() const { return pnlSelect_; }
  QPushButton* PreviewButton() const { return cmdPreview_; }
  QPushButton* ExportButton() const { return cmdExport_; }
  QPushButton* CloseButton() const { return cmdClose_; }
  bool IsLargeLayout() const;

 signals:
  void Done();
  void Closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Binding {
    QString method;
    QString targetObjectId;
    std::optional<QStringList> targetObjectIdList;
    QString styleType;
    QString optionalKey;
    int32_t panelSize = 0;
  };
  void Bind(OrvikClient2::clsClientSystem* clientSystem, Binding binding,
            const QString& targetType, bool ignoreDependence);
  void LayOut();
  // Takes the layout's height, or more where the selection panel grew.
  void HoldShownControls();
  void PlaceButtons(const QList<QPushButton*>& buttons, const QList<int>& designedLefts, int top);
  void FillChooser(const QString& defaultStyle);
  void RowBecameCurrent(int row);
  void ShowNoStyleNotice();
  std::shared_ptr<OrvikClient2::clsStyleItem> ChosenStyle() const;
  int CurrentRow() const;
  // The run of Export or Preview; true when the style engine completed it.
  bool RunStyle(OrvikClient2::clsStyleItem& style, bool preview, bool aNoDialog);
  void Succeeded(OrvikClient2::clsStyleItem& style);
  void LoadStyleOptions(OrvikClient2::clsStyleItem& style) const;
  void SaveStyleOptions(const OrvikClient2::clsStyleItem& style) const;
  void AnswerPreview(const std::shared_ptr<OrvikClient2::clsPrintBook>& book,
                     const QString& deviceName, int32_t paperSize, int32_t copyCount,
                     bool& executePrint);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString exportMethod_;
  QString targetObjectId_;
  std::optional<QStringList> targetObjectIdList_;
  QString styleType_;
  QString targetType_;
  QString optionalKey_;
  int32_t panelSize_ = 0;
  int borderStyle_ = 1;
  OrvikClient2::StyleTable styles_;
  // The print manager's ShowPreview, bound for the method "print".
  QMetaObject::Connection mPrintManager_;
  // Set while this panel's own run is in the style engine: only then does
  // it answer the print manager's ShowPreview.
  bool running_ = false;
  bool closeHidden_ = false;
  bool layingOut_ = false;
  // The height in pixels the layout gives the panel, before it grows.
  int layoutHeight_ = 0;

  QListWidget* lstStyle_;
  QComboBox* cboStyle_;
  ctlStyleSelect* pnlSelect_;
  QLabel* lblNoStyle_;
  QPushButton* cmdPreview_;
  QPushButton* cmdExport_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
