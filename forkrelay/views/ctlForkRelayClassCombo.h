#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace OrvikForkRelay2 {

class clsForkRelayClassData;
class clsForkRelayData;
class clsForkRelaySystem;

// Chooses one forked-relay class by its position in the class table. It
// refills on every refresh of the data set, keeping the position, and raises
// Click once after each refill, which is how its views follow the data.
class ctlForkRelayClassCombo : public QWidget {
  Q_OBJECT

 public:
  explicit ctlForkRelayClassCombo(QWidget* parent = nullptr);

  void setForkRelaySystemObject(clsForkRelaySystem* system);
  // None when nothing is chosen.
  clsForkRelayClassData* ForkRelayClassData() const;
  QComboBox* ComboBox() const { return cboClass_; }

 signals:
  void Click(OrvikForkRelay2::clsForkRelayClassData* classData);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refill();

  QComboBox* cboClass_;
  QPointer<clsForkRelayData> data_;
  bool filling_ = false;
};

}  // namespace OrvikForkRelay2
