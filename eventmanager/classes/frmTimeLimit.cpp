/*
 * Sets up a two-column window of time limits per class on top of ClassValueWindow and adds a bulk
 * command for each column. For each column the constructor supplies how a record's value is read
 * as text, which typed text is accepted, and how accepted text is written to the record.
 * FillFromPrompt puts its answer through the acceptance check before filling the boxes.
 */
#include "eventmanager/classes/frmTimeLimit.h"

#include <QPushButton>

#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2 {

namespace {

using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::kTimePatternH;
using OrvikClient2::clsManagerClass;
namespace Rules = ManagerBoxRules;

// The largest plain number taken as minutes in a limit time, five hours.
constexpr int kMostLimitMinutes = 300;

// An empty optional means the text is refused. Otherwise the result is the text to show, which can
// differ from what was typed.
std::optional<QString> AcceptedLimitTime(const QString& text) {
  return Rules::WithinOneDay(Rules::LimitTimeText(text, kMostLimitMinutes));
}

std::optional<QString> AcceptedFinishLimit(const QString& text) {
  return Rules::WithinOneDay(Rules::TimeText(text));
}

}  // namespace

// The columns and their rules are both listed in the order of TimeLimitKind, limit time first.
// Keep the three in step, since FillFromPrompt picks a column by that number.
frmTimeLimit::frmTimeLimit(QWidget* parent)
    : ClassValueWindow(
          parent,
          {QStringLiteral("frmTimeLimit"), "RES_WHOLE_SETTING_LIMIT", "RES_WHOLE_SETTING_LIMIT", nullptr, 2,
           6000, 1020,
           {{QStringLiteral("txtData1"), QStringLiteral("lblHeader1"), "RES_WINDOW_LIMIT_TIME", 1080, 1200},
            {QStringLiteral("txtData3"), QStringLiteral("lblHeader3"), "RES_FINISH_LIMIT", 2340, 1200}}},
          {{[](const clsManagerClass& record) { return record.LimitTimeToString(kTimePatternH, QString()); },
            AcceptedLimitTime,
            [](clsManagerClass& record, const QString& text) {
              // Text that gives no time is stored as kNoTime, which is how an emptied box removes
              // the limit.
              record.setLimitTime(Rules::TimeOr(text, kNoTime));
            }},
           {[](const clsManagerClass& record) {
              return record.FinishTimeLimitToString(kTimePatternH, QString());
            },
            AcceptedFinishLimit,
            [](clsManagerClass& record, const QString& text) {
              record.setFinishTimeLimit(Rules::TimeOr(text, kNoTime));
            }}}) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  cmdTimeLimit_ = AddCommand("RES_WHOLE_SETTING_LIMIT_TIME", 2700, 2100);
  cmdTimeLimit_->setObjectName(QStringLiteral("cmdTimeLimit"));
  cmdFinishLimit_ = AddCommand("RES_WHOLE_SETTING_FINISH_LIMIT", 4920, 2100);
  cmdFinishLimit_->setObjectName(QStringLiteral("cmdFinishLimit"));
  connect(cmdTimeLimit_, &QPushButton::clicked, this,
          [this] { RunHandler("cmdTimeLimit_Click", [this] { FillFromPrompt(kLimitTime); }); });
  connect(cmdFinishLimit_, &QPushButton::clicked, this,
          [this] { RunHandler("cmdFinishLimit_Click", [this] { FillFromPrompt(kFinishLimit); }); });
}

void frmTimeLimit::FillFromPrompt(int kind) {
  QPushButton* button = kind == kLimitTime ? cmdTimeLimit_ : cmdFinishLimit_;
  Platform::Prompt::Input input;
  input.prompt = Common::basCommonFunction::GetResourceText(
      kind == kLimitTime ? "RES_WHOLE_SETTING_LIMIT_TIME_CONFIRM" : "RES_WHOLE_SETTING_FINISH_LIMIT_CONFIRM");
  input.title = button->text();
  // A cancelled prompt becomes an empty text, so cancelling and confirming nothing both leave the
  // boxes as they are. The bulk command therefore cannot clear a column.
  const QString answer = Platform::Prompt::Current().AskText(input).value_or(QString());
  if (answer.isEmpty()) return;
  const std::optional<QString> accepted = Accepted(kind, answer);
  if (!accepted) {
    Rules::RefusalBeep();
    return;
  }
  // The accepted form is filled in, not the raw answer.
  FillAll(kind, *accepted);
}

ORVIK_REGISTER_CONTROL(frmTimeLimit)

}  // namespace OrvikEventManager2
