#pragma once

#include "client/base/clsStyleItem.h"
#include "client/styles/TeamXmlSource.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

// Writes the team competition of the event document: the team classes with
// their entry and result lists, the team categories with their result lists,
// and every team with its result, ranks and members.
class TeamXmlWriter {
 public:
  explicit TeamXmlWriter(const TeamXmlSource& source) : source_(source) {}

  // No selection: every class (category) is selected; unselected ones are
  // written in full all the same.
  void AddTeamClassesNode(const Platform::XmlElement& parent,
                          const StyleSelection& selection) const;
  void AddTeamCategoriesNode(const Platform::XmlElement& parent,
                             const StyleSelection& selection) const;
  // No selection: every team; with one, the teams it names in its order.
  void AddTeamsNode(const Platform::XmlElement& parent, const StyleSelection& selection) const;

 private:
  static void AddTeamNode(const Platform::XmlElement& teams, const TeamXmlTeam& team);

  const TeamXmlSource& source_;
};

}  // namespace OrvikClient2
