/*
 * Keeps the start plans of a class table in a text file and brings them back into the same
 * records. Writing first goes through the classes to decide whether a file is due and in which
 * encoding, then puts out one line for each. Reading looks up the class of each line by name, so
 * the table must hold its classes before Read is called. PlanLine and ApplyLine share the order of
 * the nine fields, and a change to one needs the same change in the other.
 */
#include "eventmanager/document/basStartPlanFile.h"

#include "client/data/basTableFile.h"
#include "client/data/clsManagerClass.h"
#include "client/network/DataFolderFiles.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralTime.h"
#include "common/DamagedLinesNotice.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/CodePage.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2::basStartPlanFile {

namespace {

using Common::basCommonFunction::FormatDecimal;
using OrvikClient2::clsManagerClass;

QString PlanPath(const QString& folder) {
  return OrvikClient2::DataFolderFiles::ResolvePath(folder, kFileName);
}

// A start of exactly 0 counts as no plan, an interval of 0 does not rule one out. The draw values
// have no say, so they alone do not cause a file to be created.
bool HasPlan(const clsManagerClass& record) {
  return record.StartSlotBegin() > 0 && record.StartSlotInterval() >= 0;
}

double PlanTime(const QString& field) {
  return Common::CbasGeneral::TextToTime(field, false, false, 0.0);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; where rounding yields no value,
// 0 is used.
int32_t PlanWholeNumber(const QString& field) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field)).value_or(0);
}

}  // namespace

QString PlanLine(const clsManagerClass& record) {
  const QString name = OrvikClient2::basTableFile::NeedsTabSeparation(record.ClassName())
                           ? OrvikClient2::basTableFile::JoinLine({record.ClassName()}, u',')
                           : record.ClassName();
  return QStringList{name,
                     Common::CbasGeneral::FormatTimeSpan(record.StartSlotBegin()),
                     FormatDecimal(record.StartSlotInterval()),
                     QString::number(record.StartSlotVacantInterval()),
                     QString::number(record.StartSlotVacantBeginSize()),
                     QString::number(record.StartSlotVacantEndSize()),
                     Common::CbasGeneral::FormatTimeSpan(record.StartDrawSlotBegin()),
                     FormatDecimal(record.StartDrawSlotInterval()),
                     QString::number(record.StartDrawSlotSize())}
      .join(u',');
}

void Write(const QString& folder, const ClassTableType& classes) {
  const QString path = PlanPath(folder);
  if (path.isEmpty()) return;
  // An existing file is rewritten even when no class has a plan any more; otherwise Read would
  // bring the removed plans back.
  bool planned = Common::CbasGeneral::FileExists(path);
  const int lcid = Common::basCommonFunction::GetSpecifiedLcid();
  const QByteArray codePage = Platform::CodePage::CodePageForLcid(lcid);
  bool unicode = false;
  for (const auto& record : classes) {
    planned = planned || HasPlan(*record);
    // One name outside the code page switches the whole file to UTF-16. Classes without a plan
    // count too, as they also get a line.
    unicode = unicode || !Platform::CodePage::Holds(record->ClassName(), codePage);
  }
  if (!planned) return;
  Common::TextFileWriter writer(path, unicode ? Common::TextFileWriter::Start::UnicodeMark
                                              : Common::TextFileWriter::Start::Nothing);
  for (const auto& record : classes) {
    if (unicode)
      writer.WriteUnicodeLine(PlanLine(*record));
    else
      writer.WriteAnsiLine(PlanLine(*record), lcid);
  }
  writer.Commit();
}

void Read(const QString& folder, const ClassTableType& classes) {
  const QString path = PlanPath(folder);
  if (path.isEmpty() || !Common::CbasGeneral::FileExists(path)) return;
  std::optional<QStringList> lines;
  try {
    lines = Common::CbasGeneral::ReadTextLinesTellingDamage(path);
  } catch (const std::exception&) {
    return;  // an unreadable plan leaves the classes as they are
  }
  if (!lines) return;
  for (const QString& line : *lines) ApplyLine(line, classes);
}

void ApplyLine(const QString& line, const ClassTableType& classes) {
  if (line.isEmpty()) return;
  const QStringList fields = OrvikClient2::basTableFile::SplitLineAt(line, u',');
  // Find gives a pointer to the table's handle, so the setters below change the class in the table
  // itself, although the table is passed as const.
  const auto* found = classes.Find(fields.value(0));
  if (found == nullptr) return;
  clsManagerClass& record = **found;
  // Older files end after the interval (four fields) or the vacant slots
  // (six); what such a line lacks is cleared, a field of a shorter line kept.
  if (fields.size() > 1) record.setStartSlotBegin(PlanTime(fields[1]));
  if (fields.size() > 2) record.setStartSlotInterval(Platform::NumberText::LeadingNumber(fields[2]));
  if (fields.size() > 3) record.setStartSlotVacantInterval(PlanWholeNumber(fields[3]));
  // The two vacant sizes are taken together or not at all: with five fields the fifth is ignored
  // and both become 0. The three draw values likewise need all nine fields.
  const bool withVacant = fields.size() >= 6;
  record.setStartSlotVacantBeginSize(withVacant ? PlanWholeNumber(fields[4]) : 0);
  record.setStartSlotVacantEndSize(withVacant ? PlanWholeNumber(fields[5]) : 0);
  const bool withDraw = fields.size() >= 9;
  record.setStartDrawSlotBegin(withDraw ? PlanTime(fields[6]) : 0.0);
  record.setStartDrawSlotInterval(withDraw ? Platform::NumberText::LeadingNumber(fields[7]) : 0.0);
  record.setStartDrawSlotSize(withDraw ? PlanWholeNumber(fields[8]) : 0);
}

}  // namespace OrvikEventManager2::basStartPlanFile
