#include "platform/RuntimeError.h"

namespace Platform {

RuntimeError::RuntimeError(ErrorCode code, const QString& description)
    : std::runtime_error(description.toStdString()), code_(code) {}

QString RuntimeError::description() const { return QString::fromStdString(what()); }

}  // namespace Platform
