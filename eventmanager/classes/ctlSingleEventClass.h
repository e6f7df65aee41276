#pragma once

#include "eventmanager/classes/ManagerListPage.h"

namespace OrvikEventManager2 {

// The class page: the document's classes in class order, with their course,
// prize count, limit and winning times (in the full view also the
// qualification count and the finish limit). New asks for a name, Delete
// removes the current class after asking (its entries keep naming it), Sort
// opens a list order window and a double click a class edit dialog; each
// request opens another window, owned by the document's main window. The
// whole-setting buttons open the time limit, qualification count, prize
// count and winning time windows, each once in the program.
class ctlSingleEventClass : public ManagerListPage {
  Q_OBJECT

 public:
  enum WholeSetting { kWholeLimit = 0, kWholeQualify = 1, kWholePrize = 2, kWholeWinningTime = 6 };

  explicit ctlSingleEventClass(QWidget* parent = nullptr);

  void AddNew() override;
  void DeleteCurrent() override;
  void ShowSortWindow() override;
  void OpenCurrent() override;

 protected:
  // For a page that lists the classes its own way (the score class page),
  // with whole settings of its own.
  ctlSingleEventClass(QWidget* parent, const QString& routine);
  int RecordCount() const override;
  void FillGrid() override;
  void ListenToDocument() override;
};

}  // namespace OrvikEventManager2
