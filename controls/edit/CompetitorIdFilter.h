#pragma once

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace OrvikClient2 {
class clsManagerRunner;
}

namespace OrvikClientCtrl2 {

// The register of competitor ids as the list window filters it. Each
// person's searched texts (both names, both clubs and the id) are folded
// once, when the register is taken, so that a rebuild of the list only looks
// for the typed run of characters in texts ready to compare.
class CompetitorIdFilter {
 public:
  using Person = std::shared_ptr<OrvikClient2::clsManagerRunner>;

  explicit CompetitorIdFilter(QList<Person> persons = {});

  const QList<Person>& Persons() const { return persons_; }
  // The positions of the persons shown, in register order: every person
  // while the filter is off, none while it is on with an empty text, else
  // those with a searched text that holds the folded filter text.
  std::vector<int> Shown(bool filterOn, const QString& filterText) const;

  // Half width and capitals; spaces are kept, so that a space only matches
  // a space.
  static QString Folded(const QString& text);

 private:
  static constexpr int kSearchedTexts = 5;

  QList<Person> persons_;
  std::vector<std::array<QString, kSearchedTexts>> folded_;
};

}  // namespace OrvikClientCtrl2
