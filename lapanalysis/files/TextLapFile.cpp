#include "lapanalysis/files/TextLapFile.h"

#include <QStringEncoder>
#include <algorithm>
#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/TextFileWriter.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/TelvaneGeneratorLine.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/CsvLapTable.h"
#include "lapanalysis/files/LapFileText.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/basTelvaneFileNames.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/CodePage.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using basTelvaneCommon::GetResourceText;

QString LapText(const char* key) {
  return GetResourceText(QLatin1String(key));
}

// A value as one field: the reader splits at every comma.
QString WrittenField(const QString& value) {
  QString field = value;
  return field.replace(QLatin1Char(','), QChar(0xFF0C));
}

// The event keys in the order they are written, with the event's values.
struct EventKey {
  const char* key;
  QString clsEventData::*text;  // null for the date
};
const EventKey kEventKeys[] = {
    {"RES_META_EVENT_NAME", &clsEventData::EventName}, {"RES_META_EVENT_DATE", nullptr},
    {"RES_META_EVENT_VENUE", &clsEventData::Terrain},  {"RES_META_EVENT_MEMO", &clsEventData::Memo},
    {"RES_META_WEBSITE", &clsEventData::OfficialSite}, {"RES_META_EVENT_FILENAME", &clsEventData::FileName},
};

// The class keys in the order they are written, with the class's numbers.
struct ClassKey {
  const char* key;
  int clsClassData::*number;
};
const ClassKey kClassKeys[] = {
    {"RES_META_COURCE_LENGTH", &clsClassData::Length},
    {"RES_META_CLIMB_HEIGHT", &clsClassData::Climb},
    {"RES_META_CONTROL_COUNT", &clsClassData::ControlCount},
    {"RES_META_COURSE_NUMBER", &clsClassData::CourseNum},
};

// The columns of a header line: field positions by title, leg columns by leg.
struct Columns {
  qsizetype className = -1;
  qsizetype name = -1;
  qsizetype club = -1;
  qsizetype total = -1;
  qsizetype rank = -1;
  qsizetype start = -1;
  qsizetype seed = -1;
  qsizetype sex = -1;
  qsizetype number = -1;
  qsizetype legs[kMaxLegIndex + 1];
  int highestLeg = 0;

  Columns() { std::fill(std::begin(legs), std::end(legs), -1); }
};

int LegNumberOf(const QString& title, const QString& arrow, int highestLeg) {
  const QStringList parts = title.split(arrow);
  QString number = parts.size() > 2 ? parts.at(1) : parts.value(1);
  number = gen::ToHalfWidth(number, true, true, true, true, false, false);
  const int leg = number == QStringLiteral("\u25CE") ? highestLeg + 1 : LapFileText::WholeNumber(number);
  if (leg < 1 || leg > kMaxLegIndex)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("The leg title %1 names no leg from 1 to 50").arg(title.left(40)));
  return leg;
}

Columns ReadHeader(const Common::CclsSplit& fields) {
  const QString arrow = LapText("RES_META_RIGHT_ARROW");
  const struct {
    const char* key;
    qsizetype Columns::*column;
  } titles[] = {{"RES_META_CSV_CLASS", &Columns::className}, {"RES_META_CSV_NAME", &Columns::name},
                {"RES_META_CSV_CLUB", &Columns::club},       {"RES_META_CSV_TOTAL_TIME", &Columns::total},
                {"RES_META_CSV_RANK", &Columns::rank},       {"RES_META_CSV_START_TIME", &Columns::start},
                {"RES_META_CSV_SEED", &Columns::seed},       {"RES_META_CSV_GENDER", &Columns::sex},
                {"RES_META_CSV_STNO", &Columns::number}};
  QString titleTexts[std::size(titles)];
  for (size_t t = 0; t < std::size(titles); ++t) titleTexts[t] = LapText(titles[t].key);
  Columns columns;
  for (int f = 0; f <= fields.Bound(); ++f) {
    const QString field = fields.Value(f);
    bool named = false;
    for (size_t t = 0; t < std::size(titles) && !named; ++t) {
      if (field != titleTexts[t]) continue;
      columns.*(titles[t].column) = f;
      named = true;
    }
    if (named || arrow.isEmpty() || !field.contains(arrow)) continue;
    const int leg = LegNumberOf(field, arrow, columns.highestLeg);
    columns.legs[leg] = f;
    columns.highestLeg = std::max(columns.highestLeg, leg);
  }
  return columns;
}

