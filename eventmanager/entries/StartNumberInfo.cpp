/*
 * Works out which start numbers are taken and which one a late entry gets next. Of collects the
 * numbers of the runner table and hands them to FromNumbers, which sorts them and derives the
 * largest, the next and the first gap; Text then puts two of these into a message. Typed stands
 * apart from them and reads a number out of a typist's text.
 */
#include "eventmanager/entries/StartNumberInfo.h"

#include <algorithm>
#include <limits>

#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

StartNumberInfo StartNumberInfo::Of(const RunnerTableType& runners) {
  std::vector<qint32> numbers;
  numbers.reserve(static_cast<size_t>(runners.Count()));
  for (const auto& runner : runners) numbers.push_back(runner->StartNumber());
  return FromNumbers(std::move(numbers));
}

StartNumberInfo StartNumberInfo::FromNumbers(std::vector<qint32> numbers) {
  StartNumberInfo info;
  if (numbers.empty()) return info;
  std::sort(numbers.begin(), numbers.end());
  info.largest_ = numbers.back();
  // The largest number cannot be followed, so the next number stays unset
  // rather than wrapping round to a negative one.
  info.next_ = info.largest_ == 0 ? kFirstAutomaticNumber
               : info.largest_ < std::numeric_limits<qint32>::max() ? info.largest_ + 1
                                                                    : 0;
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    // With 101, 102 and 105 the loop stops at 102 and reports 103, while the largest is 105 and
    // the next 106.
    if (static_cast<qint64>(numbers[i]) + 1 != numbers[i + 1]) {
      info.firstGap_ = numbers[i] + 1;
      return info;
    }
  }
  // Without a gap, as in 101 and 102, the first free number is the next one, 103.
  if (info.largest_ != 0) info.firstGap_ = info.next_;
  return info;
}

QString StartNumberInfo::Text(const QString& pattern) const {
  const auto shown = [](qint32 number) {
    return number == 0 ? QStringLiteral("---") : QString::number(number);
  };
  QString text = pattern;
  text.replace(QStringLiteral("$1"), shown(firstGap_));
  text.replace(QStringLiteral("$2"), shown(largest_));
  return text;
}

std::optional<qint32> StartNumberInfo::Typed(const QString& text) {
  const QString plain = Common::CbasGeneral::ToHalfWidth(text);
  const std::optional<double> value = Platform::NumberText::ToNumber(plain);
  if (!value) return std::nullopt;
  const std::optional<int32_t> whole = Platform::Rounding::ToLongHalfEven(*value);
  if (!whole || *whole < 1) return std::nullopt;
  return *whole;
}

}  // namespace OrvikEventManager2
