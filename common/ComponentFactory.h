#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeinfo>

namespace Common {

// Makes the public objects of the component libraries by their program name
// ("Telvane2.clsTelvane2": the library, ".", the class), as hosts that choose
// a library at run time do. Each library registers its classes in its own
// sources with ORVIK_REGISTER_COMPONENT. Asked for a name no library has
// registered, the factory loads the library the name begins with (from the
// program's folder, then the library path) and looks again, so a host
// without that library gets a clear error instead of a crash.
class ComponentFactory {
 public:
  using Make = std::function<std::shared_ptr<void>()>;

  // Registers `make` for objects of type `type` under `programName`; a
  // second registration of one name is refused (false).
  static bool Register(const QString& programName, const std::type_info& type, Make make);
  static bool IsRegistered(const QString& programName);
  static QStringList ProgramNames();

  // A new object of the name, or nullptr with `error` saying why (no library
  // of that name, no such class in it, or another type than asked for).
  template <class T>
  static std::shared_ptr<T> Create(const QString& programName, QString* error = nullptr) {
    return std::static_pointer_cast<T>(CreateUntyped(programName, typeid(T), error));
  }

 private:
  static std::shared_ptr<void> CreateUntyped(const QString& programName, const std::type_info& type,
                                             QString* error);
};

}  // namespace Common

// In the source of a component class: registers it under "<library>.<class>".
// `make` returns a std::shared_ptr of the class.
#define ORVIK_REGISTER_COMPONENT(LibraryName, ClassName, make)                              \
  namespace {                                                                               \
  const bool kComponentRegistered_##ClassName = ::Common::ComponentFactory::Register(      \
      QStringLiteral(#LibraryName "." #ClassName), typeid(ClassName),                       \
      []() -> std::shared_ptr<void> { return make(); });                                    \
  }
