/*
 * Gives each thread its own state, built on that thread's first call and destroyed when it ends.
 */
#include "lapanalysis/common/TelvaneThreadState.h"

#include "lapanalysis/model/clsTelvane2.h"

namespace Telvane2 {

TelvaneThreadState& TelvaneThreadState::Current() {
  thread_local TelvaneThreadState state;
  return state;
}

}  // namespace Telvane2
