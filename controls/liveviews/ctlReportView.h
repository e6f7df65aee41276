#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "controls/resultviews/ReportViewSettings.h"
#include "controls/shell/ctlPaneView.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataEventItem;
class clsDataSystem;
class clsInterPointData;
class clsMainData;
class clsRelayData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class frmReportFilter;

// A running report: one line for every finish, intermediate passing and
// result change of runners and relay members, newest on top, in the colour
// of the first condition that selects it (black while everything is shown).
// Result changes show only as they happen: a rebuild from the history (a new
// filter, a reload) brings back finishes and passings alone. Each view with
// an index keeps its filter as this computer's personal item
// "REPORT_VIEW_<index>", written when the filter window is confirmed.
class ctlReportView : public ctlPaneView {
  Q_OBJECT

 public:
  static inline const QString kSettingsItemPrefix = QStringLiteral("REPORT_VIEW_");

  explicit ctlReportView(QWidget* parent = nullptr);
  ~ctlReportView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Reads the settings saved under the index, when there are any.
  Q_INVOKABLE void setViewIndex(int viewIndex);
  void HideTitle();

  const ReportViewSettings& Settings() const { return settings_; }
  QListWidget* List() const { return lstMain_; }
  QPushButton* SettingButton() const { return cmdSetting_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  // The filter window opened last.
  frmReportFilter* FilterSetting() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A line's text in the form of a rebuild from the history or of a live batch.
  enum class LineForm { History, Live };

  void Rebuild();
  // The settings this computer saved for the view's index; false when there are none.
  bool ReadSavedSettings();
  void RefillFromHistory();
  void OnFinishRefresh();
  void AddEventLine(const OrvikClient2::clsDataEventItem& event, LineForm form);
  // Live lines go on top; a rebuild, which walks the history from the
  // newest, appends.
  void AddReportLine(const QString& text, int32_t color, const OrvikClient2::clsRunnerData& runner,
                     LineForm form);
  void OpenFilterSetting();
  void OnFilterSelected(const ReportViewSettings& settings);
  void ShowFilterInfo();
  void LayoutToolbar();

  int32_t ConditionColor(const QString& groupId, bool relay, const QString& pointId) const;
  QString DetailPieces(const OrvikClient2::clsRunnerData& runner, const QString& first) const;
  QString ScoreResult(const OrvikClient2::clsRunnerData& runner, QString* rank) const;
  QString FinishLineText(const OrvikClient2::clsRunnerData& runner) const;
  QString InterLineText(const OrvikClient2::clsRunnerData& runner,
                        const OrvikClient2::clsInterPointData& point) const;
  QString ResultChangeLineText(const OrvikClient2::clsRunnerData& runner,
                               const QString& beforeValue) const;
  QString RelayHead(const OrvikClient2::clsRunnerData& runner, const QString& first) const;
  QString RelayTail(const OrvikClient2::clsRunnerData& runner, LineForm form) const;
  QString RelayFinishLineText(const OrvikClient2::clsRunnerData& runner, LineForm form) const;
  QString RelayInterLineText(const OrvikClient2::clsRunnerData& runner,
                             const OrvikClient2::clsInterPointData& point, LineForm form) const;
  QString RelayResultChangeLineText(const OrvikClient2::clsRunnerData& runner,
                                    const QString& beforeValue) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> mDataSystem;
  QPointer<OrvikClient2::clsMainData> mMainData;
  QList<QMetaObject::Connection> connections_;
  int viewIndex_ = 0;
  ReportViewSettings settings_;
  QPointer<frmReportFilter> mFilterSetting;
  QWidget* shpToolbar_;
  QPushButton* cmdSetting_;
  QLabel* lblInfo_;
  QListWidget* lstMain_;
};

}  // namespace OrvikClientCtrl2
