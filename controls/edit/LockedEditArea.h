#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace OrvikClientCtrl2 {

class LockedEditFields;
class clsLockedEdit;

// What every lock-protected edit shows on its owner (a panel or an edit
// window): the wait label that tells the lock state, and the edit area with
// OK and Cancel, hidden until the lock is granted and again when the edit
// ends. The owner places them and gives its fields; OK writes what they
// hold.
class LockedEditArea : public QObject {
  Q_OBJECT

 public:
  LockedEditArea(QWidget* owner, clsLockedEdit& frame, LockedEditFields& fields);

  // A label of the edit, named for its place; it shows what it is given as
  // plain text, names from other computers included.
  static QLabel* NewLabel(const QString& text, QWidget* parent, const char* name);
  // The competitor's name row of an edit area: its caption at the left and
  // the label of the name from `valueLeft`, `valueWidth` wide (twips),
  // which it returns.
  static QLabel* NewRunnerNameRow(QWidget* area, int valueLeft, int valueWidth);
  // Shows a competitor's name in the label of its row, whole.
  static void ShowRunnerName(QLabel* label, const QString& name);

  QLabel* WaitLabel() const { return lblWait_; }
  QFrame* EditArea() const { return picEdit_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

  // Set while the owner writes values into its own fields: their change and
  // click handlers do nothing then.
  bool Filling() const { return filling_; }
  class FillingScope {
   public:
    explicit FillingScope(LockedEditArea& area) : area_(area), was_(area.filling_) {
      area_.filling_ = true;
    }
    ~FillingScope() { area_.filling_ = was_; }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;

   private:
    LockedEditArea& area_;
    bool was_;
  };

 private:
  void ShowRefusal();
  void ShowState();
  void ShowObject();
  void PutButtonsLastInTabOrder();

  clsLockedEdit& frame_;
  LockedEditFields& fields_;
  QLabel* lblWait_;
  QFrame* picEdit_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  bool filling_ = false;
};

}  // namespace OrvikClientCtrl2
