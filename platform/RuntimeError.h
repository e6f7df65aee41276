#pragma once

#include <QString>
#include <stdexcept>

namespace Platform {

// The error numbers of the design's runtime that callers test for.
enum class ErrorCode {
  InvalidArgument = 5,
  Overflow = 6,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  FileNotFound = 53,
  FileError = 75,
  // A member called on an object reference that is not set.
  ObjectNotSet = 91,
  // No class of that name can be created.
  CannotCreateObject = 429,
  // The object has no member of that name and arguments.
  MemberNotSupported = 438,
  DuplicateKey = 457,
};

// Raised where the design raises a runtime error to the caller.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorCode code, const QString& description);
  ErrorCode code() const { return code_; }
  QString description() const;

 private:
  ErrorCode code_;
};

}  // namespace Platform
