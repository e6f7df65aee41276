/*
 * Checks relay loops in style scripts and a relay result list taken through every way out: XML,
 * HTML and a printed PDF. The stylesheets below share one template for a team's line, and the
 * reader functions bring each kind of output back to the same plain list, a class name followed by
 * its team lines. One expected list can therefore be compared with all of them. Results have to be
 * recorded before a style is applied, as the lists are built from the event document of that
 * moment.
 */
#include <QRegularExpression>

#include "RelayStyleFixture.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"

namespace OrvikClient2::StyleTest {
namespace {

// What every form of the relay result list below shows: the relay class the
// script is at (every one without it) and the line of each relay team of its
// results: team, result, rank, then the runners of its legs.
const QByteArray kRelayLinesSheet = R"xsl(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:param name="param-relay-class"/>
  <xsl:variable name="classes" select="/orvik/export/relay-classes/relay-class[$param-relay-class = '' or @object-id = $param-relay-class]"/>
  <xsl:key name="team" match="/orvik/export/relay-teams/relay-team" use="@object-id"/>
  <xsl:key name="runner" match="/orvik/export/competitors/competitor" use="@object-id"/>
  <xsl:template name="team-line">
    <xsl:variable name="team" select="key('team', @object-id)"/>
    <xsl:value-of select="concat($team/name, ' ', $team/result, ' [', @rank, ']:')"/>
    <xsl:for-each select="$team/members/member">
      <xsl:value-of select="concat(' ', key('runner', @object-id)/name)"/>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>)xsl";

// The relay classes with their teams in result order: as XML, as an HTML
// page and as a print document.
const QByteArray kXmlSheet = R"xsl(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="RelayLines.xsl"/>
  <xsl:template match="/">
    <relay-results>
      <xsl:for-each select="$classes">
        <relay-class name="{name}">
          <xsl:for-each select="relay-result-list/relay-team">
            <team><xsl:call-template name="team-line"/></team>
          </xsl:for-each>
        </relay-class>
      </xsl:for-each>
    </relay-results>
  </xsl:template>
</xsl:stylesheet>)xsl";

// The heading and each item hold plain text without inner tags, which is the shape HtmlLines looks
// for.
const QByteArray kHtmlSheet = R"xsl(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="RelayLines.xsl"/>
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/">
    <html><body>
      <xsl:for-each select="$classes">
        <h1><xsl:value-of select="name"/></h1>
        <ol>
          <xsl:for-each select="relay-result-list/relay-team">
            <li><xsl:call-template name="team-line"/></li>
          </xsl:for-each>
        </ol>
      </xsl:for-each>
    </body></html>
  </xsl:template>
</xsl:stylesheet>)xsl";

// Each relay class becomes a list of its own with the class name in its head. The text fields are
// as wide as the area, 180, and the area ends at 15 + 180 = 195 of the paper's 210, so it lies
// within the sheet. A team line is a single text field, so that it can come back from the PDF as
// one line.
const QByteArray kPrintSheet = R"xsl(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="RelayLines.xsl"/>
  <xsl:output method="xml" encoding="UTF-8"/>
  <xsl:template match="/">
    <orvik version="2.29">
      <print>
        <paper name="A4" orientation="portrait" width="210" height="297"/>
        <flow>
          <area target="all" top="15" left="15" width="180" height="260"/>
          <xsl:for-each select="$classes">
            <list>
              <list-head height="10">
                <text top="2" left="0" width="180" height="7" font-face="sans-serif" font-size="12"><xsl:value-of select="name"/></text>
              </list-head>
              <column-head height="8"/>
              <list-foot height="4"/>
              <lines>
                <xsl:for-each select="relay-result-list/relay-team">
                  <line height="6">
                    <text left="0" width="180" height="6" font-face="sans-serif" font-size="9"><xsl:call-template name="team-line"/></text>
                  </line>
                </xsl:for-each>
              </lines>
            </list>
          </xsl:for-each>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>)xsl";

// Lines as the failure message shows them.
std::string Shown(const QStringList& lines) {
  // Joining to one string makes a failed comparison print readable lines instead of a dump of the
  // list.
  return lines.join(QLatin1Char('\n')).toStdString();
}

// What each form of the result list shows of the relay classes: the class
// name, then its team lines.
QStringList XmlLines(const QString& path) {
  QFile file(path);
  // A file that is missing or no XML comes back as a line saying so, and the failed comparison
  // then names the reason and the path.
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("missing ") + path};
  const auto document = Platform::XmlDocument::LoadText(file.readAll());
  if (!document) return {QStringLiteral("not XML ") + path};
  QStringList lines;
  for (const Platform::XmlNode& relayClass : document->Root().ChildElements()) {
    lines << relayClass.Attribute(QStringLiteral("name"), QString());
    for (const Platform::XmlNode& team : relayClass.ChildElements()) lines << team.Text();
  }
  return lines;
}

