/*
 * Edits three time limits per class in a paged grid whose boxes are only a view of the text lists
 * in texts_. DataSet copies the document into these lists, ShowPage puts one page of them into the
 * boxes, and typing goes straight back into the list, so turning a page loses nothing. The same
 * check serves a box being left, a bulk value and OK. Confirm checks the lists of all pages first
 * and only then writes to the document. While loading_ is set, changes to the boxes count as
 * neither typing nor something to check.
 */
#include "eventmanager/classes/frmScoreTimeLimit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsManagerClass.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/EditBoxWatcher.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/Prompt.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
namespace Rules = ManagerBoxRules;

const QString kTimeLimitRoutine = QStringLiteral("frmScoreTimeLimit");
const QString kTimeLimitFormat = Common::CbasGeneral::kTimePatternH;
// Numbers up to this many are minutes in the competition and maximum boxes.
constexpr int kTimeLimitMaximumMinutes = 300;
constexpr int kTimeLimitBlockLeft = 240;
constexpr int kTimeLimitBlockStep = 6000;
constexpr int kTimeLimitNameWidth = 1500;
constexpr int kTimeLimitBoxOffset = 1560;
constexpr int kTimeLimitBoxStep = 1410;
constexpr int kTimeLimitBoxWidth = 1350;
constexpr int kTimeLimitHeaderTop = 540;
constexpr int kTimeLimitFirstRowTop = 840;
constexpr int kTimeLimitRowStep = 300;
// Everything below the rows follows from the row count: 840 + 15 * 300 + 180 puts the buttons at
// 5520 twips, which makes the window 5520 + 375 + 240 = 6135 high. A change of kRowsPerBlock moves
// both.
constexpr int kTimeLimitButtonTop = kTimeLimitFirstRowTop + frmScoreTimeLimit::kRowsPerBlock * kTimeLimitRowStep + 180;
// Measured from the last box of the second block: 240 + 6000 + 1560 + 2 * 1410 + 1350, plus a
// right margin of 240, gives 12210 twips.
constexpr int kTimeLimitWidth = kTimeLimitBlockLeft + kTimeLimitBlockStep + kTimeLimitBoxOffset + 2 * kTimeLimitBoxStep + kTimeLimitBoxWidth + 240;
constexpr int kTimeLimitHeight = kTimeLimitButtonTop + 375 + 240;

const char* const kTimeLimitHeaderKeys[] = {"RES_LABEL_SCORE_COMPETITION_TIME", "RES_LABEL_SCORE_MAXIMUM_TIME",
                                   "RES_LABEL_SCORE_FINISH_LIMIT_HOUR"};
const char* const kTimeLimitBulkKeys[] = {"RES_BUTTON_WHOLE_SCORE_STANDARD_TIME", "RES_BUTTON_WHOLE_SCORE_MAX_TIME",
                                 "RES_WHOLE_SETTING_FINISH_LIMIT"};
const char* const kTimeLimitPromptKeys[] = {"RES_WHOLE_SETTING_SCORE_STANDARD_TIME_CONFIRM",
                                       "RES_WHOLE_SETTING_SCORE_MAXIMUM_TIME_CONFIRM",
                                       "RES_WHOLE_SETTING_FINISH_LIMIT_CONFIRM"};

int TimeLimitBlockLeft(int block) { return kTimeLimitBlockLeft + (block - 1) * kTimeLimitBlockStep; }
// Rows count from 1 through both blocks, so the remainder starts again at the top for the second
// one: row 16 gives 15 % 15 = 0 and lies at 840 beside row 1, row 17 at 1140 beside row 2.
int TimeLimitRowTop(int row) { return kTimeLimitFirstRowTop + ((row - 1) % frmScoreTimeLimit::kRowsPerBlock) * kTimeLimitRowStep; }
// Row 15 gives 14 / 15 + 1 = 1 and row 16 gives 15 / 15 + 1 = 2.
int TimeLimitBlockOf(int row) { return (row - 1) / frmScoreTimeLimit::kRowsPerBlock + 1; }

}  // namespace

