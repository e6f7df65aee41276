#include <gtest/gtest.h>

#include "client/journal/LocalNameTables.h"
#include "client/journal/NamePrefixIndex.h"

namespace OrvikClient2 {
namespace {

// A key table whose names repeat, within a key (as a hand-edited cache may
// hold them) and across keys, in other letter cases.
struct RepeatedNames {
  RepeatedNames() {
    names.Insert(QStringLiteral("ANNA"), {QStringLiteral("Anna"), QStringLiteral("ANNA"), QStringLiteral("An Na")});
    names.Insert(QStringLiteral("ANNABERG"), {QStringLiteral("Anna Berg"), QStringLiteral("an na")});
    names.Insert(QStringLiteral("ANNIKA"), {QStringLiteral("Annika")});
    names.Insert(QStringLiteral("BO"), {QStringLiteral("Bo"), QStringLiteral("anna berg")});
  }
  const QStringList keys{QStringLiteral("ANNA"), QStringLiteral("ANNABERG"), QStringLiteral("ANNIKA"),
                         QStringLiteral("BO"), QStringLiteral("NOBODY")};
  DistinctListMap names;
};

TEST(NamePrefixIndexTest, APrefixGivesEachNameOfItsKeysOnceWhereItIsFirstMet) {
  const RepeatedNames table;
  const NamePrefixIndex index(table.keys, table.names);
  struct Case {
    const char* key;
    QStringList listed;
  };
  const Case cases[] = {
      {"A", {"Anna", "An Na", "Anna Berg", "Annika"}},
      {"ANNA", {"Anna", "An Na", "Anna Berg"}},
      {"ANNAB", {"Anna Berg", "an na"}},
      {"ANNI", {"Annika"}},
      {"ANNABERG", {"Anna Berg", "an na"}},
      {"B", {"Bo", "anna berg"}},
      {"ANNABERGX", {}},
      {"N", {}},  // a key without names
      {"Z", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(index.NamesOfPrefix(QString::fromLatin1(c.key)), c.listed) << c.key;
  EXPECT_EQ(NamePrefixIndex().NamesOfPrefix(QStringLiteral("A")), QStringList()) << "an empty index";
}

}  // namespace
}  // namespace OrvikClient2
