#pragma once

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The card data of the client system's data system; nullptr without either.
OrvikClient2::clsCardData* ClientCardData(OrvikClient2::clsClientSystem* clientSystem);

}  // namespace OrvikClientCtrl2
