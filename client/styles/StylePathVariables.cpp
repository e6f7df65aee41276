/*
 * Fills in the "$" variables of the texts, file names and folders of style commands by plain
 * replacement, one variable after another on the same string. The three public entry points share
 * the helpers but not the same set of variables. Order matters: a longer name must go before one
 * that begins it, and text put in by one step is seen by the steps after it. Names from the event
 * and the options are made single path components, while whole folders and stored texts go in as
 * they are. The variables of the current object come last.
 */
#include "client/styles/StylePathVariables.h"

#include <QRandomGenerator>
#include <algorithm>

#include "client/base/clsStyleItem.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Common::ObjectRef;

// A value from the event or a style option, made one path component.
QString Component(const QString& value) {
  return gen::ToSinglePathComponent(value);
}

// Replaces all occurrences, case-sensitive, without looking for the end of a word: "$class" also
// matches the start of "$classes".
void Replace(QString& text, const QString& variable, const QString& value) {
  text.replace(variable, value);
}

// The variables of the generated-data writers; of two names that share a
// start the longer comes first.
const QStringList kMultiDayVariables{QStringLiteral("$multi-day-event-id"),
                                     QStringLiteral("$multi-day-event")};
const QStringList kScoreVariables{QStringLiteral("$score-class"), QStringLiteral("$score-leg")};

// The writer gives each of its variables' value at the current object: a
// series, stage or control name from the data, made one path component as
// every other value is. A variable the writer leaves as written stays.
void ReplaceWriterVariables(GeneratedDataWriter* writer, const QStringList& variables,
                            const QVariant& currentObject, QString& text) {
  if (!writer) return;
  for (const QString& variable : variables) {
    if (!text.contains(variable)) continue;
    const QString value = writer->ReplaceMetaExpression(currentObject, variable);
    if (value != variable) Replace(text, variable, Component(value));
  }
}

QString Desktop() {
  return Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kDesktopFolder);
}

QString Documents() {
  return Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kDocumentsFolder);
}

QString StyleFolder(const clsStyleItem& style) {
  return gen::GetFolderPart(gen::ToPlatformSeparators(style.DefinitionFileName));
}

// The closing separator is taken off so that "$app/logs" does not get two in a row.
QString AppFolder() {
  Common::basCommonFunction::LoadCommonSettings();
  return gen::RemovePathSeparator(Common::basCommonFunction::GetAppBaseFolder());
}

void ReplaceDateAndTime(QString& text) {
  // Date and time come from one reading of the clock, so a text with both cannot mix the two sides
  // of midnight. At 14:07:09 the time is "140709".
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  Replace(text, QStringLiteral("$date"), now.toString(QStringLiteral("yyyyMMdd")));
  Replace(text, QStringLiteral("$time"), now.toString(QStringLiteral("HHmmss")));
}

void ReplaceRandom(QString& text) {
  // Draws from 0 to 99999999 and pads to eight digits: 4271 becomes "00004271". There is one draw
  // per call, so several "$random" in a text get the same digits.
  const quint32 number = QRandomGenerator::global()->bounded(100000000u);
  Replace(text, QStringLiteral("$random"),
          QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')));
}

// Longer names first, so that an option whose name begins another's cannot
// take part of the other's variable.
void ReplaceOptions(const clsStyleItem& style, QString& text) {
  const QString prefix = QStringLiteral("$param-");
  if (!text.contains(prefix) || !style.OptionList) return;
  // A copy is sorted, so the style's own options keep their order. With options "size" and
  // "size-unit", going the short way first would turn "$param-size-unit" into the value of "size"
  // followed by "-unit".
  StyleOptionList options = *style.OptionList;
  std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
    return a->OptionName.size() > b->OptionName.size();
  });
  for (const auto& option : options)
    Replace(text, prefix + option->OptionName, Component(option->SelectedValue));
}

// A team of no relay class leaves "$relay-class" as written.
void ReplaceRelayClass(QString& text, const clsRelayClassData* relayClass) {
  if (relayClass) Replace(text, QStringLiteral("$relay-class"), Component(relayClass->FileName()));
}

