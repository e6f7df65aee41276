#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace OrvikClientCtrl2 {

// Makes the windows and user controls of the control library by their
// program name, "OrvikControl2." and the class name, as hosts that choose a
// control at run time do (a view by its type, a window by its opener). Each
// control registers itself in its own source with ORVIK_REGISTER_CONTROL.
class ControlFactory {
 public:
  using Make = std::function<QWidget*(QWidget* parent)>;

  static QString ProgramName(const QString& className);
  // Registers `make` under the program name of `className`; a second
  // registration of one name is a programming error and is refused (false).
  static bool Register(const QString& className, Make make);
  // A new control, owned by `parent` (a top-level window when there is
  // none); nullptr for a name no control is registered under, with `error`
  // naming it.
  static QWidget* Create(const QString& programName, QWidget* parent = nullptr,
                         QString* error = nullptr);
  static bool IsRegistered(const QString& programName);
  // Every registered program name, sorted.
  static QStringList ProgramNames();
};

}  // namespace OrvikClientCtrl2

// In the source of a control: registers the class, constructed with its
// parent, under "OrvikControl2." and the class name when the library loads.
#define ORVIK_REGISTER_CONTROL(ClassName)                                             \
  namespace {                                                                         \
  const bool kRegistered_##ClassName = ::OrvikClientCtrl2::ControlFactory::Register( \
      QStringLiteral(#ClassName), [](QWidget* parent) -> QWidget* {                   \
        return new ClassName(parent);                                                 \
      });                                                                             \
  }