QStringList HtmlLines(const QString& path) {
  // The page is made into one long line first, so it does not matter where the HTML breaks between
  // tags. A file that cannot be read gives no lines.
  const QString text =
      Common::CbasGeneral::ReadTextLines(path).value_or(QStringList()).join(QLatin1Char(' '));
  QStringList lines;
  // Takes the text from the opening tag up to the next "<": "<h1>H21</h1>" gives "H21". An item
  // with attributes or with a tag directly inside its text would not be matched, and character
  // entities are left as they stand.
  static const QRegularExpression entry(QStringLiteral("<(?:h1|li)>([^<]*)</"));
  for (const auto& match : entry.globalMatch(text)) lines << match.captured(1);
  return lines;
}

// The lines of the printed pages that hold one of `wanted`, in page order.
QStringList PrintedLines(const QString& pdf, const QStringList& wanted) {
  // Spacing is evened out before comparing, as text taken from a PDF may carry extra blanks. Lines
  // that are not wanted are dropped, so this shows missing, repeated or misplaced lines but not
  // additional ones.
  QStringList lines;
  for (const QString& page : PrintTestBooks::PdfPageTexts(pdf))
    for (const QString& line : page.split(QLatin1Char('\n')))
      if (wanted.contains(line.simplified())) lines << line.simplified();
  return lines;
}

TEST_F(RelayStyleTest, RelayLoopsRunOverTheSelectedRelayClassesAndTheirTeams) {
  // The script empties its stores first, so nothing left from an earlier run can add to the next
  // one. Store 1 collects teams outside any class loop, store 2 inside the relay classes, and
  // store 3 inside ordinary classes.
  WriteStyle(QStringLiteral("Teams"), R"(<select><relay-class/></select><command>
      <store var="1" value=""/><store var="2" value=""/><store var="3" value=""/>
      <each-relay-team><store var="1" value="$var1$relay-team,"/></each-relay-team>
      <each-relay-class><store var="2" value="$var2$relay-class:"/>
        <each-relay-team><store var="2" value="$var2$relay-team,"/></each-relay-team>
      </each-relay-class>
      <each-class><each-relay-team><store var="3" value="$var3$relay-team,"/></each-relay-team></each-class>
    </command>)");
  WriteStyle(QStringLiteral("None"), R"(<select><relay-class default="nothing"/></select>
      <command><each-relay-class><store var="1" value="ran"/></each-relay-class></command>)");
  Start();
  clsStyleItem& style = *Style(QStringLiteral("Teams"));
  // The list is dereferenced from here on, so the test stops if the style has none.
  ASSERT_TRUE(style.RelayClassSelectionObjectIdList)
      << "the default \"all\" selects every relay class once the event is loaded";
  EXPECT_EQ(*style.RelayClassSelectionObjectIdList,
            (QStringList{"RELAY_CLASS_H21", "RELAY_CLASS_D21"}));

  ASSERT_TRUE(Apply(QStringLiteral("Teams")));
  EXPECT_EQ(style.VarStore1, QStringLiteral("1,2,3,4,")) << "the whole event's teams";
  // The inner loop follows the relay class the outer one is at: "h21:" is followed by teams 1 to
  // 3, then "d21:" by team 4.
  EXPECT_EQ(style.VarStore2, QStringLiteral("h21:1,2,3,d21:4,"));
  EXPECT_TRUE(style.VarStore3.isEmpty()) << "a class has no relay teams";

  // Applied to one relay class, the script's team loop runs over its teams.
  ASSERT_TRUE(Apply(QStringLiteral("Teams"), QStringLiteral("RELAY_CLASS_D21")));
  EXPECT_EQ(style.VarStore1, QStringLiteral("4,"));
  ASSERT_TRUE(Apply(QStringLiteral("Teams"), QStringLiteral("RELAY_CLASS_H21")));
  EXPECT_EQ(style.VarStore1, QStringLiteral("1,2,3,"));
  // A relay class that is not there is no target, and no class either.
  ASSERT_TRUE(Apply(QStringLiteral("Teams"), QStringLiteral("RELAY_CLASS_GONE")));
  EXPECT_EQ(style.VarStore1, QStringLiteral("1,2,3,4,"));

  *style.RelayClassSelectionObjectIdList = QStringList{"RELAY_CLASS_D21"};
  ASSERT_TRUE(Apply(QStringLiteral("Teams")));
  // The selection is read at each run: with H21 taken out of it, the loop only visits D21.
  EXPECT_EQ(style.VarStore2, QStringLiteral("d21:4,"));

  const clsStyleItem& none = *Style(QStringLiteral("None"));
  // Selecting nothing is a list that is there and empty, not an absent list; the loop then runs no
  // times.
  ASSERT_TRUE(none.RelayClassSelectionObjectIdList);
  EXPECT_TRUE(none.RelayClassSelectionObjectIdList->isEmpty());
  ASSERT_TRUE(Apply(QStringLiteral("None")));
  EXPECT_TRUE(none.VarStore1.isEmpty());
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();
}

