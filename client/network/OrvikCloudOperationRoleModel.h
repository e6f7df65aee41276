#pragma once

namespace OrvikClient2 {

// How the cloud service lets its users work on the event. The system only
// stores and passes the model on; the cloud service gives it its meaning.
enum class OrvikCloudOperationRoleModel {
  ocormNone = 0,
  ocormNoLimit = 1,
  ocormPermission = 2,
  ocormDisabled = 3
};

}  // namespace OrvikClient2
