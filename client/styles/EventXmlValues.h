#pragma once

#include <QString>

#include "platform/XmlElement.h"

namespace OrvikClient2::EventXmlValues {

// The forms the event document writes its values in.
inline const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");

inline QString FlagText(bool flag) {
  return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// A list element with its "count", appended before its entries.
inline Platform::XmlElement AppendList(const Platform::XmlElement& parent, const QString& name,
                                       int count) {
  const Platform::XmlElement list = parent.AppendElement(name);
  list.SetAttribute(QStringLiteral("count"), QString::number(count));
  return list;
}

}  // namespace OrvikClient2::EventXmlValues