// A normalised lap text as a lap value; nullopt leaves the leg as it is.
std::optional<double> TextLapValueOf(const QString& text) {
  if (const std::optional<double> time = Platform::DateText::Parse(text)) return *time;
  if (text == LapText("RES_META_RIGHT_ARROW") || text == QStringLiteral("\u2193") || text == QLatin1String("+"))
    return TV_TIME_SKIP;
  if (text == LapText("RES_META_CROSS_SYMBOL") || text == QLatin1String("--:--") || text == QLatin1String("X") ||
      text == QLatin1String("n/a"))
    return TV_TIME_DISQ;
  if (const std::optional<double> number = Platform::NumberText::ToNumber(text)) {
    if (*number == -2) return TV_TIME_DISQ;
    if (*number == -1) return TV_TIME_SKIP;
  }
  if (text.isEmpty()) return std::nullopt;
  return TV_TIME_NODATA;
}

// A line of a header: one of its fields is the class title. (A runner line
// whose club or name only holds the title's word, such as "Classic OK", is
// a runner line.)
bool IsHeaderLine(const Common::CclsSplit& fields, const QString& classTitle) {
  for (int f = 0; f <= fields.Bound(); ++f)
    if (fields.Value(f) == classTitle) return true;
  return false;
}

// The positive times of a runner that do not fit the longest run of growing
// times (of those runs the one that keeps the earliest legs): each is a split
// earlier than one before it, a station's clock error. Their legs.
QList<int> FallingSplitLegs(clsLapData& runner) {
  QList<int> legs;
  QList<double> times;
  for (int leg = 1; leg <= runner.LegCount(); ++leg) {
    if (runner.Lap(leg) <= 0) continue;
    legs << leg;
    times << runner.Lap(leg);
  }
  const qsizetype count = times.size();
  // The longest growing run that starts at each time.
  QList<int> longest(count, 1);
  for (qsizetype i = count - 1; i >= 0; --i)
    for (qsizetype j = i + 1; j < count; ++j)
      if (times.at(j) >= times.at(i)) longest[i] = std::max(longest.at(i), longest.at(j) + 1);
  int remaining = count == 0 ? 0 : *std::max_element(longest.begin(), longest.end());
  double last = 0;
  QList<int> falling;
  for (qsizetype i = 0; i < count; ++i) {
    if (remaining > 0 && longest.at(i) == remaining && times.at(i) >= last) {
      last = times.at(i);
      --remaining;
    } else {
      falling << legs.at(i);
    }
  }
  return falling;
}

// Reads one text: the state that runs from line to line. The runners of a
// plain table wait until its last line, for the whole table says whether its
// times are split times or laps.
class TextLapReader {
 public:
  TextLapReader(clsTelvane2& root, clsFileControl& control, int loadMode, bool plainTable)
      : root_(root), control_(control), loadMode_(loadMode), plainTable_(plainTable) {}

  void ReadLines(const QStringList& lines, qsizetype first) {
    const QString classTitle = LapText("RES_META_CSV_CLASS");
    const qsizetype last = lines.size() - 1;
    for (qsizetype i = first; i <= last; ++i) {
      QString line = lines.at(i);
      const bool empty = gen::RemoveSpaces(QString(line).remove(QLatin1Char(','))).isEmpty();
      line = line.trimmed();
      if (control_.ProgressVisible() && (i % 20 == 0 || i == last))
        control_.ReportProgress(static_cast<int>(std::lround((i - first + 1) * 100.0 / (last - first + 1))));
      if (empty) continue;
      Common::CclsSplit fields;
      fields.setExpression(QStringLiteral(","), line);
      if (IsHeaderLine(fields, classTitle))
        columns_ = ReadHeader(fields);
      else if (columns_.className >= 0 && columns_.name >= 0)
        ReadRunner(fields);
    }
  }

