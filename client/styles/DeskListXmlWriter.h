#pragma once

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsCardData;
class clsMainData;
class clsManualFinishData;
class clsWarningData;

// Writes the race desk's lists of the event document: the hand-timed
// finish lines of each timing mode, and everything that still needs the
// staff's attention (suspicious results, warnings, unattended cards, units
// whose battery runs short). Objects the event lacks count as empty.
class DeskListXmlWriter {
 public:
  DeskListXmlWriter(const clsMainData& main, const clsManualFinishData* manualFinish,
                    const clsWarningData* warnings, const clsCardData* cards)
      : main_(main), manualFinish_(manualFinish), warnings_(warnings), cards_(cards) {}

  void AddManualFinishNode(const Platform::XmlElement& parent) const;
  void AddWarningNode(const Platform::XmlElement& parent) const;

 private:
  const clsMainData& main_;
  const clsManualFinishData* manualFinish_;
  const clsWarningData* warnings_;
  const clsCardData* cards_;
};

}  // namespace OrvikClient2
