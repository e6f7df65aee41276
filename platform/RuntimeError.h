#pragma once

#include <QString>
#include <stdexcept>

namespace Platform {

// The error numbers of the design's runtime that callers test for.
enum class ErrorCode {
  InvalidArgument = 5,
  Overflow = 6,
  SubscriptOutOfRange = 9,
  TypeMismatch = 13,
  FileNotFound = 53,
  FileError = 75,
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