  // Hands the runners of a plain table to their classes, its split times
  // made laps: the times are split times unless a quarter or more of the
  // steps from one time of a runner to his next fall (laps go up and down,
  // splits only grow). A split that falls is read as a missing punch; the
  // runners that had one are returned, "name (class)", to be told the user.
  QStringList Finish() {
    if (!plainTable_) return {};
    const bool splitTimes = fallingSteps_ == 0 || fallingSteps_ * 4 < timeSteps_;
    QStringList corrected;
    for (const auto& [cls, runner] : pending_) {
      if (splitTimes) {
        const QList<int> falling = FallingSplitLegs(*runner);
        for (const int leg : falling) runner->SetLap(leg, TV_TIME_DISQ);
        if (!falling.isEmpty()) corrected << runner->RunnerName + QStringLiteral(" (") + cls->ClassName() + QLatin1Char(')');
        ToLaps(*runner);
      }
      cls->AddLapObject(runner, loadMode_);
    }
    pending_.clear();
    return corrected;
  }

 private:
  static QString FieldAt(const Common::CclsSplit& fields, qsizetype column) {
    return column < 0 ? QString() : fields.Value(static_cast<int>(column));
  }

  static void ToLaps(clsLapData& runner) {
    double previous = 0;
    for (int leg = 1; leg <= runner.LegCount(); ++leg) {
      const double split = runner.Lap(leg);
      if (split <= 0) continue;
      runner.SetLap(leg, CbasGeneral::LapBetween(previous, split));
      previous = split;
    }
  }

  void CountTimeSteps(clsLapData& runner) {
    double previous = 0;
    for (int leg = 1; leg <= runner.LegCount(); ++leg) {
      const double time = runner.Lap(leg);
      if (time <= 0) continue;
      if (previous > 0) {
        ++timeSteps_;
        if (time < previous) ++fallingSteps_;
      }
      previous = time;
    }
  }

  void ReadRunner(const Common::CclsSplit& fields) {
    QString className = FieldAt(fields, columns_.className);
    if (className.isEmpty()) className = LapText("RES_META_NO_EVENT_NAME");
    if (!class_ || className != previousClassName_) {
      class_ = root_.AddClass(className);
      previousClassName_ = className;
      if (class_->ControlCount == 0) class_->ControlCount = std::max(columns_.highestLeg - 1, 0);
    }
    auto runner = std::make_shared<clsLapData>();
    runner->RunnerName = FieldAt(fields, columns_.name);
    runner->ClubName = FieldAt(fields, columns_.club);
    runner->SetResult(FieldAt(fields, columns_.total));
    runner->Rank = FieldAt(fields, columns_.rank);
    runner->Seed = FieldAt(fields, columns_.seed);
    runner->Sex = FieldAt(fields, columns_.sex);
    runner->ID = LapFileText::WholeNumber(FieldAt(fields, columns_.number));
    const QString start = gen::FormatTimeText(FieldAt(fields, columns_.start), false, gen::kTimePatternHH);
    runner->StartTime.SetValue(Platform::DateText::Parse(start).value_or(0.0));
    for (int leg = 1; leg <= columns_.highestLeg; ++leg) {
      const QString text = gen::FormatTimeText(FieldAt(fields, columns_.legs[leg]), true, gen::kTimePatternHH);
      if (const std::optional<double> value = TextLapValueOf(text)) runner->SetLap(leg, *value);
    }
    if (!plainTable_) {
      class_->AddLapObject(runner, loadMode_);
      return;
    }
    CountTimeSteps(*runner);
    pending_.push_back({class_, runner});
  }

  clsTelvane2& root_;
  clsFileControl& control_;
  const int loadMode_;
  const bool plainTable_;
  Columns columns_;
  QString previousClassName_;
  std::shared_ptr<clsClassData> class_;
  std::vector<std::pair<std::shared_ptr<clsClassData>, std::shared_ptr<clsLapData>>> pending_;
  qint64 timeSteps_ = 0;
  qint64 fallingSteps_ = 0;
};

