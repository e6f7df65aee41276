#include "lapanalysis/files/CsvLapTable.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/CbasGeneralText.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/LapFileText.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/TelvaneConstants.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using basTelvaneCommon::GetResourceText;

QString CsvText(const char* key) {
  return GetResourceText(QLatin1String(key));
}

bool IsOneOf(const QString& cell, std::initializer_list<QString> forms) {
  return std::find(forms.begin(), forms.end(), cell) != forms.end();
}

bool IsOneOf(const QString& cell, const QStringList& forms) {
  return forms.contains(cell);
}

// The titles tables are written with, in both languages of the library
// whatever language is installed (a Japanese list read under the English
// texts, an English one under the Japanese), in the form a cell is compared
// in: the library's English and Japanese texts, Japanese in Latin letters
// and the short forms of spreadsheets.
const QStringList kClassTitles{QStringLiteral("CLASS"), QStringLiteral("**"), QStringLiteral("\u30AF\u30E9\u30B9"),
                               QStringLiteral("\u30AF\u30E9\u30B9\u540D")};
const QStringList kNameTitles{QStringLiteral("NAME"), QStringLiteral("RUNNER"), QStringLiteral("NAMAE"),
                              QStringLiteral("\u6C0F\u540D"), QStringLiteral("\u540D\u524D")};
const QStringList kClubTitles{QStringLiteral("CLUB"), QStringLiteral("SYOZOKU"), QStringLiteral("SHOZOKU"),
                              QStringLiteral("\u6240\u5C5E")};
const QStringList kTotalTitles{QStringLiteral("TIME"),       QStringLiteral("TOTAL"),
                               QStringLiteral("T"),          QStringLiteral("TT"),
                               QStringLiteral("TOTAL TIME"), QStringLiteral("RECORD"),
                               QStringLiteral("RESULT"),     QStringLiteral("\u30BF\u30A4\u30E0"),
                               QStringLiteral("\u6642\u9593"), QStringLiteral("\u6240\u8981\u6642\u9593"),
                               QStringLiteral("\u8A18\u9332"), QStringLiteral("\u6210\u7E3E")};
const QStringList kStartTitles{QStringLiteral("START"), QStringLiteral("STARTTIME"), QStringLiteral("START TIME"),
                               QStringLiteral("\u30B9\u30BF\u30FC\u30C8\u6642\u523B")};
const QStringList kRankTitles{QStringLiteral("RANK"), QStringLiteral("ORDER"), QStringLiteral("POSITION"),
                              QStringLiteral("\u9806\u4F4D")};
const QStringList kSeedTitles{QStringLiteral("SEED"), QStringLiteral("\u30B7\u30FC\u30C9")};
const QStringList kGenderTitles{QStringLiteral("GENDER"), QStringLiteral("SEX"), QStringLiteral("\u6027\u5225")};
const QStringList kNumberTitles{QStringLiteral("START NO"), QStringLiteral("STNO"),
                                QStringLiteral("\u30CA\u30F3\u30D0\u30FC")};
// The cells that make a line or a column one of titles, whatever the
// installed language: the short forms of spreadsheets and the library's
// texts of the class, name, club, time, rank and age in both languages.
const QStringList kScoredTitles{
    QStringLiteral("AGE"),      QStringLiteral("F"),          QStringLiteral("G"),
    QStringLiteral("S"),        QStringLiteral("TOTAL"),      QStringLiteral("**"),
    QStringLiteral("CLASS"),    QStringLiteral("NAME"),       QStringLiteral("RANK"),
    QStringLiteral("RUNNER"),   QStringLiteral("CLUB"),       QStringLiteral("TOTAL TIME"),
    QStringLiteral("RECORD"),   QStringLiteral("RESULT"),     QStringLiteral("\u30AF\u30E9\u30B9"),
    QStringLiteral("\u6C0F\u540D"), QStringLiteral("\u540D\u524D"), QStringLiteral("\u6240\u5C5E"),
    QStringLiteral("\u6240\u8981\u6642\u9593"), QStringLiteral("\u8A18\u9332"), QStringLiteral("\u6210\u7E3E"),
    QStringLiteral("\u9806\u4F4D"), QStringLiteral("\u5E74\u9F62")};

}  // namespace

