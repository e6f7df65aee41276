#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What the selection drop-downs share: one drop-down list of the running
// event's names, after an optional empty entry that stands for none, loaded
// again only when the event's identity changes (a disconnection forgets it)
// or, for the lists of a class's points, whenever the host asks. Entry n
// (from 1) of the names stands at list position n with the empty entry, else
// at n - 1. Every change of the choice raises exactly one click, also the
// ones the control makes itself. The control's height is the list's; its
// width grows to the widest name. Enabled is the control's own: disabling it
// disables its list.
class ctlSelectorCombo : public QWidget {
  Q_OBJECT

 public:
  ~ctlSelectorCombo() override;

  // Set by the host before it hands over the client system.
  void setAddEmpty(bool addEmpty) { addEmpty_ = addEmpty; }
  QComboBox* ComboBox() const { return combo_; }

 protected:
  ctlSelectorCombo(const QString& comboName, QWidget* parent);

  // Drops the bindings of an earlier client system, keeps this one with its
  // main data and forgets the loaded event when it disconnects.
  void BindClientSystem(OrvikClient2::clsClientSystem* clientSystem);
  // Binds the client system, then after every refresh of its main data (and
  // at once) loads the names of a new event and raises the click.
  void FollowMainData(OrvikClient2::clsClientSystem* clientSystem);
  OrvikClient2::clsClientSystem* ClientSystem() const;
  OrvikClient2::clsMainData* MainData() const;
  // A binding the control drops with the client system.
  void KeepConnection(const QMetaObject::Connection& connection) { connections_ << connection; }
  // Runs a handler of the data's events; what fails in it is logged.
  void RunGuarded(const std::function<void()>& handler) const;

  // Loads the names again when the event's identity changed, keeping the
  // list position where the new list has it, else the first entry (none
  // selected for an event without names). The click is left to the caller.
  void LoadEntries();
  // Loads the names whatever the event, keeping the list position as
  // LoadEntries does; the click is left to the caller.
  void FillEntries();
  // The entry (from 1) the list position selects; 0 for none.
  int SelectedEntry() const;
  // Moves the list to an entry (from 1; 0 for none) without passing the
  // list's own click on, then raises the click.
  void SelectEntry(int entry);
  // The click step: the click, unless the control itself moves the list.
  void ClickStep();
  // Selects the entry of `object`, the very object at that position of
  // `table` (a table of the main data; none before it is bound), then raises
  // the click; nullptr selects none. An object not in the table changes
  // nothing and raises nothing.
  template <class TablePointer, class Object>
  void SelectObject(const TablePointer& table, const Object* object) {
    if (object == nullptr) {
      SelectEntry(0);
      return;
    }
    if (!table) return;
    for (int position = 1; position <= table->Count(); ++position) {
      if (table->Item(position).get() == object) {
        SelectEntry(position);
        return;
      }
    }
  }

  // The names of the running event in list order.
  virtual QStringList EntryNames() = 0;
  // Raises Click with the selected value.
  virtual void RaiseClick() = 0;

  void resizeEvent(QResizeEvent* event) override;

 private:
  QComboBox* combo_;
  bool addEmpty_ = false;
  // Set while the control itself fills or moves the list.
  bool changing_ = false;
  // The identity of the event whose names are loaded.
  QString eventId_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace OrvikClientCtrl2
