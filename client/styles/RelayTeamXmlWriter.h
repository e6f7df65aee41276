#pragma once

#include "client/base/clsStyleItem.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsLocalNameData;
class clsRelayData;
class clsRelayTeamData;

// Writes the event document's "relay-teams": each relay team with its
// result, its place in its relay class and, leg by leg, its elapsed time,
// rank and time behind the leg's leader, also at every intermediate point.
class RelayTeamXmlWriter {
 public:
  // `names` is consulted only for country ids and may be none.
  RelayTeamXmlWriter(const clsRelayData* relayData, const clsLocalNameData* names)
      : relayData_(relayData), names_(names) {}

  // No selection: every relay team; an id that names no team is passed over.
  void AddRelayTeamsNode(const Platform::XmlElement& parent, const StyleSelection& selection,
                         bool exportCountryId) const;

 private:
  void AddRelayTeamNode(const Platform::XmlElement& relayTeams, const clsRelayTeamData& team,
                        bool exportCountryId) const;
  static void AddMembersNode(const Platform::XmlElement& element, const clsRelayTeamData& team);

  const clsRelayData* relayData_;
  const clsLocalNameData* names_;
};

}  // namespace OrvikClient2
