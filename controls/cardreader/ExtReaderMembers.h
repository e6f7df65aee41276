#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace OrvikClientCtrl2 {

// Calls the members of an outside reader's objects (its reader
// implementation and card data objects) by name at run time, through Qt's
// meta-object system, so that any QObject offering the members works. A
// value member may be a property or an invokable method without
// arguments. A member that is missing, whose arguments do not convert, or
// that raises, fails with a Platform::RuntimeError naming it; the callers
// decide what a failed call means.
class ExtReaderMembers {
 public:
  // A property of that name, else an invokable method of that name without arguments.
  static QVariant Read(QObject* object, const char* member);
  static QString ReadText(QObject* object, const char* member);
  // The value read as a number, rounded to a whole number; fails when it is no number.
  static qint64 ReadWholeNumber(QObject* object, const char* member);
  // nullptr for a value that is nothing.
  static QObject* ReadObject(QObject* object, const char* member);
  // An invokable method of that name taking as many arguments, each
  // converted to the method's parameter type; its result (invalid for none).
  static QVariant Call(QObject* object, const char* member, const QVariantList& arguments = {});
  // Sets an object property.
  static void SetObject(QObject* object, const char* member, QObject* value);
};

}  // namespace OrvikClientCtrl2
