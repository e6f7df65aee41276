#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>

namespace OrvikClient2 {
class clsDataSystem;
}

namespace OrvikClientCtrl2 {

// Follows this user's choices of which names (runner, club, country) lists
// show: once one of them changes, the personal data's next refresh runs the
// view's refill, once. A reload of the personal data forgets the change.
class NameChoiceWatch : public QObject {
  Q_OBJECT

 public:
  // `routine` names the refill in the error log.
  NameChoiceWatch(QString routine, std::function<void()> refill, QObject* parent);
  ~NameChoiceWatch() override;

  // Watches the personal data of `dataSystem`; nullptr watches nothing.
  void Follow(OrvikClient2::clsDataSystem* dataSystem);

 private:
  void OnChanged(const QString& itemName);
  void OnRefreshed();

  QString routine_;
  std::function<void()> refill_;
  QList<QMetaObject::Connection> connections_;
  bool namesChanged_ = false;
};

}  // namespace OrvikClientCtrl2
