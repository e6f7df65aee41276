/*
 * Calls members of a window through Qt's meta-object system, so that the caller needs no header of
 * the window class. The signature is built from the member name and the runtime types of the
 * values, looked up in the window, and the method found is invoked directly in the calling thread.
 */
#include "controls/shell/WindowMember.h"

#include <QByteArrayList>
#include <QMetaMethod>
#include <QWidget>
#include <array>

#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

namespace {

// The number of generic arguments that QMetaMethod::invoke accepts.
constexpr int kMemberArgumentsMost = 10;

// The member's signature from its name and the types of the values.
QByteArray MemberSignature(const QString& member, const QVariantList& arguments) {
  // The types must match exactly, as no conversion is tried: a member DataSet with a QString and
  // an int is searched as "DataSet(QString,int)", and one declared with a bool in place of the int
  // is not found.
  QByteArrayList types;
  for (const QVariant& argument : arguments) types.append(argument.metaType().name());
  return QMetaObject::normalizedSignature(member.toLatin1() + '(' + types.join(',') + ')');
}

QMetaMethod FindWindowMember(QWidget* window, const QString& className,
                             const QByteArray& signature) {
  // indexOfMethod also finds members inherited from base classes.
  const int index = window->metaObject()->indexOfMethod(signature.constData());
  if (index < 0)
    throw Platform::RuntimeError(Platform::ErrorCode::MemberNotSupported,
                                 QStringLiteral("The window %1 has no member %2")
                                     .arg(className, QString::fromLatin1(signature)));
  return window->metaObject()->method(index);
}

}  // namespace

void WindowMember::Call(QWidget* window, const QString& className, const QString& member,
                        const QVariantList& arguments) {
  const QByteArray signature = MemberSignature(member, arguments);
  // Tested before the fixed array below is filled, which an eleventh value would overrun.
  if (arguments.size() > kMemberArgumentsMost)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Too many arguments for %1.%2")
                                     .arg(className, QString::fromLatin1(signature)));
  const QMetaMethod method = FindWindowMember(window, className, signature);
  // Entries left at their default have no type name, which invoke takes as the end of the
  // arguments.
  std::array<QGenericArgument, kMemberArgumentsMost> values{};
  for (qsizetype position = 0; position < arguments.size(); ++position)
    values[position] =
        QGenericArgument(arguments[position].metaType().name(), arguments[position].constData());
  method.invoke(window, Qt::DirectConnection, values[0], values[1], values[2], values[3], values[4],
                values[5], values[6], values[7], values[8], values[9]);
}

QString WindowMember::Text(QWidget* window, const QString& className, const QString& member) {
  const QMetaMethod method = FindWindowMember(window, className, MemberSignature(member, {}));
  QString text;
  // invoke returns false when the member's return type is not QString, which ends in the error
  // below.
  if (!method.invoke(window, Qt::DirectConnection, QGenericReturnArgument("QString", &text)))
    throw Platform::RuntimeError(
        Platform::ErrorCode::MemberNotSupported,
        QStringLiteral("The member %1 of the window %2 gives no text").arg(member, className));
  return text;
}

}  // namespace OrvikClientCtrl2