void ReadKeyLines(clsTelvane2& root, const QStringList& lines, qsizetype end, int loadMode) {
  clsEventData& event = root.EventData();
  for (qsizetype i = 0; i < end; ++i) {
    const QString& line = lines.at(i);
    const QString key = gen::GetSplitItem(line, 1, QStringLiteral("=")).trimmed();
    const QString value = gen::GetSplitItem(gen::GetSplitItem(line, 2, QStringLiteral("=")).trimmed(), 1,
                                            QStringLiteral(","));
    if (loadMode == TV_LOADMODE_NORMAL) {
      for (const EventKey& eventKey : kEventKeys) {
        if (key != QLatin1Char('$') + LapText(eventKey.key)) continue;
        if (!eventKey.text) {
          if (const auto date = Platform::DateText::Parse(value)) event.EventDate.SetValue(*date);
        } else if (eventKey.text == &clsEventData::FileName) {
          // One file name of the event's outputs, never a path.
          event.FileName = basTelvaneFileNames::ToSingleFileName(value);
        } else {
          event.*(eventKey.text) = value;
        }
      }
    }
    for (const ClassKey& classKey : kClassKeys) {
      const QString prefix = QLatin1Char('$') + LapText(classKey.key) + QLatin1Char(':');
      if (!key.startsWith(prefix)) continue;
      const std::shared_ptr<clsClassData> cls = root.ClassData(gen::GetSplitItem(key, 2, QStringLiteral(":")));
      if (!cls) continue;
      int number = LapFileText::WholeNumber(value);
      // A class cannot have more controls than a runner record has legs.
      if (classKey.number == &clsClassData::ControlCount) number = std::clamp(number, 0, kMaxControlCount);
      (*cls).*(classKey.number) = number;
    }
  }
}

// A table of columns separated by runs of spaces, or by tabs, made a table
// of commas.
void MakeCommaSeparated(QStringList& lines) {
  for (const QString& line : lines)
    if (line.contains(QLatin1Char(','))) return;
  for (QString& line : lines) {
    QString collapsed;
    collapsed.reserve(line.size());
    for (const QChar c : line)
      if (c != QLatin1Char(' ') || !collapsed.endsWith(QLatin1Char(' '))) collapsed += c;
    line = collapsed.replace(collapsed.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(' '),
                             QLatin1Char(','));
  }
}

}  // namespace