// The language texts and patterns the header routines compare with, looked
// up once for a whole table instead of once for every cell.
struct CsvLapTable::Titles {
  QString className = CsvText("RES_META_CSV_CLASS");
  QString name = CsvText("RES_META_CSV_NAME");
  QString name2 = CsvText("RES_META_CSV_NAME_2");
  QString club = CsvText("RES_META_CSV_CLUB");
  QString gender = CsvText("RES_META_CSV_GENDER");
  QString total = CsvText("RES_META_CSV_TOTAL_TIME");
  QString record = CsvText("RES_META_CSV_RECORD");
  QString result = CsvText("RES_META_CSV_RESULT");
  QString start = CsvText("RES_META_CSV_START_TIME");
  QString rank = CsvText("RES_META_CSV_RANK");
  QString seed = CsvText("RES_META_CSV_SEED");
  QString age = CsvText("RES_META_CSV_AGE");
  QString number = CsvText("RES_META_CSV_STNO");
  QString finishSymbol = CsvText("RES_META_FINISH_SYMBOL");
  QString startSymbol = CsvText("RES_META_START_SYMBOL");
  QString arrow = CsvText("RES_META_RIGHT_ARROW");

  // The form a cell is compared in: ASCII letters upper-cased and
  // full-width letters, digits, spaces and symbols made ASCII (a Japanese
  // table writes "Ｓ→１" under any language).
  QString ComparedForm(const QString& text) const {
    return gen::ToHalfWidth(text, true, true, true, true, true, false);
  }

  // The titles in the form a cell is compared in, so that "Club" and "CLUB"
  // are both the club's title, whatever the case of the language's text.
  QString classNameForm = ComparedForm(className);
  QString nameForm = ComparedForm(name);
  QString name2Form = ComparedForm(name2);
  QString clubForm = ComparedForm(club);
  QString totalForm = ComparedForm(total);
  QString recordForm = ComparedForm(record);
  QString resultForm = ComparedForm(result);
  QString startForm = ComparedForm(start);
  QString rankForm = ComparedForm(rank);
  QString seedForm = ComparedForm(seed);
  QString ageForm = ComparedForm(age);
  QString genderForm = ComparedForm(gender);
  QString numberForm = ComparedForm(number);
  QString finishSymbolForm = ComparedForm(finishSymbol);
  QString startSymbolForm = ComparedForm(startSymbol);
  QString arrowForm = ComparedForm(arrow);
  Platform::LikePattern legTitle{QStringLiteral("*") + arrowForm + QStringLiteral("#")};
  Platform::LikePattern finishTitle{ComparedForm(CsvText("RES_META_CSV_FINISH")) + QStringLiteral("*")};
  Platform::LikePattern startTitle{ComparedForm(CsvText("RES_META_CSV_START")) + QStringLiteral("*")};
  Platform::LikePattern numberedLeg{QStringLiteral("*-#")};
  // The finish and start titles of either language ("Finish 1", "スタート").
  Platform::LikePattern finishTitles[2]{Platform::LikePattern(QStringLiteral("FINISH*")),
                                        Platform::LikePattern(QStringLiteral("\u30D5\u30A3\u30CB\u30C3\u30B7\u30E5*"))};
  Platform::LikePattern startTitles[2]{Platform::LikePattern(QStringLiteral("START*")),
                                       Platform::LikePattern(QStringLiteral("\u30B9\u30BF\u30FC\u30C8*"))};

  // The highest number among the comma-separated parts of the header once
  // every "-" and arrow is a comma: the count of controls the legs name.
  int ControlCountOf(const QString& upper) const {
    QString parts = gen::ReplaceText(upper, QStringLiteral("-"), QStringLiteral(","));
    parts = gen::ReplaceText(parts, arrowForm, QStringLiteral(","));
    double highest = 0;
    bool any = false;
    for (const QString& part : parts.split(QLatin1Char(','))) {
      const std::optional<double> value = Platform::NumberText::ToNumber(part);
      if (!value) continue;
      highest = any ? std::max(highest, *value) : *value;
      any = true;
    }
    return any ? Platform::Rounding::ToLongHalfEven(highest).value_or(0) : 0;
  }

  // The leg label a leg title stands for; nullopt when the cell is none.
  std::optional<QString> LegLabelOf(QString cell, int controlCount) const {
    if (Platform::NumberText::IsNumeric(cell)) cell.prepend(QLatin1Char('-'));
    const bool hasArrow = !arrowForm.isEmpty() && cell.contains(arrowForm);
    if (!hasArrow && !cell.contains(QLatin1Char('-'))) return std::nullopt;
    cell = gen::ReplaceText(cell, arrowForm, QStringLiteral("-"));
    const QString from = gen::GetSplitItem(cell, 1, QStringLiteral("-"));
    const QString to = gen::GetSplitItem(cell, 2, QStringLiteral("-"));
    if (!(from.isEmpty() || from == startSymbolForm || from == QLatin1String("S") ||
          Platform::NumberText::IsNumeric(from)))
      return std::nullopt;
    const bool finish = IsOneOf(to, {finishSymbolForm, QStringLiteral("G"), QStringLiteral("F")});
    const int leg = finish ? controlCount + 1 : LapFileText::WholeNumber(to);
    return basTelvaneCommon::FormatLegName(controlCount, true, leg);
  }

