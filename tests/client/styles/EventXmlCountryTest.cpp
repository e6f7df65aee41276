/*
 * Checks how the country of runners and relay teams is written to the event document, with and
 * without the "country-id" option. The fixture starts a root node on a temporary copy of an event,
 * sends name edits through the journal and waits until they have reached the relay data. The test
 * then builds the document both ways and looks up the same elements in each. The country table has
 * to be in place before the system is initialised, and the edits before a document is built.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EventXmlCanonical.h"
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/journal/clsChangesData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "platform/XmlDocument.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using Platform::XmlNode;

// The child element of `name`, or a null node.
XmlNode Child(const XmlNode& parent, const QString& name) {
  // Looks at direct children only and takes the first match, so an element of the same name deeper
  // down is not found by mistake.
  for (const XmlNode& child : parent.ChildElements())
    if (child.LocalName() == name) return child;
  return XmlNode();
}

// The element of `name` below the document's `section` whose object id is `id`.
XmlNode Element(const Platform::XmlDocument& document, const QString& section, const QString& name,
                const QString& id) {
  for (const XmlNode& child : document.Root().FirstDescendant(section).ChildElements())
    if (child.LocalName() == name && child.Attribute(QStringLiteral("object-id"), QString()) == id)
      return child;
  return XmlNode();
}

// A root node on a copy of the event of "eventxml/event" that loads the name
// database, installed with the delivered country table. Runner 11 gives its
// country, runner 12 only a second club name that is a country's; relay
// team 1 gives its second country name, relay team 2 nothing a country has.
class EventXmlCountryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // QFile::copy does not overwrite, so this fails if the text folder already holds a country
    // table. The copy comes before Init so that the system finds the table when it starts.
    ASSERT_TRUE(QFile::copy(
        qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/CountryId.txt"),
        texts.Folder() + QStringLiteral("CountryId.txt")));
    const QDir fixture(EventXmlTest::FixturePath(QStringLiteral("event")));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
    clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, true, false,
                      false);
    ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
    // The pointer belongs to the component of clientSystem and is valid only as long as that
    // system lives.
    xml = clientSystem.Component<XmlDataComponent>()->XmlData();
    clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    // Every edit puts its country text in a different field: "sverige" as the country, "Norge" as
    // the second club name, "Suomi" as the second country name. The expected table below depends
    // on these positions.
    journal.AddRunnerNameEdit(QStringLiteral("RUNNER_11"), QStringLiteral("Gustav"), QString(),
                              QStringLiteral("Nord OK"), QString(), QStringLiteral("sverige"),
                              QString(), 0, OrvikRunnerSex::None);
    journal.AddRunnerNameEdit(QStringLiteral("RUNNER_12"), QStringLiteral("Hans"), QString(),
                              QStringLiteral("Nord OK"), QStringLiteral("Norge"), QString(),
                              QString(), 0, OrvikRunnerSex::None);
    journal.AddRelayTeamNameEdit(QStringLiteral("RELAY_TEAM_1"), QStringLiteral("North A"),
                                 QString(), QStringLiteral("Nord OK"), QString(),
                                 QStringLiteral("Atlantis"), QStringLiteral("Suomi"));
    journal.FlashStock();
    // The relay team's edit is the last of the batch.
    const auto* relays = dynamic_cast<const clsRelayData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Relay));
    // The cast gives null if the relay role is held by another type; stopping here keeps the wait
    // below from using a null pointer.
    ASSERT_NE(relays, nullptr);
    // The edits arrive asynchronously, so the condition is polled. It accepts a team that is not
    // there yet and ends once the last edit is visible.
    ASSERT_TRUE(ClientSystemTest::WaitFor([relays] {
      const clsRelayTeamData* team = relays->RelayTeamData(QStringLiteral("RELAY_TEAM_1"));
      return team && team->CountryName2() == QLatin1String("Suomi");
    }));
  }

  // The style and the holder are local to each call, so the two builds share no options. With
  // false, AdditionalData stays unset.
  XmlDocumentPtr Build(bool countryIds) {
    clsStyleItem style;
    if (countryIds) style.AdditionalData = QStringList{QStringLiteral("country-id")};
    clsXmlGeneratedData holder;
    return xml->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder);
  }

  TemporaryHome home;
  InstalledTexts texts;
  // Declared before clientSystem and therefore destroyed after it, so the event folder still
  // exists while the system shuts down.
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  clsXmlData* xml = nullptr;
};

TEST_F(EventXmlCountryTest, CompetitorsAndRelayTeamsCarryTheirCountryIdsAndNames) {
  // With ids, the name comes from the table: "sverige" becomes Sweden and SWE, and the unknown
  // "Atlantis" gives way to "Suomi", hence Finland and FIN. Without ids, the country field is
  // written as entered, so runner 12, whose country is only in the club name, has an empty text.
  const struct {
    const char *section, *name, *id;
    QString country, countryId, countryWithoutIds;
  } cases[] = {
      {"competitors", "competitor", "RUNNER_11", "Sweden", "SWE", "sverige"},
      {"competitors", "competitor", "RUNNER_12", "Norway", "NOR", ""},
      {"competitors", "competitor", "RUNNER_21", "", "", ""},
      {"relay-teams", "relay-team", "RELAY_TEAM_1", "Finland", "FIN", "Atlantis"},
      {"relay-teams", "relay-team", "RELAY_TEAM_2", "", "", ""},
  };
  const XmlDocumentPtr withIds = Build(true);
  const XmlDocumentPtr withoutIds = Build(false);
  ASSERT_NE(withIds, nullptr);
  ASSERT_NE(withoutIds, nullptr);
  for (const auto& c : cases) {
    const XmlNode element = Element(*withIds, QString::fromLatin1(c.section),
                                    QString::fromLatin1(c.name), QString::fromLatin1(c.id));
    ASSERT_FALSE(element.IsNull()) << c.id;
    EXPECT_EQ(Child(element, QStringLiteral("country")).Text(), c.country) << c.id;
    const XmlNode countryId = Child(element, QStringLiteral("country-id"));
    // With the option the element is present even for a competitor without a country, as for
    // RUNNER_21. An empty text would not prove that, so presence is checked on its own.
    ASSERT_FALSE(countryId.IsNull()) << c.id;
    EXPECT_EQ(countryId.Text(), c.countryId) << c.id;

    const XmlNode plain = Element(*withoutIds, QString::fromLatin1(c.section),
                                  QString::fromLatin1(c.name), QString::fromLatin1(c.id));
    EXPECT_EQ(Child(plain, QStringLiteral("country")).Text(), c.countryWithoutIds) << c.id;
    // Without the option the element is left out altogether, not written empty.
    EXPECT_TRUE(Child(plain, QStringLiteral("country-id")).IsNull()) << c.id;
  }
}

}  // namespace
}  // namespace OrvikClient2
