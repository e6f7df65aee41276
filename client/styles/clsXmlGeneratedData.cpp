/*
 * Ends the work of both writers before releasing them, skipping absent ones.
 */
#include "client/styles/clsXmlGeneratedData.h"

namespace OrvikClient2 {

void clsXmlGeneratedData::PrepareTerminate() {
  for (auto* writer : {&multiDay_, &score_}) {
    if (*writer) (*writer)->PrepareTerminate();
    writer->reset();
  }
}

}  // namespace OrvikClient2
