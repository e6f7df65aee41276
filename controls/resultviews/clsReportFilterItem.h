#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace OrvikClientCtrl2 {

// One condition of a report view: the classes and relay classes it covers,
// the intermediate points (and the finish, kFinishPoint) at which it reports
// them, and the colour of the lines it selects. Its text form is one line of
// four fields (class, relay class and point identities joined by the item
// token, then the colour in decimal) joined by the part token; it is stored
// in the per-computer settings and so read back from data other nodes send.
class clsReportFilterItem {
 public:
  // The point entry that stands for the finish.
  static inline const QString kFinishPoint = QStringLiteral("FINISH_POINT");

  // Unset until filled; an unset list counts as empty wherever it is used.
  std::optional<QStringList> ClassObjectIdList;
  std::optional<QStringList> RelayClassObjectIdList;
  std::optional<QStringList> PointObjectIdList;
  // Red + 256 x green + 65536 x blue.
  int32_t TextColor = 0;

  QString SerializedValue() const;
  // Reads a condition text. False when it has fewer than four fields (the
  // lists of the fields read are replaced, the later ones and the colour keep
  // their state) or a colour beyond 32 bits (the colour is kept).
  [[nodiscard]] bool setSerializedValue(const QString& text);

  // The list as conditions are matched and shown: empty when unset.
  static const QStringList& Entries(const std::optional<QStringList>& list);
};

}  // namespace OrvikClientCtrl2
