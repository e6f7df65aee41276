#pragma once

#include <QString>

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

// The sections of a multi-day writer that the event's "all" document takes
// over, in the order it appends them.
class MultiDayXmlSections {
 public:
  virtual ~MultiDayXmlSections() = default;

  // "result-calc".
  virtual void AddMultiDayResultCalcMethodNode(const Platform::XmlElement& parent) = 0;
  // "events" and "excluded-events"; an empty id selects no event.
  virtual void AddMultiDayEventsNode(const Platform::XmlElement& parent,
                                     const QString& selectedEventObjectId, bool classDetail,
                                     bool courseDetail) = 0;
  // "multi-day-classes"; no selection: every class.
  virtual void AddMultiDayClassesNode(const Platform::XmlElement& parent, bool withResults) = 0;
  // "multi-day-categories".
  virtual void AddMultiDayCategoriesNode(const Platform::XmlElement& parent) = 0;
  // "multi-day-entries"; no selection: every entry.
  virtual void AddEntriesNode(const Platform::XmlElement& parent,
                              const QString& selectedEventObjectId) = 0;
};

}  // namespace OrvikClient2