frmScoreTimeLimit::frmScoreTimeLimit(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("frmScoreTimeLimit"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_WHOLE_SETTING_TIME_LIMIT"));
  // Stays set until the constructor's end, so that the handlers connected on the way ignore what
  // happens to half-built boxes.
  loading_ = true;
  lblMessage_ = Placed(new QLabel(GetResourceText("RES_WHOLE_SETTING_TIME_LIMIT"), this), kTimeLimitBlockLeft, 180,
                       6000, 255);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  // Enter takes the same way as the Down arrow, one row on through MoveFrom, while leaving a box
  // by other means runs CheckBox alone.
  watcher_ = new EditBoxWatcher(
      this, kTimeLimitRoutine, [this] { return loading_; }, [this](QLineEdit* box) { MoveFrom(box, 1); },
      [this](QLineEdit* box) { return CheckBox(box); });
  for (int block = 1; block <= 2; ++block)
    for (int column = 0; column < kColumnCount; ++column) {
      auto* header = Placed(new QLabel(GetResourceText(kTimeLimitHeaderKeys[column]), this),
                            TimeLimitBlockLeft(block) + kTimeLimitBoxOffset + column * kTimeLimitBoxStep, kTimeLimitHeaderTop, kTimeLimitBoxWidth, 255);
      header->setObjectName(QStringLiteral("lblHeader%1_%2").arg(column + 1).arg(block));
      header->setAlignment(Qt::AlignRight | Qt::AlignBottom);
      // A header longer than its column takes a second line rather than
      // running into the next column's header.
      header->setWordWrap(true);
      // Headers start hidden because ShowPage shows them only above a block that has rows.
      header->hide();
      lblHeader_[column][block - 1] = header;
    }
  // The tab order runs along the rows: the three boxes of row 1, of row 2, ...
  QWidget* previous = nullptr;
  for (int row = 1; row <= kRowsPerPage; ++row) {
    const int left = TimeLimitBlockLeft(TimeLimitBlockOf(row));
    lblData_[row - 1] = Placed(new QLabel(this), left, TimeLimitRowTop(row) + 30, kTimeLimitNameWidth, 255);
    lblData_[row - 1]->setObjectName(QStringLiteral("lblData%1").arg(row));
    for (int column = 0; column < kColumnCount; ++column) {
      QLineEdit* box = Placed(new QLineEdit(this), left + kTimeLimitBoxOffset + column * kTimeLimitBoxStep, TimeLimitRowTop(row),
                              kTimeLimitBoxWidth, kTimeLimitRowStep);
      box->setObjectName(QStringLiteral("txtData%1_%2").arg(column + 1).arg(row));
      box->setAlignment(Qt::AlignRight);
      // The handlers shared by all boxes get only the box, and read its place in the grid from
      // these two properties.
      box->setProperty("row", row);
      box->setProperty("column", column);
      watcher_->Watch(box);
      // After the watcher, so that the arrows are seen first.
      box->installEventFilter(this);
      // Keeps texts_ equal to what is typed, refused texts included, so OK can still find them.
      // The place in the list comes from the current page: row 3 of page 2 is (2 - 1) * 30 + 3 - 1
      // = 32. The bounds test covers rows beyond the last class.
      connect(box, &QLineEdit::textChanged, this, [this, box, row, column](const QString& text) {
        if (loading_) return;
        const int position = (page_ - 1) * kRowsPerPage + row - 1;
        if (position < texts_[column].size()) texts_[column][position] = text;
      });
      if (previous != nullptr) setTabOrder(previous, box);
      previous = box;
      txtData_[column][row - 1] = box;
    }
  }
  lblPage_ = Placed(new QLabel(this), 9960, 180, 1200, 255);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  lblPage_->setAlignment(Qt::AlignCenter);
  cmdLeft_ = Placed(new OrvikClientCtrl2::ctlFloatButton(this), 9540, 120, 360, 360);
  cmdLeft_->setObjectName(QStringLiteral("cmdLeft"));
  cmdRight_ = Placed(new OrvikClientCtrl2::ctlFloatButton(this), 11220, 120, 360, 360);
  cmdRight_->setObjectName(QStringLiteral("cmdRight"));
  for (auto [arrow, caption] : {std::pair{cmdLeft_, "<"}, std::pair{cmdRight_, ">"}}) {
    arrow->setStyle(OrvikClientCtrl2::ctlFloatButton::fbsRoundButton);
    arrow->setCaption1(QString::fromLatin1(caption));
    arrow->setCaption2(QString());
    arrow->hide();
  }
  for (int column = 0; column < kColumnCount; ++column) {
    cmdBulk_[column] = Placed(new QPushButton(GetResourceText(kTimeLimitBulkKeys[column]), this),
                              kTimeLimitBlockLeft + column * 2040, kTimeLimitButtonTop, 1920, 375);
    cmdBulk_[column]->setObjectName(QStringLiteral("cmdBulk%1").arg(column));
    connect(cmdBulk_[column], &QPushButton::clicked, this, [this, column] {
      Common::RunEventHandler(kTimeLimitRoutine + QStringLiteral(".cmdBulk_Click"),
                              [this, column] { AskBulkValue(column); });
    });
  }
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this), kTimeLimitWidth - 2760,
                  kTimeLimitButtonTop, 1200, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this),
                      kTimeLimitWidth - 1440, kTimeLimitButtonTop, 1200, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  watcher_->setCancelButton(cmdCancel_);
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  Common::ContentWidth::FitTexts(this);
  setFixedSize(Common::frmTwips::ToPixels(kTimeLimitWidth), Common::frmTwips::ToPixels(kTimeLimitHeight));

  connect(cmdLeft_, &OrvikClientCtrl2::ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kTimeLimitRoutine + QStringLiteral(".cmdLeft_Click"), [this] { ShowPreviousPage(); });
  });
  connect(cmdRight_, &OrvikClientCtrl2::ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kTimeLimitRoutine + QStringLiteral(".cmdRight_Click"), [this] { ShowNextPage(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kTimeLimitRoutine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
  loading_ = false;
}

// The boxes lose the focus while the window goes; the watcher must not ask
// a window that is no longer one.
frmScoreTimeLimit::~frmScoreTimeLimit() { delete watcher_; }

// Takes a snapshot: the names and the three text lists are filled in step, so one position means
// the same class in all four. Without a document they stay empty and the page shows no rows.
void frmScoreTimeLimit::DataSet(clsSingleEventManager* aSingleEventManager) {
  document_ = aSingleEventManager;
  classNames_.clear();
  for (QStringList& texts : texts_) texts.clear();
  if (document_) {
    for (const auto& record : document_->ClassTable()) {
      classNames_ << record->ClassName();
      // With false a class may come back without a score record; its competition and maximum time
      // then start as empty boxes. The finish closing hour is kept in the class itself and needs
      // no such record.
      const clsManagerScClass* score = document_->ScoreClassData(record->ClassName(), false);
      texts_[kStandardTime] << (score ? score->StandardTimeToString(kTimeLimitFormat, QString()) : QString());
      texts_[kMaximumTime] << (score ? score->MaximumTimeToString(kTimeLimitFormat, QString()) : QString());
      texts_[kFinishLimit] << record->FinishTimeLimitToString(kTimeLimitFormat, QString());
    }
  }
  page_ = 1;
  ShowPage();
  Focus(kStandardTime, 1);
}

// An empty list still counts as one page, and a full page does not open another: 0 and 30 classes
// give 1, 31 classes give 30 / 30 + 1 = 2.
int frmScoreTimeLimit::PageCount() const {
  return static_cast<int>((std::max<qsizetype>(classNames_.size(), 1) - 1) / kRowsPerPage) + 1;
}

// Rebuilds the boxes from texts_ for page_, which the caller must have set before. The loading_
// flag keeps the new texts from being taken for typing, and lets a box that loses the focus by
// being hidden pass CheckBox.
void frmScoreTimeLimit::ShowPage() {
  loading_ = true;
  const int classCount = static_cast<int>(classNames_.size());
  cmdLeft_->setVisible(page_ > 1);
  // With 31 classes page 1 shows the arrow (31 > 30) and page 2 does not (31 > 60 fails).
  // ShowNextPage relies on this visibility as its limit.
  cmdRight_->setVisible(classCount > page_ * kRowsPerPage);
  lblPage_->setVisible(PageCount() != 1);
  lblPage_->setText(QStringLiteral("%1 / %2").arg(page_).arg(PageCount()));
  for (const auto& headers : lblHeader_)
    for (QLabel* header : headers) header->hide();
  for (int row = 1; row <= kRowsPerPage; ++row) {
    const int position = (page_ - 1) * kRowsPerPage + row - 1;
    const bool shown = position < classCount;
    lblData_[row - 1]->setVisible(shown);
    lblData_[row - 1]->setText(shown ? classNames_[position] : QString());
    for (int column = 0; column < kColumnCount; ++column) {
      QLineEdit* box = txtData_[column][row - 1];
      box->setText(shown ? texts_[column][position] : QString());
      box->setVisible(shown);
      // Only rows 1 and 16 pass the remainder test, so a page of 15 classes leaves the second
      // block without headers and a sixteenth class brings them in.
      if (shown && (row - 1) % kRowsPerBlock == 0) lblHeader_[column][TimeLimitBlockOf(row) - 1]->show();
    }
  }
  loading_ = false;
}

// The arrow's visibility is the only bound on page_. Since isVisible also needs a visible window,
// the call does nothing before the window is shown.
void frmScoreTimeLimit::ShowNextPage() {
  if (!cmdRight_->isVisible()) return;
  ++page_;
  ShowPage();
  Focus(kStandardTime, 1);
}

void frmScoreTimeLimit::ShowPreviousPage() {
  if (!cmdLeft_->isVisible()) return;
  --page_;
  ShowPage();
  // Searches upwards for the last row in use, so that a move up out of row 1 goes on from the
  // bottom. The focus lands in the first column, whichever column the move began in.
  int lastRow = kRowsPerPage;
  while (lastRow > 1 && txtData_[kStandardTime][lastRow - 1]->isHidden()) --lastRow;
  Focus(kStandardTime, lastRow);
}

void frmScoreTimeLimit::Focus(int column, int row) {
  Common::basCommonFunction::SafeSetFocus(txtData_[column][row - 1]);
}

// Works on a column and a text rather than on a box, because bulk values and the texts of pages
// not on show have to pass the same check.
std::optional<QString> frmScoreTimeLimit::Accepted(int column, const QString& text) {
  if (column == kFinishLimit) return Rules::TimeText(text);
  return Rules::LimitTimeText(text, kTimeLimitMaximumMinutes);
}

// The result tells the caller whether the focus may move on: MoveFrom stops on false.
bool frmScoreTimeLimit::CheckBox(QLineEdit* box) {
  if (loading_) return true;
  const std::optional<QString> accepted = Accepted(box->property("column").toInt(), box->text());
  if (!accepted) {
    Rules::RefusalBeep();
    Common::basCommonFunction::SafeSetFocus(box);
    return false;
  }
  // Setting the text also fires textChanged, which carries the accepted form into texts_. An
  // unchanged text is left alone, as setText would move the cursor.
  if (*accepted != box->text()) box->setText(*accepted);
  return true;
}

// A refused text holds the focus. Otherwise step 1 from row 15 leads to row 16, the top of the
// second block; 31 turns to the next page and 0 to the previous one. Below the last class the next
// box is hidden and the focus stays.
void frmScoreTimeLimit::MoveFrom(QLineEdit* box, int step) {
  if (!CheckBox(box)) return;
  const int row = box->property("row").toInt();
  const int column = box->property("column").toInt();
  const int next = row + step;
  if (next > kRowsPerPage) {
    ShowNextPage();
  } else if (next < 1) {
    ShowPreviousPage();
  } else if (txtData_[column][next - 1]->isVisible()) {
    Focus(column, next);
  }
}

bool frmScoreTimeLimit::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || loading_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Down && key != Qt::Key_Up) return QWidget::eventFilter(watched, event);
  Common::RunEventHandler(kTimeLimitRoutine + QStringLiteral(".txtData_KeyDown"),
                          [this, box, key] { MoveFrom(box, key == Qt::Key_Down ? 1 : -1); });
  // The arrow ends here even if the move was refused, so neither the watcher nor the box gets to
  // see it.
  return true;
}

