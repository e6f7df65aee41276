/*
 * Narrows a register of persons to those with a text that contains what the user typed. The
 * constructor folds the register's texts once and Shown folds the typed text through the same
 * function, so both sides compare alike. The result holds positions into Persons(), not persons.
 */
#include "controls/edit/CompetitorIdFilter.h"

#include <numeric>

#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClientCtrl2 {

CompetitorIdFilter::CompetitorIdFilter(QList<Person> persons) : persons_(std::move(persons)) {
  folded_.reserve(static_cast<size_t>(persons_.size()));
  for (const Person& person : persons_) {
    // A null person still gets a row, of empty texts, so that positions in folded_ and persons_
    // stay the same.
    if (!person) {
      folded_.emplace_back();
      continue;
    }
    folded_.push_back({Folded(person->RunnerName1()), Folded(person->RunnerName2()),
                       Folded(person->ClubName1()), Folded(person->ClubName2()),
                       Folded(person->CompetitorId())});
  }
}

std::vector<int> CompetitorIdFilter::Shown(bool filterOn, const QString& filterText) const {
  std::vector<int> shown;
  if (!filterOn) {
    shown.resize(folded_.size());
    std::iota(shown.begin(), shown.end(), 0);
    return shown;
  }
  // Every string contains the empty one, so without this return the whole register would show.
  if (filterText.isEmpty()) return shown;
  const QString wanted = Folded(Common::basCommonFunction::FromControlText(filterText));
  for (size_t position = 0; position < folded_.size(); ++position)
    for (const QString& text : folded_[position])
      if (text.contains(wanted)) {
        shown.push_back(static_cast<int>(position));
        // One matching text is enough; going on could list the same position twice.
        break;
      }
  return shown;
}

QString CompetitorIdFilter::Folded(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true);
}

}  // namespace OrvikClientCtrl2