// Serves both a team as the current object and the team of a runner, so "$relay-class" is filled
// in either case.
void ReplaceRelayTeam(QString& text, const clsRelayTeamData& team) {
  ReplaceRelayClass(text, team.RelayClassData());
  Replace(text, QStringLiteral("$relay-team"),
          Component(team.TeamNumberToString(QStringLiteral("0"))));
}

}  // namespace

void StylePathVariables::ReplaceEventNames(QString& text) const {
  if (!eventData_) return;
  // Must precede "$event", which is its beginning; otherwise "$event-fullname" would become the
  // file name followed by "-fullname".
  Replace(text, QStringLiteral("$event-fullname"), Component(eventData_->EventName()));
  Replace(text, QStringLiteral("$event"), Component(eventData_->FileName()));
}

// Tells whether the object is of a kind handled here, not whether anything was replaced. Two of
// the callers turn to the host on false. Variables that belong to another kind of object stay as
// written.
bool StylePathVariables::ReplaceObjectVariables(QString& text, const QVariant& currentObject,
                                                bool withCompetitor) const {
  if (const auto* classData = ObjectRef::As<clsClassData>(currentObject)) {
    Replace(text, QStringLiteral("$class"), Component(classData->FileName()));
  } else if (const auto* course = ObjectRef::As<clsCourseData>(currentObject)) {
    Replace(text, QStringLiteral("$course"), Component(course->FileName()));
  } else if (const auto* category = ObjectRef::As<clsCategoryData>(currentObject)) {
    Replace(text, QStringLiteral("$category"), Component(category->FileName()));
  } else if (const auto* relayClass = ObjectRef::As<clsRelayClassData>(currentObject)) {
    ReplaceRelayClass(text, relayClass);
  } else if (const auto* team = ObjectRef::As<clsRelayTeamData>(currentObject)) {
    ReplaceRelayTeam(text, *team);
  } else if (const auto* runner = ObjectRef::As<clsRunnerData>(currentObject)) {
    // ReplacePathVariables passes false, so "$competitor" stays in its texts; the file name and
    // folder methods pass true.
    if (withCompetitor)
      Replace(text, QStringLiteral("$competitor"),
              Component(runner->StartNumberToString(QStringLiteral("0"))));
    // A runner fills several variables, from its class, its course and its relay team. One it
    // lacks leaves its variable as written.
    if (const clsClassData* runnerClass = runner->ClassData())
      Replace(text, QStringLiteral("$class"), Component(runnerClass->FileName()));
    if (const clsCourseData* runnerCourse = runner->CourseData())
      Replace(text, QStringLiteral("$course"), Component(runnerCourse->FileName()));
    if (const clsRelayTeamData* runnerTeam = runner->RelayTeamData())
      ReplaceRelayTeam(text, *runnerTeam);
  } else {
    return false;
  }
  return true;
}

// The hook works on the text in place; without a hook the text stays as it is.
void StylePathVariables::AskHost(const QVariant& currentObject, QString& text) const {
  if (metaHook_) metaHook_(currentObject, text);
}

