/*
 * Writes a style file with five relay class defaults, starts a root client system on a relay event
 * and compares each style's selection with the classes the event lists. The style file has to be
 * on disk before the root starts, because the styles are looked up from the running system
 * afterwards. A selection has three states: a null pointer, an empty list and a filled list. The
 * second half sets selections by hand and calls ApplySelectionDefaults again on the same style
 * table, to show what a reload replaces and what it leaves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// Once a root node has loaded the relay event, each style's relay class
// selection starts from its default.
TEST(StyleSelectionDefaults, RelayClassSelectionsStartFromTheirDefaults) {
  TemporaryHome home;
  struct Case {
    const char* name;
    const char* select;         // inside the style's "select" element
    std::optional<int> listed;  // the first relay classes listed; none: no list (every one)
  };
  // The words are matched by case: "all" lists both classes, while "ALL" is not recognised and
  // leaves the pointer null. A relay-class element without a default counts as "all", but a
  // missing element gives no list.
  const Case cases[] = {
      {"All", "<relay-class default=\"all\"/>", 2},
      {"Unsaid", "<relay-class/>", 2},
      {"Nothing", "<relay-class default=\"nothing\"/>", 0},
      {"Capitals", "<relay-class default=\"ALL\"/>", std::nullopt},
      {"Without", "", std::nullopt},
  };
  const QString styles = home.Documents() + QStringLiteral("/Orvik2/Style/");
  QDir().mkpath(styles);
  QFile file(styles + QStringLiteral("relay.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<orvik version=\"2.29\">");
  for (const Case& c : cases)
    file.write(QByteArray("<style><name>") + c.name +
               "</name><target>all</target><method>print</method><type>test</type><select>" +
               c.select + "</select></style>");
  file.write("</orvik>");
  // Closing writes out what QFile still buffers, so the whole document is on disk before the root
  // starts.
  file.close();

  QTemporaryDir folder;
  ASSERT_TRUE(ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"), folder.path()));
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));

  const auto* relay = dynamic_cast<const clsRelayData*>(
      clientSystem.DataSystemObject()->DataObject(DataObjectRole::Relay));
  ASSERT_NE(relay, nullptr);
  QStringList relayClasses;
  for (const auto& relayClass : *relay->RelayClassDataTable())
    relayClasses << relayClass->ObjectId();
  // The case table counts on exactly two classes: with more, a default of "all" would no longer
  // equal the first two.
  ASSERT_EQ(relayClasses.size(), 2);

  const clsStyleData* styleData = clientSystem.LocalSystemObject()->StyleDataObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const clsStyleItem* style =
        styleData->StyleItem(QStringLiteral("STYLE_all_print_test_") + QLatin1String(c.name));
    ASSERT_NE(style, nullptr);
    const StyleSelection& selection = style->RelayClassSelectionObjectIdList;
    // Null and empty must stay apart: "Nothing" needs a list with no entries, "Without" needs no
    // list. Being an assertion, this also guards the dereference below.
    ASSERT_EQ(selection != nullptr, c.listed.has_value());
    if (c.listed) {
      // mid(0, 2) yields both classes in table order and mid(0, 0) an empty list, so one
      // comparison serves both counts.
      EXPECT_EQ(*selection, relayClasses.mid(0, *c.listed));
    }
  }

  // Loaded again (another event, a new link): a selection the windows made is
  // dropped by an empty default and kept by another word.
  clsStyleData* table = clientSystem.LocalSystemObject()->StyleDataObject();
  clsStyleItem* without = table->StyleItem(QStringLiteral("STYLE_all_print_test_Without"));
  clsStyleItem* capitals = table->StyleItem(QStringLiteral("STYLE_all_print_test_Capitals"));
  const QStringList chosen{QStringLiteral("RELAY_CLASS_Gone")};
  // Each style gets a list of its own, so a change to one selection cannot show up in the other.
  without->RelayClassSelectionObjectIdList = std::make_shared<QStringList>(chosen);
  capitals->RelayClassSelectionObjectIdList = std::make_shared<QStringList>(chosen);
  ApplySelectionDefaults(*table, *clientSystem.DataSystemObject());
  EXPECT_EQ(without->RelayClassSelectionObjectIdList, nullptr);
  ASSERT_NE(capitals->RelayClassSelectionObjectIdList, nullptr);
  EXPECT_EQ(*capitals->RelayClassSelectionObjectIdList, chosen);
}

}  // namespace
}  // namespace OrvikClient2
