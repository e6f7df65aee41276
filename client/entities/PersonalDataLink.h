#pragma once

#include <QObject>
#include <QString>

namespace OrvikClient2 {

// What the main data needs of the per-user settings shared over the network:
// an item's value and the notice that one changed. The personal data object
// implements it.
class PersonalDataLink : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // This computer's value, else the value for all computers, else the default.
  virtual QString ItemValue(const QString& itemName, const QString& defaultValue) const = 0;
  // A name display default ("CLUB_NAME_DEFAULT", ...): 2 selects the second
  // name form; a value that is no whole number reads as 1, the first.
  int NameFormDefault(const QString& itemName) const;

 signals:
  void Changed(const QString& itemName);
};

}  // namespace OrvikClient2
