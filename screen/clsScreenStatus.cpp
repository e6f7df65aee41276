/*
 * Turns screen settings into text and back, in two forms. Encode and Decode handle the eight-field
 * form and depend on the same field order, so a field added or moved in one must change in the
 * other. The comma form has its own pair, which carries only mode, controller address and classes.
 */
#include "screen/clsScreenStatus.h"

#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "screen/basScreenConst.h"

namespace OrvikScreen2 {

namespace {
using Common::DelimiterTokens::kResultScreenIdDelimiter;
using Common::DelimiterTokens::kResultScreenStatusDelimiter;

// None and an empty list both give an empty field, which SplitIds reads back as none.
QString JoinIds(const std::optional<QStringList>& ids) {
  return ids ? ids->join(kResultScreenIdDelimiter) : QString();
}

// Every piece, empty ones included; none for an empty field.
std::optional<QStringList> SplitIds(const QString& field) {
  if (field.isEmpty()) return std::nullopt;
  return field.split(kResultScreenIdDelimiter);
}

// Only the file-name part of a name from another node, without control
// characters or the characters a file name cannot hold.
QString CleanHtmlFileName(QString name) {
  name.removeIf([](QChar c) { return c.unicode() < 32; });
  return Common::CbasGeneral::GetFileName(Common::CbasGeneral::RemoveInvalidFileNameChars(name));
}
}  // namespace

QString clsScreenStatus::Encode() const {
  return QStringList{basScreenConst::ScreenModeName(ScreenMode),
                     ControlAddress,
                     JoinIds(SelectedClassIdList),
                     JoinIds(SelectedInterPointIdList),
                     Platform::NumberText::ToText(ContentsInterval),
                     QString::number(ContentsLineSize),
                     HtmlFileName,
                     LimitOnePageByClass ? QStringLiteral("true") : QStringLiteral("false")}
      .join(kResultScreenStatusDelimiter);
}

void clsScreenStatus::Decode(const QString& text) {
  const QStringList fields = text.split(kResultScreenStatusDelimiter);
  // Missing trailing fields read as empty, so a shorter text still decodes and leaves no old value
  // in the record.
  const auto field = [&](int index) { return index < fields.size() ? fields[index] : QString(); };
  // Splitting an empty text gives one empty piece, so at least two fields are needed before the
  // first counts as a mode.
  if (fields.size() <= 1) {
    ScreenMode = basScreenConst::kNoMode;
    ControlAddress.clear();
  } else {
    ScreenMode = basScreenConst::ScreenModeFromName(fields[0]);
    ControlAddress = fields[1];
  }
  SelectedClassIdList = SplitIds(field(2));
  SelectedInterPointIdList = SplitIds(field(3));
  ContentsInterval = static_cast<float>(Platform::NumberText::LeadingNumber(field(4)));
  ContentsLineSize = Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field(5)))
                         .value_or(0);
  HtmlFileName = fields.size() > 6 ? CleanHtmlFileName(fields[6]) : QString();
  // Only the exact lower-case word that Encode writes sets this; a missing field gives false.
  LimitOnePageByClass = field(7) == QLatin1String("true");
}

QString clsScreenStatus::EncodeCommaForm(int mode, const QString& controlAddress,
                                         const std::optional<QStringList>& classIds) {
  // Each id gets a delimiter in front, so ids 3 and 7 are read back as three pieces: an empty one,
  // 3 and 7.
  QString text = basScreenConst::ScreenModeName(mode) + u',' + controlAddress + u',';
  if (classIds)
    for (const QString& id : *classIds) text += kResultScreenIdDelimiter + id;
  return text;
}

clsScreenStatus::CommaForm clsScreenStatus::DecodeCommaForm(const QString& text,
                                                            bool emptyFieldMeansAll) {
  CommaForm form;
  const QStringList fields = text.split(u',');
  // Without an address field the form keeps its defaults: mode -1, no address, no class list.
  if (fields.size() < 2) return form;
  form.ScreenMode = basScreenConst::ScreenModeFromName(fields[0]);
  form.ControlAddress = fields[1];
  if (fields.size() < 3 || (fields[2].isEmpty() && emptyFieldMeansAll)) return form;
  // Every piece counts, the empty one before the first token included.
  form.SelectedClassIdList =
      fields[2].isEmpty() ? QStringList() : fields[2].split(kResultScreenIdDelimiter);
  return form;
}

}  // namespace OrvikScreen2