void frmScoreTimeLimit::AskBulkValue(int column) {
  Platform::Prompt::Input input;
  input.prompt = GetResourceText(kTimeLimitPromptKeys[column]);
  input.title = cmdBulk_[column]->text();
  // A cancelled prompt and an empty answer come to the same thing, so a bulk button cannot empty
  // its column.
  const QString answer = Platform::Prompt::Current().AskText(input).value_or(QString());
  if (answer.isEmpty()) return;
  const std::optional<QString> accepted = Accepted(column, answer);
  if (!accepted) {
    Rules::RefusalBeep();
    return;
  }
  // Fills the lists instead of the boxes, which reaches every page at once; ShowPage then brings
  // the current one up to date. The document stays untouched until OK.
  for (QString& text : texts_[column]) text = *accepted;
  ShowPage();
}

void frmScoreTimeLimit::Confirm() {
  if (!document_) return;
  // A refused text the focus left for OK is shown and nothing is written.
  for (int column = 0; column < kColumnCount; ++column)
    for (int position = 0; position < texts_[column].size(); ++position) {
      // Replaces each text by its accepted form while checking, so the writing loop below works on
      // checked texts only. A refusal on any page returns before the first class is written.
      const std::optional<QString> accepted = Accepted(column, texts_[column][position]);
      if (accepted) {
        texts_[column][position] = *accepted;
        continue;
      }
      // Leads back to the refused text: position 47 is on page 47 / 30 + 1 = 2 in row 47 % 30 + 1
      // = 18. The page has to be shown before the focus is set, or the box would belong to another
      // class.
      page_ = position / kRowsPerPage + 1;
      ShowPage();
      Rules::RefusalBeep();
      Focus(column, position % kRowsPerPage + 1);
      return;
    }
  for (int position = 0; position < classNames_.size(); ++position) {
    const auto* found = document_->ClassTable().Find(classNames_[position]);
    if (found == nullptr) continue;
    // With true the score record is asked for even if the class had none, and this also happens
    // for a class whose three boxes are all empty.
    clsManagerScClass* score = document_->ScoreClassData((*found)->ClassName(), true);
    score->setStandardTime(Rules::LimitOf(texts_[kStandardTime][position]));
    score->setMaximumTime(Rules::LimitOf(texts_[kMaximumTime][position]));
    (*found)->setFinishTimeLimit(Rules::LimitOf(texts_[kFinishLimit][position]));
  }
  // Comes after the loop, so whoever listens finds all classes already written.
  document_->NoticeClassDataChanged();
  close();
}

ORVIK_REGISTER_CONTROL(frmScoreTimeLimit)

}  // namespace OrvikEventManager2
