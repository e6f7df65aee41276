#pragma once

#include <QString>

namespace OrvikClient2 {

// The setting that an item of the personal data holds for the team, club
// and country name forms ("RELAY_TEAM_NAME_DEFAULT", "CLUB_NAME_DEFAULT",
// "COUNTRY_NAME_DEFAULT"), or nullptr for any other item.
inline int* NameFormSetting(const QString& itemName, int& teamName, int& clubName,
                            int& countryName) {
  if (itemName == QLatin1String("RELAY_TEAM_NAME_DEFAULT")) return &teamName;
  if (itemName == QLatin1String("CLUB_NAME_DEFAULT")) return &clubName;
  if (itemName == QLatin1String("COUNTRY_NAME_DEFAULT")) return &countryName;
  return nullptr;
}

}  // namespace OrvikClient2
