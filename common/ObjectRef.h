#pragma once

#include <QMetaType>
#include <QVariant>
#include <typeinfo>

namespace Common {

// An object reference held in a QVariant, as the design's variants hold
// objects. The reference remembers the type it was stored as, so reading it
// back as another type is refused instead of reinterpreting memory. The
// variant does not own the object.
struct ObjectRef {
  void* pointer = nullptr;
  const std::type_info* type = nullptr;

  template <class T>
  static QVariant Of(T* object) {
    return QVariant::fromValue(
        ObjectRef{const_cast<void*>(static_cast<const void*>(object)), &typeid(T)});
  }
  static bool Holds(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<ObjectRef>();
  }
  // The object as T*, or nullptr when the variant holds no object or one stored as another type.
  template <class T>
  static T* As(const QVariant& value) {
    if (!Holds(value)) return nullptr;
    const auto ref = value.value<ObjectRef>();
    if (ref.type == nullptr || *ref.type != typeid(T)) return nullptr;
    return static_cast<T*>(ref.pointer);
  }

  // Two references are equal when they refer to the same object.
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.pointer == b.pointer; }
};

}  // namespace Common
