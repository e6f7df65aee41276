/*
 * Reaches properties and methods of an outside QObject by name through Qt's meta-object system, so
 * its class need not be known at compile time. Read takes a property or else calls a method
 * without arguments, and the typed readers check and convert what it returns. Failures, including
 * exceptions from the outside object, leave as a RuntimeError that names class and member.
 */
#include "controls/cardreader/ExtReaderMembers.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <array>
#include <exception>

#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

namespace {

// Both invoke calls in Call pass exactly this many arguments, so a change here needs a change
// there as well.
constexpr int kReaderArgumentsMost = 4;

// The text has the form "Reader.CardNumber: no number". A null object is allowed and appears as
// "(nothing)".
Platform::RuntimeError MemberError(Platform::ErrorCode code, QObject* object, const char* member,
                                   const QString& what) {
  const QString className =
      object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(nothing)");
  return Platform::RuntimeError(
      code, QStringLiteral("%1.%2: %3").arg(className, QString::fromLatin1(member), what));
}

// Must come before any use of metaObject(), which would dereference the null pointer.
void RequireObject(QObject* object, const char* member) {
  if (object == nullptr)
    throw MemberError(Platform::ErrorCode::ObjectNotSet, object, member, QStringLiteral("no object"));
}

// Signals and constructors are passed over. Name and argument count must match exactly, but
// parameter types are not compared: of two overloads with the same count the one with the lower
// index is taken, and base class methods come first.
int FindMethod(QObject* object, const char* member, qsizetype argumentCount) {
  const QMetaObject* meta = object->metaObject();
  for (int index = 0; index < meta->methodCount(); ++index) {
    const QMetaMethod method = meta->method(index);
    if (method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot)
      continue;
    if (method.name() == member && method.parameterCount() == argumentCount) return index;
  }
  return -1;
}

// Runs the call; an error the outside object raises becomes one naming the member.
template <typename Invoke>
bool Guarded(QObject* object, const char* member, Invoke invoke) {
  // The second handler catches what does not derive from std::exception, so no foreign exception
  // type gets past this point.
  try {
    return invoke();
  } catch (const std::exception& error) {
    throw MemberError(Platform::ErrorCode::InvalidArgument, object, member,
                      QString::fromLocal8Bit(error.what()));
  } catch (...) {
    throw MemberError(Platform::ErrorCode::InvalidArgument, object, member,
                      QStringLiteral("the call failed"));
  }
}

}  // namespace

// A property wins over a method of the same name.
QVariant ExtReaderMembers::Read(QObject* object, const char* member) {
  RequireObject(object, member);
  const int property = object->metaObject()->indexOfProperty(member);
  if (property >= 0) {
    QVariant value;
    Guarded(object, member, [&] {
      value = object->metaObject()->property(property).read(object);
      return true;
    });
    return value;
  }
  return Call(object, member);
}

QString ExtReaderMembers::ReadText(QObject* object, const char* member) {
  const QVariant value = Read(object, member);
  // A method returning void gives an invalid value, which fails here as "no text".
  if (!value.canConvert<QString>())
    throw MemberError(Platform::ErrorCode::TypeMismatch, object, member, QStringLiteral("no text"));
  return value.toString();
}

qint64 ExtReaderMembers::ReadWholeNumber(QObject* object, const char* member) {
  const QVariant value = Read(object, member);
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  // A NaN is the one value unequal to itself, so that comparison catches it. The limits lie below
  // 2^53, up to which a double holds whole numbers exactly.
  if (!isNumber || number != number || number > 9.0e15 || number < -9.0e15)
    throw MemberError(Platform::ErrorCode::TypeMismatch, object, member, QStringLiteral("no number"));
  // Halves are rounded away from zero here, so 2.5 gives 3.
  return qRound64(number);
}

QObject* ExtReaderMembers::ReadObject(QObject* object, const char* member) {
  const QVariant value = Read(object, member);
  // A missing or null object is a valid answer and gives nullptr; a value of another kind is an
  // error.
  if (!value.isValid() || value.isNull()) return nullptr;
  if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
    throw MemberError(Platform::ErrorCode::TypeMismatch, object, member, QStringLiteral("no object"));
  // The variant stores the pointer itself, so constData() is the address of a pointer and must be
  // dereferenced once.
  return *static_cast<QObject* const*>(value.constData());
}

QVariant ExtReaderMembers::Call(QObject* object, const char* member, const QVariantList& arguments) {
  RequireObject(object, member);
  // Checked before the loop below, which would otherwise write past the end of passed.
  if (arguments.size() > kReaderArgumentsMost)
    throw MemberError(Platform::ErrorCode::InvalidArgument, object, member,
                      QStringLiteral("too many arguments"));
  const int index = FindMethod(object, member, arguments.size());
  if (index < 0)
    throw MemberError(Platform::ErrorCode::MemberNotSupported, object, member,
                      QStringLiteral("no such member"));
  const QMetaMethod method = object->metaObject()->method(index);
  // QGenericArgument holds just an address, so the converted values must stay in this list until
  // the call has returned.
  QVariantList values = arguments;
  std::array<QGenericArgument, kReaderArgumentsMost> passed{};
  for (qsizetype position = 0; position < values.size(); ++position) {
    const QMetaType type = method.parameterMetaType(static_cast<int>(position));
    // Converts in place to the declared parameter type: the text "12" for an int parameter is
    // passed as 12.
    if (!values[position].convert(type))
      throw MemberError(Platform::ErrorCode::TypeMismatch, object, member,
                        QStringLiteral("argument %1 does not convert").arg(position + 1));
    passed[position] = QGenericArgument(type.name(), values[position].constData());
  }
  QVariant result;
  const QMetaType returnType = method.returnMetaType();
  // Creates a value of the return type for the call to write into. For a void method result stays
  // invalid, which selects the invoke without a return argument.
  if (returnType.isValid() && returnType.id() != QMetaType::Void) result = QVariant(returnType);
  const bool invoked = Guarded(object, member, [&] {
    if (!result.isValid())
      return method.invoke(object, Qt::DirectConnection, passed[0], passed[1], passed[2], passed[3]);
    return method.invoke(object, Qt::DirectConnection,
                         QGenericReturnArgument(returnType.name(), result.data()), passed[0],
                         passed[1], passed[2], passed[3]);
  });
  // This is Qt refusing the call, for example over a type mismatch; an exception thrown inside it
  // has already left through Guarded.
  if (!invoked)
    throw MemberError(Platform::ErrorCode::MemberNotSupported, object, member,
                      QStringLiteral("the call did not run"));
  return result;
}

// Works on properties alone; unlike Read, it does not fall back to a method.
void ExtReaderMembers::SetObject(QObject* object, const char* member, QObject* value) {
  RequireObject(object, member);
  const int index = object->metaObject()->indexOfProperty(member);
  if (index < 0)
    throw MemberError(Platform::ErrorCode::MemberNotSupported, object, member,
                      QStringLiteral("no such property"));
  const QMetaProperty property = object->metaObject()->property(index);
  QVariant passed = QVariant::fromValue(value);
  // The property may be declared with a derived pointer type; an object not of that class is
  // refused here, before the write.
  if (!passed.convert(property.metaType()))
    throw MemberError(Platform::ErrorCode::TypeMismatch, object, member,
                      QStringLiteral("does not take this object"));
  const bool written = Guarded(object, member, [&] { return property.write(object, passed); });
  // A write can return false without an exception, as it does for a read-only property.
  if (!written)
    throw MemberError(Platform::ErrorCode::MemberNotSupported, object, member,
                      QStringLiteral("cannot be set"));
}

}  // namespace OrvikClientCtrl2
