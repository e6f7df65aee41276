#pragma once

#include <QString>

namespace OrvikClient2 {

// The critical message box of a failed print or style operation: titled with
// the text of "RES_CLIENT_ERROR", it reads "[Operation] " and the failure's
// description, or the description alone when no operation is named.
void ShowClientError(const QString& operation, const QString& description);

}  // namespace OrvikClient2
