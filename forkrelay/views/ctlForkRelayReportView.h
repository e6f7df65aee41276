#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

class QListWidget;
class QListWidgetItem;

namespace OrvikForkRelay2 {

class clsForkRelayData;
class clsForkRelaySystem;
struct clsForkRelayDataEvntItm;

// The race as it happens: a line for every forked-relay member who
// finishes, every stage a team completes and every team that becomes
// disqualified, the newest on top. Each line keeps the object it tells of;
// choosing a line, and the first line after every refresh, reports it.
class ctlForkRelayReportView : public OrvikClientCtrl2::ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlForkRelayReportView(QWidget* parent = nullptr);

  void setForkRelaySystemObject(clsForkRelaySystem* system);
  void HideTitle();

  QListWidget* List() const { return lstMain_; }
  QStringList Lines() const;
  const QStringList& LineObjects() const { return lineObjects_; }
  // The line a data event makes now; empty for none.
  QString LineText(const clsForkRelayDataEvntItm& item) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rebuild();
  void Refresh();
  static QListWidgetItem* NewLine(const QString& text);
  void AddLinesHidden(const std::function<void()>& add);
  void AddLine(const QString& text, const QString& objectId);
  void SelectFirstLine();
  void ReportSelected();
  void LayoutReport();

  QPointer<clsForkRelaySystem> system_;
  QPointer<clsForkRelayData> data_;
  OrvikClientCtrl2::PaneToolStrip toolStrip_;
  QWidget* picMain_;
  QListWidget* lstMain_;
  // The object of each line, in the list's order.
  QStringList lineObjects_;
  // The words of the lines, read once.
  const QString finishText_;
  const QString completedText_;
  const QString currentFinishedText_;
  bool selecting_ = false;
};

}  // namespace OrvikForkRelay2
