#pragma once

#include <QString>

namespace OrvikClient2 {

// One cloud user's request for a role on the event, and the answer to it.
class clsCloudPrmisnRequest {
 public:
  QString UserName;
  // Display name of the role asked for.
  QString RoleName;
  QString RoleCode;
  // Time stamp of the request record.
  double RequestedDate = 0.0;
  // As written by the answering node; 0 until answered.
  qint32 AnswerValue = 0;
  // Time stamp of the answer record; 0 until answered.
  double AnswerDate = 0.0;
};

}  // namespace OrvikClient2
