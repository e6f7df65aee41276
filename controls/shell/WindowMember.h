#pragma once

#include <QString>
#include <QVariantList>

class QWidget;

namespace OrvikClientCtrl2 {

// Calls a member of a window that the openers know by its class name only,
// as the design's late binding does. The window declares the member
// Q_INVOKABLE with the argument types the openers pass, spelt as here: the
// client system "OrvikClient2::clsClientSystem*", texts QString (or const
// QString&), whole numbers int, flags bool, windows QWidget*, a collection
// of identities QStringList; for example
//   Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
class WindowMember {
 public:
  // Fails (MemberNotSupported) naming the window and the member when the
  // window has no such member; an error the member raises reaches the caller.
  static void Call(QWidget* window, const QString& className, const QString& member,
                   const QVariantList& arguments = {});
  // A text property read through its getter member, such as TargetObjectId.
  static QString Text(QWidget* window, const QString& className, const QString& member);
};

}  // namespace OrvikClientCtrl2
