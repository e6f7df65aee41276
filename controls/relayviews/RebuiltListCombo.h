#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

namespace OrvikClientCtrl2 {

// A drop-down whose list is rebuilt from its source at every refresh of the
// data it shows. The selection follows the position, not the item: a rebuild
// keeps the selected position while the new list still has it, else selects
// the first item (none in an empty list), and raises exactly one click once
// the list is complete, also when nothing changed. A selection by the user
// raises one click; the control's own changes during a rebuild raise none.
class RebuiltListCombo : public QWidget {
  Q_OBJECT

 public:
  QComboBox* ComboBox() const { return combo_; }
  // The selected position (from 1); 0 for none.
  int SelectedPosition() const;

 protected:
  RebuiltListCombo(const QString& comboName, QWidget* parent);

  // Rebuilds the list from the source's names, then raises the click.
  void Rebuild();
  // The names of the list, in order.
  virtual QStringList SourceNames() const = 0;
  virtual void RaiseClick() = 0;

  void resizeEvent(QResizeEvent* event) override;

 private:
  QComboBox* combo_;
  bool filling_ = false;
};

}  // namespace OrvikClientCtrl2