  QString CanonicalCell(const QString& cell, const QString& original, int controlCount) const {
    if (cell == classNameForm || IsOneOf(cell, kClassTitles)) return className;
    if (IsOneOf(cell, {nameForm, name2Form}) || IsOneOf(cell, kNameTitles)) return name;
    if (cell == clubForm || IsOneOf(cell, kClubTitles)) return club;
    if (IsOneOf(cell, {recordForm, totalForm, resultForm}) || IsOneOf(cell, kTotalTitles)) return total;
    if (IsOneOf(cell, {QStringLiteral("F"), finishSymbolForm}))
      return basTelvaneCommon::FormatLegName(controlCount, true, controlCount + 1);
    if (cell == startForm || IsOneOf(cell, kStartTitles)) return start;
    if (cell == rankForm || IsOneOf(cell, kRankTitles)) return rank;
    if (cell == seedForm || IsOneOf(cell, kSeedTitles)) return seed;
    if (cell == genderForm || IsOneOf(cell, kGenderTitles)) return gender;
    if (cell == numberForm || IsOneOf(cell, kNumberTitles)) return number;
    if (const std::optional<QString> label = LegLabelOf(cell, controlCount)) return *label;
    return original;
  }

  // A header line names the runner's name: it holds the installed
  // language's name title, or one of its cells is a name title of either
  // language (a cell, so that a club "Trail Runners" makes no header).
  bool IsHeader(const QString& upper) const {
    if (upper.contains(name2Form) || upper.contains(nameForm) || upper.contains(QLatin1String("NAME")) ||
        upper.contains(QLatin1String("NAMAE")))
      return true;
    // Most lines hold no title at all: the cells are split only for one that may.
    if (std::none_of(kNameTitles.begin(), kNameTitles.end(), [&upper](const QString& t) { return upper.contains(t); }))
      return false;
    const QStringList cells = upper.split(QLatin1Char(','));
    return std::any_of(cells.begin(), cells.end(), [](const QString& cell) { return IsOneOf(cell, kNameTitles); });
  }

  void Normalize(QString& line) const {
    const QString upper = ComparedForm(line);
    if (!IsHeader(upper)) return;
    const int controlCount = ControlCountOf(upper);
    const QStringList cells = upper.split(QLatin1Char(','));
    const QStringList originals = line.split(QLatin1Char(','));
    QStringList replaced;
    replaced.reserve(cells.size());
    // Empty cells (a row of trailing commas) share one answer.
    std::optional<QString> emptyCell;
    for (qsizetype i = 0; i < cells.size(); ++i) {
      const QString original = i < originals.size() ? originals.at(i) : QString();
      if (cells.at(i).isEmpty() && original.isEmpty()) {
        if (!emptyCell) emptyCell = CanonicalCell(QString(), QString(), controlCount);
        replaced << *emptyCell;
      } else {
        replaced << CanonicalCell(cells.at(i), original, controlCount);
      }
    }
    const QString joined = replaced.join(QLatin1Char(','));
    line = joined.contains(className) ? joined : joined + QLatin1Char(',') + className;
  }

  int Score(const QString& cell) const {
    const QString upper = ComparedForm(cell);
    const bool titleLike =
        legTitle.Matches(upper) || finishTitle.Matches(upper) || startTitle.Matches(upper) ||
        numberedLeg.Matches(upper) ||
        IsOneOf(upper, {finishSymbolForm, resultForm, totalForm, recordForm, rankForm, ageForm, clubForm, name2Form,
                        nameForm, classNameForm}) ||
        IsOneOf(upper, kScoredTitles) ||
        std::any_of(std::begin(finishTitles), std::end(finishTitles), [&upper](const auto& p) { return p.Matches(upper); }) ||
        std::any_of(std::begin(startTitles), std::end(startTitles), [&upper](const auto& p) { return p.Matches(upper); });
    if (titleLike) return 10;
    const std::optional<double> value = Platform::NumberText::ToNumber(upper);
    if (!value) return -1;
    return *value <= 20 ? 1 : 0;
  }
};

void CsvLapTable::NormalizeCsvHeader(QString& line) {
  Titles().Normalize(line);
}

