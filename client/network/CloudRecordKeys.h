#pragma once

#include <QString>

// The keys of the cloud data's records, the second field of each line: the
// key tells what the fields after it hold, to the reader and to the channel
// table that bounds them.
namespace OrvikClient2::CloudRecordKeys {

inline const QString kReleaseResult = QStringLiteral("RELEASE_RESULT");
inline const QString kReleaseResultLimitKey = QStringLiteral("RELEASE_RESULT_LIMIT_KEY");
inline const QString kOperationRoleModel = QStringLiteral("OPERATION_ROLE_MODEL");
inline const QString kRequestPermission = QStringLiteral("REQUEST_PERMISSION");
inline const QString kAnswerRequestPermission = QStringLiteral("ANSWER_REQUEST_PERMISSION");

}  // namespace OrvikClient2::CloudRecordKeys
