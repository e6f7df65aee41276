#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class QListWidget;

namespace Telvane2 {
class clsAnalyzer;
class clsResultsHolder;
class clsTelvane2;
}  // namespace Telvane2

namespace TelvanePrint {

// The classes of a lap file to print: a list of the root's classes in table
// order in which several may be chosen, and for each its executed analysis
// and its ranked result list, made when first asked for. Created by name
// ("Telvane2UI.ctlClassList") for the print dialog.
class ctlClassList : public QWidget {
  Q_OBJECT

 public:
  explicit ctlClassList(QWidget* parent = nullptr);
  ~ctlClassList() override;

  void setTelvaneObject(std::shared_ptr<Telvane2::clsTelvane2> root);
  void SelectAll();
  int ListCount() const;
  // 0-based; false outside the list.
  bool Selected(int index) const;
  void setSelected(int index, bool selected);
  Telvane2::clsAnalyzer& AnalyzerObject(int index);
  Telvane2::clsResultsHolder& ResultsHolderObject(int index);

  QListWidget* List() const { return list_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QListWidget* list_;
  std::shared_ptr<Telvane2::clsTelvane2> root_;
  std::vector<std::unique_ptr<Telvane2::clsAnalyzer>> analyzers_;
  std::vector<std::unique_ptr<Telvane2::clsResultsHolder>> holders_;
};

}  // namespace TelvanePrint