QString StylePathVariables::ReplacePathVariables(const clsStyleItem& style, const QString& text,
                                                 const QVariant& currentObject,
                                                 const clsXmlGeneratedData* holder) const {
  QString result = text;
  Replace(result, QStringLiteral("$temp"), Common::basCommonFunction::GetProcessTempFolder());
  Replace(result, QStringLiteral("$desktop"), Desktop());
  Replace(result, QStringLiteral("$documents"), Documents());
  Replace(result, QStringLiteral("$style"), StyleFolder(style));
  Replace(result, QStringLiteral("$app"), AppFolder());
  // The folder is looked up just for a text that names it. Without a lookup function the variable
  // stays as written.
  if (result.contains(QStringLiteral("$orienteer")) && orienteerFolder_)
    Replace(result, QStringLiteral("$orienteer"), orienteerFolder_());
  ReplaceEventNames(result);
  ReplaceRandom(result);
  // These values may be whole paths, so they are not made single components. Their place in the
  // order counts: a "$date" inside VarStore1 is still replaced by a later step, while a "$temp"
  // inside it is not, as that step is over.
  Replace(result, QStringLiteral("$file"), style.LastExportFile);
  Replace(result, QStringLiteral("$folder"), style.DefaultFolder);
  Replace(result, QStringLiteral("$var1"), style.VarStore1);
  Replace(result, QStringLiteral("$var2"), style.VarStore2);
  Replace(result, QStringLiteral("$var3"), style.VarStore3);
  ReplaceDateAndTime(result);
  ReplaceOptions(style, result);
  // The score writer is not asked here; its variables are filled in file names.
  if (holder)
    ReplaceWriterVariables(holder->MultiDayXmlData(), kMultiDayVariables, currentObject, result);
  // Without a current object the host is not asked either. GetCommandFileName differs here and
  // falls back on owner_.
  if (!currentObject.isValid()) return result;
  if (!ReplaceObjectVariables(result, currentObject, false)) AskHost(currentObject, result);
  return result;
}

QString StylePathVariables::GetCommandFileName(const clsStyleItem& style,
                                               const Platform::XmlNode& fileNameElement,
                                               const QVariant& currentObject,
                                               const clsXmlGeneratedData* holder) const {
  // The default name is returned as it stands, with no variables replaced.
  if (fileNameElement.IsNull()) return style.DefaultFileName;
  QString result = fileNameElement.Text();
  ReplaceEventNames(result);
  ReplaceRandom(result);
  ReplaceDateAndTime(result);
  // owner_ stands in for a missing current object when the writers and the host are asked.
  const QVariant subject = currentObject.isValid() ? currentObject : owner_;
  if (holder) {
    ReplaceWriterVariables(holder->MultiDayXmlData(), kMultiDayVariables, subject, result);
    ReplaceWriterVariables(holder->ScoreXmlData(), kScoreVariables, subject, result);
  }
  if (!ReplaceObjectVariables(result, currentObject, true)) AskHost(subject, result);
  return result;
}

QString StylePathVariables::GetCommandFolder(const clsStyleItem& style,
                                             const Platform::XmlNode& folderElement,
                                             const QVariant& currentObject) const {
  // The desktop serves when the style has no default folder, both as the result for a missing
  // element and as the base for a text without a folder variable.
  const QString base = style.DefaultFolder.isEmpty() ? Desktop() : style.DefaultFolder;
  if (folderElement.IsNull()) return base;
  QString result = folderElement.Text();
  // The folders are held as functions, so just the one that is named gets looked up.
  const std::pair<QString, std::function<QString()>> folders[] = {
      {QStringLiteral("$temp"), [] { return Common::basCommonFunction::GetProcessTempFolder(); }},
      {QStringLiteral("$desktop"), Desktop},
      {QStringLiteral("$documents"), Documents},
      {QStringLiteral("$style"), [&style] { return StyleFolder(style); }},
      {QStringLiteral("$app"), AppFolder},
      {QStringLiteral("$orienteer"), orienteerFolder_},
  };
  // The first entry in table order that the text contains wins, and it alone is replaced: a text
  // with "$temp" and "$app" has "$temp" filled in.
  const auto named = std::find_if(std::begin(folders), std::end(folders),
                                  [&result](const auto& f) { return result.contains(f.first); });
  // A text without a folder variable is combined with the base folder. One that names "$orienteer"
  // while no lookup is set is neither replaced nor combined.
  if (named == std::end(folders))
    result = gen::CombinePath(result, base);
  else if (named->second)
    Replace(result, named->first, named->second());
  ReplaceEventNames(result);
  // The answer is not used: for folders the host is not asked about an object of another kind.
  ReplaceObjectVariables(result, currentObject, true);
  return result;
}

}  // namespace OrvikClient2
