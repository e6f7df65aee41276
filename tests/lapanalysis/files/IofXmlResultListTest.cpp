/*
 * Fills a lap library in memory, saves it as an IOF XML result list and checks what was written in
 * two ways. SaveAndRead parses the file into a tree of Node values, so that a test can compare the
 * names and order of elements, their texts and attributes. FaultAgainstTheStandard puts the same
 * bytes through a DTD validator, which knows nothing of the runners. The first two tests pin exact
 * values, the third the validity of a wide mix of runners, and the last starts from a list read
 * from disk. The Node pointers handed round point into the tree, so the top node has to outlive
 * them.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "LapFileTestSupport.h"
#include "platform/XmlDocument.h"
#include "lapanalysis/model/clsCourseData.h"

namespace {

using namespace Telvane2;
using TelvaneTest::Hms;
using TelvaneTest::LapFileTest;

// One element of the written list with its attributes, text and children.
struct Node {
  QString name;
  QXmlStreamAttributes attributes;
  QString text;
  QList<Node> children;

  // Child names in document order with repeats kept, so one comparison checks presence, order and
  // count together.
  QStringList ChildNames() const {
    QStringList names;
    for (const Node& child : children) names << child.name;
    return names;
  }
  // The first child of that name, or null. The pointer leads into this node's own list and holds
  // only while the node lives and its list is unchanged.
  const Node* Child(const QString& childName) const {
    for (const Node& child : children)
      if (child.name == childName) return &child;
    return nullptr;
  }
  QString Text(const QString& path) const {
    const Node* node = this;
    for (const QString& part : path.split(QLatin1Char('/'))) {
      node = node->Child(part);
      if (!node) return QStringLiteral("<none>");
    }
    return node->text;
  }
  // Every direct child of that name, in document order; deeper descendants are not searched.
  QList<const Node*> All(const QString& childName) const {
    QList<const Node*> found;
    for (const Node& child : children)
      if (child.name == childName) found << &child;
    return found;
  }
};

// Expects the reader to stand on a start element and leaves it on the matching end element. Each
// nested call uses up its child's end tag, so the end tag this loop meets is its own. Malformed
// input makes atEnd() true, which ends the loop with a partial node; the caller has to ask the
// reader for the error.
Node ReadNode(QXmlStreamReader& reader) {
  Node node{reader.name().toString(), reader.attributes(), {}, {}};
  while (!reader.atEnd()) {
    reader.readNext();
    // Pieces of pure white space are dropped, so line breaks and indentation between elements
    // don't count as text.
    if (reader.isStartElement()) node.children << ReadNode(reader);
    else if (reader.isCharacters() && !reader.isWhitespace()) node.text += reader.text();
    else if (reader.isEndElement()) break;
  }
  return node;
}

// Tests put their data into root_, and files_ writes it out. The helpers below use EXPECT rather
// than ASSERT, because a fatal assertion can only return from a void function.
class IofXmlResultListTest : public LapFileTest {
 protected:
  // Tests also call AddClass themselves to set the course number and length, before or between
  // calls of this helper. They count on a second AddClass with the same name giving the class
  // already held, so that all its runners end up in one ClassResult. The returned runner can still
  // be changed until the list is saved.
  std::shared_ptr<clsLapData> AddRunner(const QString& cls, const QString& name, const QString& result,
                                        const QString& rank = QString()) {
    auto runner = root_->AddClass(cls)->AddLap();
    runner->RunnerName = name;
    runner->SetResult(result);
    runner->Rank = rank;
    return runner;
  }
  // Saves to a fixed path, so a second call in a test writes over the first file. The tree
  // returned is a copy free of the file and the reader.
  Node SaveAndRead() {
    const QString path = out_.filePath(QStringLiteral("results.xml"));
    EXPECT_TRUE(files_.SaveLapFile(path));
    const QByteArray bytes = Read(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"?>")) << bytes.left(60).toStdString();
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
    Node top = ReadNode(reader);
    // Checked only after the whole tree is read, since a document cut short or badly nested shows
    // its error at the point where reading stops.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return top;
  }
  // The person results of the class, by family name.
  static QMap<QString, const Node*> ResultsOf(const Node& top, const QString& cls) {
    // A later runner with the same family name replaces an earlier one, so names within a class
    // have to differ in the tests. The map sorts its keys, so the order of the runners in the file
    // is lost here.
    QMap<QString, const Node*> results;
    for (const Node* classResult : top.All(QStringLiteral("ClassResult"))) {
      if (classResult->Text(QStringLiteral("ClassShortName")) != cls) continue;
      for (const Node* person : classResult->All(QStringLiteral("PersonResult")))
        results.insert(person->Text(QStringLiteral("Person/PersonName/Family")), person);
    }
    return results;
  }
  static QStringList Splits(const Node& person) {
    QStringList splits;
    for (const Node* split : person.Child(QStringLiteral("Result"))->All(QStringLiteral("SplitTime")))
      splits << split->attributes.value(QLatin1String("sequence")).toString() + QLatin1Char('|') +
                    split->Text(QStringLiteral("ControlCode")) + QLatin1Char('|') + split->Text(QStringLiteral("Time"));
    return splits;
  }
};

TEST_F(IofXmlResultListTest, TheListFollowsTheElementOrderOfTheResultList) {
  root_->EventData().EventName = QStringLiteral("Kitayama Spring Middle");
  // The day number 46131 is 2026-04-19. The update date below adds the time of day as a fraction
  // to the same number, and the list has to take it apart again into Date and Clock.
  root_->EventData().EventDate.SetValue(46131);
  root_->MetaData().LastUpdateDate = 46131 + Hms(18, 5, 9);
  auto course = root_->AddCourse(1);
  course->SetControlCount(3);
  // The first element names the pair type, and the bare braces after it take that type.
  for (const auto& [p, code] : {std::pair{1, 31}, {2, 45}, {3, 52}}) course->SetControlNum(p, code);
  auto cls = root_->AddClass(QStringLiteral("M21E"));
  cls->CourseNum = 1;
  cls->Length = 2500;
  cls->Climb = 120;
  // The start is 23:30:00 and the result 1:05:07, so the finish falls after midnight: 24:35:07 has
  // to be written as 00:35:07. The two laps, 30:00 and 35:07, add up to the same 65:07 as the
  // result.
  auto runner = AddRunner(QStringLiteral("M21E"), QStringLiteral("Watanabe Takuya"), QStringLiteral("1:05:07"),
                          QStringLiteral("1"));
  runner->ID = 101;
  runner->Ecard = 8001001;
  // The sex is held as the Japanese character for male and has to come out as the code "M".
  runner->Sex = QStringLiteral("\u7537");
  runner->ClubName = QStringLiteral("Osaka OLC");
  runner->StartTime.SetValue(Hms(23, 30, 0));
  runner->SetLap(1, Hms(0, 30, 0));
  runner->SetLap(2, Hms(0, 35, 7));

  const Node top = SaveAndRead();
  EXPECT_EQ(top.name, QStringLiteral("ResultList"));
  EXPECT_EQ(top.attributes.value(QLatin1String("status")), QLatin1String("complete"));
  EXPECT_EQ(top.ChildNames(), QStringList({"IOFVersion", "Event", "ClassResult", "ModifyDate"}));
  EXPECT_EQ(top.Child(QStringLiteral("IOFVersion"))->attributes.value(QLatin1String("version")), QLatin1String("2.0.3"));
  const Node& event = *top.Child(QStringLiteral("Event"));
  EXPECT_EQ(event.ChildNames(), QStringList({"EventId", "Name", "EventClassificationId", "StartDate"}));  // no WebURL
  EXPECT_EQ(event.Text(QStringLiteral("StartDate/Date")), QStringLiteral("2026-04-19"));
  EXPECT_EQ(top.Text(QStringLiteral("ModifyDate/Date")), QStringLiteral("2026-04-19"));
  EXPECT_EQ(top.Text(QStringLiteral("ModifyDate/Clock")), QStringLiteral("18:05:09"));

  const Node& classResult = *top.Child(QStringLiteral("ClassResult"));
  EXPECT_EQ(classResult.ChildNames(), QStringList({"ClassShortName", "PersonResult"}));
  const Node& person = *classResult.Child(QStringLiteral("PersonResult"));
  EXPECT_EQ(person.ChildNames(), QStringList({"Person", "Club", "Result"}));
  EXPECT_EQ(person.Child(QStringLiteral("Person"))->ChildNames(), QStringList({"PersonName", "PersonId"}));
  EXPECT_EQ(person.Child(QStringLiteral("Person"))->attributes.value(QLatin1String("sex")), QLatin1String("M"));
  EXPECT_EQ(person.Child(QStringLiteral("Club"))->ChildNames(),
            QStringList({"ClubId", "ShortName", "CountryId"}));
  const Node* country = person.Child(QStringLiteral("Club"))->Child(QStringLiteral("CountryId"));
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(country, nullptr);
  EXPECT_EQ(country->attributes.value(QLatin1String("value")), QLatin1String("other"));
  const Node& result = *person.Child(QStringLiteral("Result"));
  EXPECT_EQ(result.ChildNames(), QStringList({"StartNumber", "CCardId", "StartTime", "FinishTime", "Time",
                                              "ResultPosition", "CompetitorStatus", "CourseVariation", "SplitTime",
                                              "SplitTime", "SplitTime"}));
  EXPECT_EQ(result.Text(QStringLiteral("StartTime/Clock")), QStringLiteral("23:30:00"));
  EXPECT_EQ(result.Text(QStringLiteral("FinishTime/Clock")), QStringLiteral("00:35:07"));
  // The format is MM:SS, so the hour goes into the minutes: 1:05:07 is 65:07.
  EXPECT_EQ(result.Text(QStringLiteral("Time")), QStringLiteral("65:07"));
  EXPECT_EQ(result.Child(QStringLiteral("Time"))->attributes.value(QLatin1String("timeFormat")), QLatin1String("MM:SS"));
  EXPECT_EQ(result.Child(QStringLiteral("CompetitorStatus"))->attributes.value(QLatin1String("value")),
            QLatin1String("OK"));
  const Node& variation = *result.Child(QStringLiteral("CourseVariation"));
  EXPECT_EQ(variation.ChildNames(), QStringList({"CourseVariationId", "CourseLength", "CourseClimb", "CourseControl",
                                                 "CourseControl", "CourseControl"}));
  EXPECT_EQ(variation.Text(QStringLiteral("CourseLength")), QStringLiteral("2500"));
  EXPECT_EQ(variation.Child(QStringLiteral("CourseControl"))->ChildNames(), QStringList({"Sequence", "ControlCode"}));
  // One split for each control of the course; the runner's laps end at control 2.
  EXPECT_EQ(Splits(person), QStringList({"1|31|30:00", "2|45|65:07", "3|52|<none>"}));
}

// The result list's cases, one runner each.
TEST_F(IofXmlResultListTest, StatusNamesNumbersAndCoursesOfEachRunner) {
  auto course = root_->AddCourse(1);
  course->SetControlCount(3);
  for (const auto& [p, code] : {std::pair{1, 31}, {2, 45}, {3, 52}}) course->SetControlNum(p, code);
  // A and B share course 1 but give different lengths, so the length written for B shows which
  // class it was taken from. C has no course number, and D names course 5, which is not in the
  // library.
  for (const auto& [name, number, length] : {std::tuple{"A", 1, 2500}, {"B", 1, 9000}, {"C", 0, 0}, {"D", 5, 0}}) {
    auto cls = root_->AddClass(QLatin1String(name));
    cls->CourseNum = number;
    cls->Length = length;
  }
  // A rank in brackets stands for a time over the limit and OP for a runner outside the
  // competition; both have an ordinary time, so the status can only come from the rank.
  AddRunner(QStringLiteral("A"), QStringLiteral("Over Time"), QStringLiteral("0:20:00"), QStringLiteral("(3)"));
  AddRunner(QStringLiteral("A"), QStringLiteral("Open Runner"), QStringLiteral("0:30:00"), QStringLiteral("OP"));
  // The missed leg 2 adds nothing to the running time: control 1 is at 5:00, control 3 at 5:00 +
  // 4:00 = 9:00, and the finish at 9:00 + 1:00 = 10:00.
  auto p2 = AddRunner(QStringLiteral("A"), QStringLiteral("Kato Ken"), QStringLiteral("P2"));
  for (const auto& [leg, lap] : {std::pair{1, Hms(0, 5, 0)}, {2, double(TV_TIME_DISQ)}, {3, Hms(0, 4, 0)}, {4, Hms(0, 1, 0)}})
    p2->SetLap(leg, lap);
  // The names in this test also try the split into family and given name: an ideographic space
  // here, then three words, a single word, and two blanks in a row, which must not leave a blank
  // before the given name.
  AddRunner(QStringLiteral("A"), QStringLiteral("Mori\u3000Aya"), QStringLiteral("DNS"));
  AddRunner(QStringLiteral("A"), QStringLiteral("Ueda Mai"), QStringLiteral("DNF"));
  AddRunner(QStringLiteral("A"), QStringLiteral("Sato Jun"), QStringLiteral("MP"));
  AddRunner(QStringLiteral("A"), QStringLiteral("Ito Rin"), QStringLiteral("DISQ"));
  // Neither a time nor a status: this runner is to be left out of the list.
  AddRunner(QStringLiteral("A"), QStringLiteral("No Result"), QString());
  AddRunner(QStringLiteral("B"), QStringLiteral("A B C"), QStringLiteral("0:25:00"));
  AddRunner(QStringLiteral("C"), QStringLiteral("Solo"), QStringLiteral("0:25:00"))->SetLap(1, Hms(0, 25, 0));
  AddRunner(QStringLiteral("D"), QStringLiteral("Two  Spaces"), QStringLiteral("0:25:00"))->SetLap(1, Hms(0, 25, 0));
  root_->AddClass(QStringLiteral("E"));
  AddRunner(QStringLiteral("E"), QStringLiteral("Empty"), QString());

  const Node top = SaveAndRead();
  const QMap<QString, const Node*> a = ResultsOf(top, QStringLiteral("A"));
  // Sorted by the map, not in the order added. "No" is absent, as that runner has no result.
  EXPECT_EQ(a.keys(), QStringList({"Ito", "Kato", "Mori", "Open", "Over", "Sato", "Ueda"}));
  const auto status = [](const Node* person) {
    return person->Child(QStringLiteral("Result"))->Child(QStringLiteral("CompetitorStatus"))->attributes.value(
        QLatin1String("value")).toString();
  };
  const auto resultText = [](const Node* person, const QString& path) {
    return person->Child(QStringLiteral("Result"))->Text(path);
  };
  EXPECT_EQ(status(a["Over"]), QStringLiteral("OverTime"));
  EXPECT_EQ(resultText(a["Over"], QStringLiteral("ResultPosition")), QStringLiteral("<none>"));
  EXPECT_EQ(status(a["Open"]), QStringLiteral("NotCompeting"));
  EXPECT_EQ(status(a["Kato"]), QStringLiteral("MisPunch"));
  EXPECT_EQ(status(a["Sato"]), QStringLiteral("MisPunch"));
  EXPECT_EQ(status(a["Ueda"]), QStringLiteral("DidNotFinish"));
  EXPECT_EQ(status(a["Ito"]), QStringLiteral("Disqualified"));
  EXPECT_EQ(resultText(a["Kato"], QStringLiteral("Time")), QStringLiteral("10:00"));
  // Every control on its place, the missed one without a time; the finish is the Time.
  EXPECT_EQ(Splits(*a["Kato"]), QStringList({"1|31|5:00", "2|45|<none>", "3|52|9:00"}));
  EXPECT_EQ(status(a["Mori"]), QStringLiteral("DidNotStart"));
  EXPECT_EQ(resultText(a["Mori"], QStringLiteral("Time")), QStringLiteral("0:00"));
  EXPECT_EQ(a["Mori"]->Text(QStringLiteral("Person/PersonName/Given")), QStringLiteral("Aya"));
  // ID 0 and card 0 write nothing; no start time, no start and finish clocks.
  EXPECT_EQ(a["Mori"]->Child(QStringLiteral("Result"))->ChildNames(),
            QStringList({"Time", "CompetitorStatus", "CourseVariationId"}));
  // The first runner of the class carries the course, the others its number.
  EXPECT_TRUE(a["Over"]->Child(QStringLiteral("Result"))->Child(QStringLiteral("CourseVariation")));
  EXPECT_EQ(resultText(a["Open"], QStringLiteral("CourseVariationId")), QStringLiteral("1"));

  // Two classes on one course: each first runner has the course, its length from the first class.
  const Node* b = ResultsOf(top, QStringLiteral("B")).value(QStringLiteral("A"));
  EXPECT_EQ(resultText(b, QStringLiteral("CourseVariation/CourseLength")), QStringLiteral("2500"));
  // The whole given name.
  EXPECT_EQ(b->Text(QStringLiteral("Person/PersonName/Given")), QStringLiteral("B C"));
  // No course, and a course number that names no held course: no course, no
  // control codes, and on a course without controls no split but the finish, the Time.
  for (const auto& [cls, family, given] : {std::tuple{"C", "Solo", ""}, {"D", "Two", "Spaces"}}) {
    // The map is a temporary, but the pointer taken from it leads into top and stays good.
    const Node* person = ResultsOf(top, QLatin1String(cls)).value(QLatin1String(family));
    ASSERT_TRUE(person) << cls;
    EXPECT_EQ(person->Text(QStringLiteral("Person/PersonName/Given")), QLatin1String(given));
    EXPECT_FALSE(person->Child(QStringLiteral("Result"))->Child(QStringLiteral("CourseVariation")));
    EXPECT_FALSE(person->Child(QStringLiteral("Result"))->Child(QStringLiteral("CourseVariationId")));
    EXPECT_EQ(Splits(*person), QStringList());
  }
  for (const Node* classResult : top.All(QStringLiteral("ClassResult")))
    if (classResult->Text(QStringLiteral("ClassShortName")) == QLatin1String("E")) {
      // The class keeps its place in the list by name even when its one runner is left out.
      EXPECT_EQ(classResult->ChildNames(), QStringList({"ClassShortName"}));
    }
}

// Checks a written list against the rules of the standard's DTD for result
// lists (the test's own copy, beside the file under the name the standard's
// files give it); the reason of the first fault, or empty when it is valid.
QString FaultAgainstTheStandard(const QByteArray& list, const QString& folder) {
  const QString dtd = folder + QStringLiteral("/IOFdata.dtd");
  // QFile::copy does not overwrite, and a test may call this twice with one folder, so a copy from
  // the call before has to go first.
  QFile::remove(dtd);
  if (!QFile::copy(TelvaneTest::FixturePath(QStringLiteral("iof-2.0.3-resultlist.dtd")), dtd))
    return QStringLiteral("no copy of the rules");
  QByteArray declared = list;
  // The DOCTYPE has to stand after the XML declaration and before the root element, so the list
  // must begin with a declaration; the 2 steps over "?>". The relative system name is looked up
  // beside declared.xml, which is why the rules are copied into the same folder.
  const qsizetype declarationEnd = declared.indexOf("?>");
  declared.insert(declarationEnd + 2, "\n<!DOCTYPE ResultList SYSTEM \"IOFdata.dtd\">");
  const QString path = folder + QStringLiteral("/declared.xml");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(declared) != declared.size())
    return QStringLiteral("not written");
  // Closing flushes the buffered bytes, so that the loader below sees the whole file.
  file.close();
  QString error;
  const auto document = Platform::XmlDocument::LoadFile(path, &error);
  // A list that isn't well formed fails here with the parser's message, before there is anything
  // to validate.
  if (!document) return error;
  return document->ValidateDeclaredType(&error) ? QString() : error;
}

// Every kind of runner and course the library holds gives a list that the
// standard's DTD accepts: a program that validates takes it.
TEST_F(IofXmlResultListTest, EveryListIsValidIofXml203) {
  // The rules are in force: the shape the list had before is refused.
  EXPECT_FALSE(FaultAgainstTheStandard(
                   "<?xml version=\"1.0\"?><ResultList><ClassResult><ClassShortName>A</ClassShortName>"
                   "<PersonResult><Person><PersonName><Family>A</Family><Given>B</Given></PersonName>"
                   "<PersonId/></Person><Club><ClubId/><ShortName>OK</ShortName></Club><Result>"
                   "<CompetitorStatus value=\"OK\"/></Result></PersonResult></ClassResult></ResultList>",
                   out_.path())
                   .isEmpty());

  root_->EventData().EventName = QStringLiteral("Spring");
  // With a site set the event has one more thing to write than in the first test, whose event has
  // no WebURL.
  root_->EventData().OfficialSite = QStringLiteral("https://example.org/spring");
  auto course = root_->AddCourse(1);
  course->SetControlCount(2);
  course->SetControlNum(1, 31);
  course->SetControlNum(2, 45);
  // Course 2 is held but has no controls. Class B runs on it, while C has no course number and D
  // names a course that isn't held.
  root_->AddCourse(2);
  for (const auto& [name, number] : {std::pair{"A", 1}, {"B", 2}, {"C", 0}, {"D", 7}}) {
    auto cls = root_->AddClass(QLatin1String(name));
    cls->CourseNum = number;
    cls->Length = 2500;
  }
  // One row for each kind of outcome: placed, over time, not competing, mispunched, not finished,
  // not started, disqualified and no result at all.
  const struct {
    const char* cls;
    const char* name;
    const char* result;
    const char* rank;
  } runners[] = {
      {"A", "Berg Jonas", "0:30:00", "1"}, {"A", "Lind Sofia", "0:31:00", "(2)"},
      {"A", "Open Ola", "0:32:00", "OP"},  {"A", "Kato Ken", "P1", ""},
      {"A", "Sato Jun", "MP", ""},         {"A", "Ueda Mai", "DNF", ""},
      {"A", "Mori Aya", "DNS", ""},        {"A", "Ito Rin", "DISQ", ""},
      {"A", "Noname", "", ""},             {"B", "Solo Sam", "0:25:00", "1"},
      {"B", "Second Sue", "0:26:00", "2"}, {"C", "Free Fay", "0:20:00", "1"},
      {"D", "Lost Len", "0:20:00", "1"},
  };
  // Everyone gets the same laps with leg 2 missed, whatever the result says. The laps add up to
  // 19:00 and match none of the times above, which does no harm here: a DTD judges elements and
  // attributes, not whether times agree.
  for (const auto& r : runners) {
    auto runner = AddRunner(QLatin1String(r.cls), QLatin1String(r.name), QLatin1String(r.result),
                            QLatin1String(r.rank));
    runner->ClubName = QStringLiteral("OK Linne");
    runner->StartTime.SetValue(Hms(10, 0, 0));
    runner->SetLap(1, Hms(0, 10, 0));
    runner->SetLap(2, TV_TIME_DISQ);
    runner->SetLap(3, Hms(0, 9, 0));
  }
  const QString path = out_.filePath(QStringLiteral("results.xml"));
  ASSERT_TRUE(files_.SaveLapFile(path));
  // Comparing with an empty string instead of testing a flag makes a failure print the validator's
  // reason.
  EXPECT_EQ(FaultAgainstTheStandard(Read(path), out_.path()), QString());
  // The course without controls is given by its length.
  const Node top = SaveAndRead();
  // Looks at both runners of B, not just the first, and expects the length directly under Result
  // rather than inside a CourseVariation.
  for (const Node* person : ResultsOf(top, QStringLiteral("B")))
    EXPECT_EQ(person->Child(QStringLiteral("Result"))->Text(QStringLiteral("CourseLength")),
              QStringLiteral("2500"));
}

// A class read from a SPORTident list with missing punches, a runner who did
// not finish and one disqualified after control 1: the list is valid, and a
// program that reads it by "sequence" finds every split on its control.
TEST_F(IofXmlResultListTest, MissingPunchesLeaveEverySplitOnItsControl) {
  ASSERT_TRUE(files_.LoadLapFile(TelvaneTest::FixturePath(QStringLiteral("results-si.txt"))));
  // Renamed between load and save, so that a name of three words goes through the same list; from
  // here on the runner is found as Bejmer.
  Runner(QStringLiteral("M21E"), QStringLiteral("Watanabe Takuya")).RunnerName = QStringLiteral("Bejmer Max Peter");
  const QString path = out_.filePath(QStringLiteral("results.xml"));
  ASSERT_TRUE(files_.SaveLapFile(path));
  EXPECT_EQ(FaultAgainstTheStandard(Read(path), out_.path()), QString());

  const Node top = SaveAndRead();
  // The controls of each course variation, by its id, as the list gives them.
  QMap<QString, QStringList> controlsOf;
  // This pass has to finish before the checks start: only some runners carry the full
  // CourseVariation, and the others give just its id.
  for (const Node* classResult : top.All(QStringLiteral("ClassResult")))
    for (const Node* person : classResult->All(QStringLiteral("PersonResult")))
      if (const Node* variation = person->Child(QStringLiteral("Result"))->Child(QStringLiteral("CourseVariation"))) {
        QStringList codes;
        for (const Node* control : variation->All(QStringLiteral("CourseControl")))
          codes << control->Text(QStringLiteral("ControlCode"));
        controlsOf[variation->Text(QStringLiteral("CourseVariationId"))] = codes;
      }
  int persons = 0;
  for (const Node* classResult : top.All(QStringLiteral("ClassResult"))) {
    for (const Node* person : classResult->All(QStringLiteral("PersonResult"))) {
      ++persons;
      const Node& result = *person->Child(QStringLiteral("Result"));
      // The id stands inside CourseVariation for a runner who carries the course, and directly
      // under Result for the rest.
      const QString id = result.Child(QStringLiteral("CourseVariation"))
                             ? result.Text(QStringLiteral("CourseVariation/CourseVariationId"))
                             : result.Text(QStringLiteral("CourseVariationId"));
      // An id not collected above gives an empty list, and the size check below then asks for a
      // runner without splits.
      const QStringList& controls = controlsOf[id];
      const QList<const Node*> splits = result.All(QStringLiteral("SplitTime"));
      ASSERT_EQ(splits.size(), controls.size()) << person->Text(QStringLiteral("Person/PersonName/Family")).toStdString();
      for (qsizetype s = 0; s < splits.size(); ++s) {
        // A missing or unreadable attribute turns into 0, which the lower bound refuses. Both
        // bounds are fatal because sequence counts from 1 and is used as an index: sequence 3
        // reads controls.at(2).
        const int sequence = splits.at(s)->attributes.value(QLatin1String("sequence")).toInt();
        ASSERT_GE(sequence, 1);
        ASSERT_LE(sequence, controls.size());
        EXPECT_EQ(splits.at(s)->Text(QStringLiteral("ControlCode")), controls.at(sequence - 1));
      }
    }
  }
  // Counts the runners of all classes, so the loops above cannot pass by finding nobody to check.
  EXPECT_EQ(persons, 7);

  const QMap<QString, const Node*> m21 = ResultsOf(top, QStringLiteral("M21E"));
  // Control 2 is missed but keeps its place, and control 3 still has its time from the start,
  // 10:20.
  EXPECT_EQ(Splits(*m21["Kato"]), QStringList({"1|31|3:20", "2|32|<none>", "3|33|10:20"}));
  EXPECT_EQ(Splits(*m21["Bejmer"]), QStringList({"1|31|3:00", "2|32|7:00", "3|33|9:34"}));
  EXPECT_EQ(m21["Bejmer"]->Text(QStringLiteral("Person/PersonName/Given")), QStringLiteral("Max Peter"));
  const QMap<QString, const Node*> w21 = ResultsOf(top, QStringLiteral("W21E"));
  EXPECT_EQ(Splits(*w21["Ito"]), QStringList({"1|31|3:40", "2|32|8:10", "3|33|11:20"}));
  // Two misses in a row up to the last control still leave three splits, each with its code.
  EXPECT_EQ(Splits(*w21["Mori"]), QStringList({"1|31|3:50", "2|32|<none>", "3|33|<none>"}));
  // The third control here is 35, not 33 as in the other two classes, so the codes have to come
  // from the class's own course.
  EXPECT_EQ(Splits(*ResultsOf(top, QStringLiteral("M40"))["Suzuki"]),
            QStringList({"1|31|4:00", "2|32|8:00", "3|35|12:00"}));
}

}  // namespace
