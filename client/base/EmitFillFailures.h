#pragma once

#include <QString>
#include <exception>

#include "platform/RuntimeError.h"

namespace OrvikClient2 {

// Runs the steps of a card fill that goes on after a failing step: a step that
// raises is skipped and the first failure is kept, so the card ends up as
// complete as its input allows and still says why it is not valid.
class EmitFillFailures {
 public:
  template <class Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (const Platform::RuntimeError& error) {
      Remember(error.description());
    } catch (const std::exception& error) {
      Remember(QString::fromUtf8(error.what()));
    }
  }
  void Remember(const QString& description) {
    if (first_.isEmpty()) first_ = description.isEmpty() ? QStringLiteral("?") : description;
  }
  bool Failed() const { return !first_.isEmpty(); }
  QString First() const { return first_; }

 private:
  QString first_;
};

}  // namespace OrvikClient2
