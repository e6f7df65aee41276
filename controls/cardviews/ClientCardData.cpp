/*
 * Walks from the client system to its data system and on to the object in the card role; a missing
 * system gives nullptr.
 */
#include "controls/cardviews/ClientCardData.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClientCtrl2 {

OrvikClient2::clsCardData* ClientCardData(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  // The cast also gives nullptr when the object in that role is of another type.
  return dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsCardData*>(
                                     dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                               : nullptr;
}

}  // namespace OrvikClientCtrl2