TEST_F(RelayStyleTest, ARelayResultListIsPrintedAndExportedWithItsTeamsInResultOrder) {
  const QString pdf = home.Path() + QStringLiteral("/relay.pdf");
  FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  // The other sheets include this one by its file name, so it has to lie beside them under exactly
  // that name.
  WriteFile(userStyles + QStringLiteral("RelayLines.xsl"), kRelayLinesSheet);
  WriteFile(userStyles + QStringLiteral("RelayXml.xsl"), kXmlSheet);
  WriteFile(userStyles + QStringLiteral("RelayHtml.xsl"), kHtmlSheet);
  WriteFile(userStyles + QStringLiteral("RelayPrint.xsl"), kPrintSheet);
  // The exports inside the loop run once for each relay class and are named after it, while the
  // one after the loop has no current class and therefore shows them all. That last file must be
  // written before the action, which prints it.
  WriteStyle(QStringLiteral("Relay results"), R"(<select><relay-class/><printer/></select><command>
      <each-relay-class>
        <export><folder>$style\Relay</folder><file-name>$relay-class.xml</file-name>
          <transform method="xml">RelayXml.xsl</transform></export>
        <export><folder>$style\Relay</folder><file-name>$relay-class.html</file-name>
          <transform method="unicode-text">RelayHtml.xsl</transform></export>
      </each-relay-class>
      <export><folder>$temp</folder><file-name>RelayResults.xml</file-name>
        <transform method="xml">RelayPrint.xsl</transform></export>
      <action><print method="xml-file">$temp\RelayResults.xml</print></action>
    </command>)");
  // With no loop in this script, the class that names the file and limits the list can only come
  // from the target it is applied to.
  WriteStyle(QStringLiteral("Class results"), R"(<command>
      <export><folder>$style\One</folder><file-name>$relay-class.xml</file-name>
        <transform method="xml">RelayXml.xsl</transform></export></command>)");
  // The stylesheets read relay classes, teams and competitors from the event document, so the
  // engine has to build the real one.
  StartOnTheEventDocuments();
  // Waits until the results are worked out; applied earlier, the lists could lack times and ranks.
  RecordResults();
  clsStyleItem& style = *Style(QStringLiteral("Relay results"));
  style.PrinterDeviceName = QStringLiteral("PDF");
  ASSERT_TRUE(Apply(QStringLiteral("Relay results"), QString(), true))
      << prompt.MessageTexts().join('\n').toStdString();
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join('\n').toStdString();

  // Forest B and Ladies run outside the competition, so they have no rank;
  // North, without a third runner, has not started and is no result.
  const QStringList h21{"H21", "Forest B 1:15:00 []: Dag Erik Frans",
                        "Forest A 1:30:00 [1]: Anders Bertil Carl"};
  // Two legs of 40 minutes make 1:20:00, just as three of 25 make 1:15:00 and three of 30 make
  // 1:30:00 above. Forest B stands first by its time although its rank is empty, and Forest A
  // behind it gets rank 1.
  const QStringList d21{"D21", "Ladies 1:20:00 []: Ida Jenny"};
  const QString exports = userStyles + QStringLiteral("Relay/");
  // The file name is the lower-case form that $relay-class yields, while the list shows the name
  // of the class as entered.
  EXPECT_EQ(Shown(XmlLines(exports + QStringLiteral("h21.xml"))), Shown(h21));
  EXPECT_EQ(Shown(XmlLines(exports + QStringLiteral("d21.xml"))), Shown(d21));
  EXPECT_EQ(Shown(HtmlLines(exports + QStringLiteral("h21.html"))), Shown(h21));
  EXPECT_EQ(Shown(HtmlLines(exports + QStringLiteral("d21.html"))), Shown(d21));
  // The lines serve as both filter and expected result, so the classes must also be printed in
  // this order, H21 before D21.
  EXPECT_EQ(Shown(PrintedLines(pdf, h21 + d21)), Shown(h21 + d21));

  // Aimed at one relay class, the list holds that class only.
  ASSERT_TRUE(xmlData->ApplyStyle(Style(QStringLiteral("Class results")),
                                  QStringLiteral("RELAY_CLASS_D21"), false, true));
  EXPECT_EQ(Shown(XmlLines(userStyles + QStringLiteral("One/d21.xml"))), Shown(d21));
  // A single file shows that the script ran for the target alone and not once for each relay
  // class.
  EXPECT_EQ(QDir(userStyles + QStringLiteral("One")).entryList(QDir::Files),
            QStringList{"d21.xml"});
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