bool TextLapFile::Save(clsTelvane2& root, const QString& path) {
  try {
    QString text;
    const auto line = [&text](const QString& content) { text += content + QStringLiteral("\r\n"); };
    line(kMark);
    line(QStringLiteral("$LAPFILE Rev=4"));
    const clsEventData& event = root.EventData();
    for (const EventKey& eventKey : kEventKeys) {
      const QString value =
          eventKey.text ? event.*(eventKey.text) : event.EventDate.ToString(QStringLiteral("yyyy/mm/dd"));
      line(QLatin1Char('$') + LapText(eventKey.key) + QLatin1Char('=') + WrittenField(value));
    }
    for (int c = 1; c <= root.ClassCount(); ++c) {
      const clsClassData& cls = *root.ClassData(c);
      if (cls.ControlCount == 0) continue;
      for (const ClassKey& classKey : kClassKeys)
        line(QLatin1Char('$') + LapText(classKey.key) + QLatin1Char(':') + WrittenField(cls.ClassName()) + QLatin1Char('=') +
             QString::number(cls.*(classKey.number)));
    }
    const QString arrow = LapText("RES_META_RIGHT_ARROW");
    const QString cross = LapText("RES_META_CROSS_SYMBOL");
    const QString noData = QStringLiteral("n/a");
    for (int c = 1; c <= root.ClassCount(); ++c) {
      const clsClassData& cls = *root.ClassData(c);
      if (cls.ControlCount == 0) continue;
      line(QString());
      QString header = LapText("RES_META_LAPFILE_HEADER");
      for (int leg = 1; leg <= cls.ControlCount + 1; ++leg)
        header += QLatin1Char(',') + basTelvaneCommon::FormatLegName(cls.ControlCount, true, leg);
      line(header);
      for (int r = 1; r <= cls.LapCount(); ++r) {
        clsLapData& runner = *cls.LapData(r);
        const int legs = runner.LegCount();
        if (legs == 0) continue;
        QStringList fields{WrittenField(cls.ClassName()),
                           QString::number(runner.ID),
                           WrittenField(runner.RunnerName),
                           WrittenField(runner.ClubName),
                           WrittenField(runner.Seed),
                           WrittenField(runner.Sex),
                           runner.StartTime.ToString(QStringLiteral("hh:nn:ss"), false),
                           runner.Result() == cross ? noData : WrittenField(runner.Result()),
                           WrittenField(runner.Rank)};
        for (int leg = 1; leg <= legs; ++leg)
          fields << runner.LapToString(leg, QStringLiteral("hh:nn:ss"), false, noData, arrow, noData);
        for (int leg = legs + 1; leg <= cls.ControlCount + 1; ++leg) fields << noData;
        line(fields.join(QLatin1Char(',')));
      }
    }
    // In the system code page when it holds every character; otherwise (the
    // arrow of the leg titles lacks in CP1252, a Japanese name under it) as
    // UTF-16 with its byte-order mark, which the reader takes as well, so that
    // no title or name turns into question marks.
    const QByteArray codePage = Platform::CodePage::SystemCodePage();
    const QByteArray narrow = Platform::CodePage::Encode(text, codePage);
    const bool fits = Platform::CodePage::Decode(narrow, codePage) == text;
    Common::TextFileWriter writer(path, fits ? Common::TextFileWriter::Start::Nothing
                                             : Common::TextFileWriter::Start::UnicodeMark);
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    writer.WriteBytes(fits ? narrow : QByteArray(utf16(text)));
    writer.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TextLapFile::Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                       const QString& fileText) {
  std::optional<QStringList> read = LapFileText::ReadLines(path, fileText);
  if (!read || read->size() < 2) return false;
  QStringList& lines = *read;
  const bool lapFile = lines.first().contains(kMark);
  qsizetype first = 0;
  if (lapFile) {
    while (first < lines.size() && lines.at(first).startsWith(QLatin1Char('$'))) ++first;
  } else {
    // The library's outputs end every line, the generator line too, with a
    // line break: the test looks past the empty lines at the end.
    qsizetype last = lines.size() - 1;
    while (last > 0 && lines.at(last).trimmed().isEmpty()) --last;
    if (lines.at(last).startsWith(basTelvaneCommon::kGeneratorLineWords)) return false;
    MakeCommaSeparated(lines);
    QStringList firstColumn;
    firstColumn.reserve(lines.size());
    for (const QString& line : lines) firstColumn << line.section(QLatin1Char(','), 0, 0);
    const qint64 columnScore = CsvLapTable::HeaderScoreSum(firstColumn);
    const qint64 rowScore = CsvLapTable::HeaderScoreSum(lines.first().split(QLatin1Char(',')));
    if (columnScore < 1 && rowScore < 1) {
      LapFileText::ShowMessage(LapText("RES_MESSAGE_CSV_HEADER_ERROR"));
      return false;
    }
    if (columnScore >= rowScore) CsvLapTable::TransposeCsvLines(lines);
    CsvLapTable::NormalizeCsvHeaders(lines);
  }
  control.OpenProgressWindow();
  control.ReportProgress(0);
  QStringList corrected;
  try {
    TextLapReader reader(root, control, loadMode, !lapFile);
    reader.ReadLines(lines, first);
    if (lapFile) ReadKeyLines(root, lines, first, loadMode);
    corrected = reader.Finish();
  } catch (...) {
    control.CloseProgressWindow();
    throw;
  }
  if (root.EventData().EventName.isEmpty()) root.EventData().EventName = LapText("RES_META_NO_EVENT_NAME");
  control.CloseProgressWindow();
  if (!corrected.isEmpty())
    LapFileText::ShowMessage(LapText("RES_MESSAGE_SPLIT_TIME_FALLS") + QStringLiteral("\r\n") +
                     corrected.join(QStringLiteral("\r\n")));
  control.ReportProgress(100);
  return true;
}

}  // namespace Telvane2
