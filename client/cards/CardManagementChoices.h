#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace OrvikClient2 {

class clsClassData;
class clsLocalNameData;
class clsCourseData;
class clsMainData;
class clsRunnerData;

// What the card management window works out from the event's tables: the
// defaults it proposes for a new competitor, the classes a found course
// stands for, the candidates' list lines and the checks of its OK button.
// No window here, so each rule can be tried on its own.
class CardManagementChoices {
 public:
  // The smallest start number from the card number up that no runner holds.
  static int32_t ProposedStartNumber(const clsMainData& mainData, int32_t cardNumber);
  // The classes of the course, in table order, joined by the language's
  // list separator; "---" without a course or without such a class.
  static QString EstimatedClasses(const clsMainData& mainData, const clsCourseData* course);
  // The first class of the course in table order, or nullptr.
  static const clsClassData* FirstClassOfCourse(const clsMainData& mainData,
                                                const clsCourseData* course);
  // A typed class: by its identity (letter case ignored), else the first
  // class whose name is the same once both are half-width capitals.
  static const clsClassData* FindClass(const clsMainData& mainData, const QString& typed);
  static const clsCourseData* FindCourse(const clsMainData& mainData, const QString& typed);
  // A typed number taken to the nearest whole number, a half to the even
  // one; none when the text is no number or lies outside 1 to 2^31 - 1.
  static std::optional<int32_t> NewStartNumber(const QString& typed);
  // A number typed for an existing competitor, as typed (12.5 stays 12.5).
  static QString TypedRunnerId(const QString& typed);
  // A candidate's line: class, start time, "(000)" start number, name, club.
  static QString CandidateLine(const clsRunnerData& runner);
  // The names the name database suggests for a typed name: the names
  // beginning so and, for an unknown card, the names of the card's number.
  static QStringList NameSuggestions(const clsLocalNameData& nameData, const QString& typed,
                                     int32_t cardNumber, bool unknownCard);
  // True when a typed name or club can enter an open-entry record.
  static bool IsStorableText(const QString& text);
};

}  // namespace OrvikClient2
