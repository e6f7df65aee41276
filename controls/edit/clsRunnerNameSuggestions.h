#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsLocalNameData;
}

namespace OrvikClientCtrl2 {

// The names this computer's name database suggests for the name and club
// boxes of the personal data edit, in the order of their keys. A box that
// holds text gets the names that begin like it; an empty box of a second
// form or of a club gets those stored for exactly the name of the box it
// follows. Texts are given as the user typed them.
class clsRunnerNameSuggestions {
 public:
  explicit clsRunnerNameSuggestions(const OrvikClient2::clsLocalNameData& names) : names_(names) {}

  // Nothing for an empty runner name.
  QStringList RunnerName1(const QString& runnerName1) const;
  QStringList RunnerName2(const QString& runnerName2, const QString& runnerName1) const;
  QStringList ClubName1(const QString& clubName1, const QString& runnerName1) const;
  QStringList ClubName2(const QString& clubName2, const QString& clubName1) const;

 private:
  const OrvikClient2::clsLocalNameData& names_;
};

}  // namespace OrvikClientCtrl2