void CsvLapTable::NormalizeCsvHeaders(QStringList& lines) {
  const Titles titles;
  for (QString& line : lines) titles.Normalize(line);
}

int CsvLapTable::GetHeaderScore(const QString& cell) {
  return Titles().Score(cell);
}

qint64 CsvLapTable::HeaderScoreSum(const QStringList& cells) {
  const Titles titles;
  // Empty cells (a row of trailing commas) share one score.
  const int emptyScore = titles.Score(QString());
  qint64 sum = 0;
  for (const QString& cell : cells) sum += cell.isEmpty() ? emptyScore : titles.Score(cell);
  return sum;
}

void CsvLapTable::TransposeCsvLines(QStringList& lines) {
  QList<QStringList> rows;
  rows.reserve(lines.size());
  qsizetype width = 0;
  for (const QString& line : lines) {
    rows.append(line.split(QLatin1Char(',')));
    width = std::max(width, rows.last().size());
  }
  if (width > kMaxTurnedLines || static_cast<double>(width) * static_cast<double>(rows.size()) > kMaxTableCells)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("The table is too large"));
  QStringList turned;
  turned.reserve(width);
  for (qsizetype f = 0; f < width; ++f) {
    QStringList fields;
    fields.reserve(rows.size());
    for (const QStringList& row : rows) fields << (f < row.size() ? row.at(f) : QString());
    turned << fields.join(QLatin1Char(','));
  }
  lines = turned;
}

bool CsvLapTable::LoadImportOnly(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                                 const QString& fileText) {
  QString description;
  bool started = false;
  try {
    std::optional<QStringList> read = LapFileText::ReadLines(path, fileText);
    if (!read || read->isEmpty()) return false;
    QStringList& lines = *read;
    started = true;
    control.OpenProgressWindow();
    control.ReportProgress(0);
    const bool newDataWins = (loadMode & TV_LOADMODE_PRIORITY_NEWDATA) != 0;
    const Titles titles;
    const QString& nameTitle = titles.name;
    const QString& clubTitle = titles.club;
    const QString& sexTitle = titles.gender;
    qsizetype nameColumn = -1;
    qsizetype clubColumn = -1;
    qsizetype sexColumn = -1;
    // The held runners by name without spaces, in class and runner order;
    // the load changes no name.
    QHash<QString, QList<clsLapData*>> byName;
    for (int c = 1; c <= root.ClassCount(); ++c) {
      clsClassData& cls = *root.ClassData(c);
      for (int r = 1; r <= cls.LapCount(); ++r)
        byName[gen::RemoveSpaces(cls.LapData(r)->RunnerName)].append(cls.LapData(r).get());
    }
    const qsizetype last = lines.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
      QString line = lines.at(i);
      if (gen::RemoveSpaces(QString(line).remove(QLatin1Char(','))).isEmpty()) line.clear();
      line = line.trimmed();
      if (control.ProgressVisible() && (i % 20 == 0 || i == last))
        control.ReportProgress(static_cast<int>(std::lround((i + 1) * 100.0 / (last + 1))));
      if (line.isEmpty()) continue;
      titles.Normalize(line);
      QStringList fields = line.split(QLatin1Char(','));
      for (QString& field : fields) field = field.trimmed();
      if (line.contains(nameTitle)) {
        nameColumn = fields.lastIndexOf(nameTitle);
        clubColumn = fields.lastIndexOf(clubTitle);
        sexColumn = fields.lastIndexOf(sexTitle);
        continue;
      }
      if (nameColumn < 0) continue;
      const auto field = [&fields](qsizetype column) {
        return column >= 0 && column < fields.size() ? fields.at(column) : QString();
      };
      const QString name = gen::RemoveSpaces(field(nameColumn));
      const QString club = field(clubColumn);
      const QString sex = field(sexColumn);
      for (clsLapData* runner : byName.value(name)) {
        if (runner->ClubName.isEmpty() || newDataWins) runner->ClubName = club;
        if (runner->Sex.isEmpty()) runner->Sex = sex;
      }
    }
    control.CloseProgressWindow();
    control.ReportProgress(100);
    return true;
  } catch (const Platform::RuntimeError& error) {
    description = error.description();
  } catch (const std::exception& error) {
    description = QString::fromLocal8Bit(error.what());
  }
  control.CloseProgressWindow();
  if (started) control.ReportProgress(100);
  clsTelvane2::SetErrorComment(LapFileText::OpenErrorText(QStringLiteral("clsFileControl.LoadImportOnly"), description));
  return false;
}

}  // namespace Telvane2
