#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "forkrelay/clsForkRelaySystem.h"

class QListWidget;

namespace OrvikForkRelay2 {

// Chooses any number of forked-relay classes with check boxes. Its items
// are made only when the selection is set; a class added later shows at the
// next assignment.
class ctlForkRelayClassCheck : public QWidget {
  Q_OBJECT

 public:
  explicit ctlForkRelayClassCheck(QWidget* parent = nullptr);

  bool Enabled() const;
  void setEnabled(bool enabled);
  void DataSet(clsForkRelaySystem* system) { system_ = system; }
  // The object ids to check; none checks every class. Ids of classes that
  // no longer exist are passed over.
  void setSelectionTable(const std::optional<QStringList>& objectIds);
  // The object ids of the checked classes, in list order.
  QStringList SelectionTable() const;
  void SelectAll();
  void ClearAll();
  QListWidget* List() const { return lstClass_; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetAllChecks(bool checked);

  QListWidget* lstClass_;
  QPointer<clsForkRelaySystem> system_;
  bool busy_ = false;
};

}  // namespace OrvikForkRelay2
