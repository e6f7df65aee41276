/*
 * Shows a card reading or given lap data in detail: punches against the event's courses, laps on
 * the chosen course, the label drawing, and buttons that settle a result. Both DataSet methods
 * store their source and call RefreshCardView, which obtains the lap data and hands it to the fill
 * methods in a fixed order. InfoText comes first because it picks the runner FillButtons needs.
 * FillCheckResult makes the check that the lap grid and label read, and FillCardGrid follows them
 * because it runs checks for other courses on the same lap data.
 */
#include "controls/cardviews/ctlCardView.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlCourseCombo.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsCourseData;
using OrvikClient2::clsLapData;

const QString kCardViewRoutine = QStringLiteral("ctlCardView");
const QString kCardTimePattern = QStringLiteral("h\\:nn\\:ss");
// Compared with the runner's basic result as exact text; the two buttons that settle a result
// appear only on a match.
const QString kNoActivateResult = QStringLiteral("NO ACTIVATE");

// Twips.
constexpr int kCardGridTop = 840;
constexpr int kCardGridWidth = 9195;
constexpr int kCardGridWidthBesideLabel = 6375;
constexpr int kCardGridHeight = 4275;
// Leaves room for the battery line without moving the bottom edge: the line starts 15 below the
// shortened grid and is 225 high, and 4035 + 15 + 225 is the full 4275.
constexpr int kCardGridHeightAboveNotice = 4035;
// The grid's left margin, its narrow width and a gap: 60 + 6375 + 120 = 6555.
constexpr int kLabelLeft = 60 + kCardGridWidthBesideLabel + 120;
// The lap captions stand 300 higher, at 5220, just under the card grid, which ends at 840 + 4275 =
// 5115.
constexpr int kLapTop = 5520;
constexpr int kLapGridWidth = 3300;
constexpr int kLapGridHeight = 2415;
constexpr int kCardPanelWidth = 9315;
constexpr int kCardPanelHeight = 8040;
constexpr int kCardButtonLeft = 3540;
constexpr int kCardButtonWidth = 2700;
// The unit code and two time columns. Course columns follow, so this is also the index of the
// first of them.
constexpr int kPunchColumns = 3;
constexpr int kCourseColumnWidth = 450;

const QColor kPunchBack(224, 224, 224);
// The stronger pair marks the chosen course in the card grid and the greyer pair the other
// courses. The result line shares the OK colour but has a brighter fault colour.
const QColor kOkText(0, 0, 128);
const QColor kChosenFaultText(128, 0, 0);
const QColor kResultFaultText(192, 0, 0);
const QColor kOtherOkText(64, 64, 128);
const QColor kOtherFaultText(128, 64, 64);

QLabel* CardViewLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* CardViewButton(const QString& name, const char* key, QWidget* parent) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(name);
  return button;
}

// The event's own copy of a course, which the lap data keeps while it checks.
std::shared_ptr<const clsCourseData> EventCourse(const OrvikClient2::clsMainData& mainData,
                                                 const clsCourseData* course) {
  if (course == nullptr) return nullptr;
  // The chooser yields a plain pointer, but the check needs shared ownership. The match is by
  // address, not by name, so a course that is not in the event's table gives null and is handled
  // as no course chosen.
  for (const auto& candidate : *mainData.CourseDataTable())
    if (candidate.get() == course) return candidate;
  return nullptr;
}

// Every cell of a column in one text colour. Only a bold column has a font
// of its own: the others show the grid's, and so measure like any text.
void PaintColumn(ViewGrid& grid, int column, const QColor& color, bool bold) {
  QFont boldFont = grid.font();
  boldFont.setBold(true);
  for (int row = 0; row < grid.rowCount(); ++row) {
    if (QTableWidgetItem* cell = grid.item(row, column)) {
      cell->setForeground(color);
      // An empty variant removes the font set earlier, so a column that was bold while its course
      // was chosen returns to the grid's font.
      cell->setData(Qt::FontRole, bold ? QVariant(boldFont) : QVariant());
    }
  }
}

void AlignColumn(ViewGrid& grid, int column, Qt::Alignment alignment) {
  // Row 0 holds the headers and keeps its own alignment.
  for (int row = 1; row < grid.rowCount(); ++row)
    if (QTableWidgetItem* cell = grid.item(row, column))
      cell->setTextAlignment(alignment | Qt::AlignVCenter);
}

// The competitor a card view names: start number, card, name and course.
QString RunnerText(const OrvikClient2::clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
         runner.CardNumberToString(QStringLiteral("\\<0000\\>")) + QStringLiteral("   ") +
         runner.RunnerName() + QStringLiteral("   ") + runner.CourseName();
}

// The registered user of a card; a second line when the card read is none
// of the user's cards.
QString RegisteredUserText(const OrvikClient2::clsRunnerData& user,
                           const OrvikClient2::clsCardItem& item) {
  QString text = GetResourceText("RES_COMPETITOR_CARD_REGISTERED_USER") + QStringLiteral("  -  ") +
                 user.StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
                 user.CardNumberToString(QStringLiteral("\\<0000\\>")) + QStringLiteral("  ") +
                 user.RunnerName() + QStringLiteral("   ") + user.CourseName();
  const int number = item.CardNumber();
  // A competitor can hold up to five card numbers; a match with any of them leaves out the second
  // line.
  if (number != user.CardNumber() && number != user.CardNumber2() && number != user.CardNumber3() &&
      number != user.CardNumber4() && number != user.CardNumber5()) {
    text += QStringLiteral("\r\n");
    // Without a first card number there is nothing to differ from, so the second line then carries
    // just the number that was read.
    if (user.CardNumber() != 0)
      text += GetResourceText("RES_COMPETITOR_CARD_DIFFERENT_NUMBER") + QLatin1Char(' ');
    text += item.CardNumberToString(QStringLiteral("\\<0000\\>"));
  }
  return text;
}

}  // namespace

// Everything sits in picObject_, which RefreshCardView hides and shows as a whole. Positions are
// first set in twips, and then the font, the fitted widths and the final moves follow in that
// order, since each depends on the one before.
ctlCardView::ctlCardView(QWidget* parent) : QWidget(parent) {
  picObject_ = Placed(new QWidget(this), 0, 0, kCardPanelWidth, kCardPanelHeight);
  picObject_->setObjectName(QStringLiteral("picObject"));
  lblCardDataCaption_ =
      Placed(CardViewLabel(QStringLiteral("lblCardDataCaption"),
                           GetResourceText("RES_WINDOW_REGISTERD_CARD_DATA"), picObject_),
             60, 60, 2400, 255);
  lblCourseCaption_ = Placed(CardViewLabel(QStringLiteral("lblCourseCaption"),
                                           GetResourceText("RES_CLIENT_COURSE"), picObject_),
                             60, 420, 720, 255);
  cboCourse_ = new ctlCourseCombo(picObject_);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  lblInfo_ =
      Placed(CardViewLabel(QStringLiteral("lblInfo"), QStringLiteral("Infomation"), picObject_),
             3000, 300, 6255, 495);
  lblLapCaption_ = Placed(CardViewLabel(QStringLiteral("lblLapCaption"),
                                        GetResourceText("RES_WINDOW_PENACHECK_RESULT"), picObject_),
                          60, kLapTop - 300, 1800, 255);
  lblCheckResult_ =
      Placed(CardViewLabel(QStringLiteral("lblCheckResult"), QStringLiteral("OK"), picObject_),
             2000, kLapTop - 300, 7200, 255);
  grdCard_ = Placed(new ViewGrid(picObject_), 60, kCardGridTop, kCardGridWidth, kCardGridHeight);
  grdCard_->setObjectName(QStringLiteral("grdCard"));
  grdLap_ = Placed(new ViewGrid(picObject_), 60, kLapTop, kLapGridWidth, kLapGridHeight);
  grdLap_->setObjectName(QStringLiteral("grdLap"));
  picEmitLabel_ = new ctlEmitLabelView(picObject_);
  picEmitLabel_->setObjectName(QStringLiteral("picEmitLabel"));
  picEmitLabel_->move(ToPixels(kLabelLeft), ToPixels(kCardGridTop));
  lblClick_ = Placed(CardViewLabel(QStringLiteral("lblClick"),
                                   GetResourceText("RES_CONTROL_CLICK_TURN"), picObject_),
                     kLabelLeft, kCardGridTop + 4245, 2535, 255);
  lblBattery_ =
      Placed(CardViewLabel(QStringLiteral("lblBattery"), QStringLiteral("Label1"), picObject_), 60,
             kCardGridTop + kCardGridHeightAboveNotice + 15, 9195, 225);
  cmdCheckOK_ =
      CardViewButton(QStringLiteral("cmdCheckOK"), "RES_BUTTON_CHANGE_RESULT_TO_OK", picObject_);
  PlaceFitted(cmdCheckOK_, kCardButtonLeft, kLapTop, kCardButtonWidth, 375);
  cmdCheckDisq_ = CardViewButton(QStringLiteral("cmdCheckDisq"), "RES_BUTTON_CHANGE_RESULT_TO_DISQ",
                                 picObject_);
  PlaceFitted(cmdCheckDisq_, kCardButtonLeft, kLapTop + 435, kCardButtonWidth, 375);
  cmdShowLabel_ =
      CardViewButton(QStringLiteral("cmdShowLabel"), "RES_BUTTON_SHOW_CORRECT_LABEL", picObject_);
  // This button, the one for OK and the one for the card status share one place. FillButtons keeps
  // them apart: OK needs an undecided runner, the status a card item, and this one neither.
  PlaceFitted(cmdShowLabel_, kCardButtonLeft, kLapTop, kCardButtonWidth, 375);
  cmdModeChange_ =
      CardViewButton(QStringLiteral("cmdModeChange"), "RES_CAPTION_CHANGE_CARD_STATUS", picObject_);
  PlaceFitted(cmdModeChange_, kCardButtonLeft, kLapTop, kCardButtonWidth, 375);
  cmdModeChange_->hide();

  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(picObject_);
  // The chooser and the information line follow their captions.
  const auto rightOf = [](const QWidget* widget) {
    return widget->x() + widget->width() + ToPixels(150);
  };
  // These moves form a chain: the information line is placed from the chooser, which must already
  // stand beside its caption. The line then takes the width left up to a margin of 60 twips.
  lblCheckResult_->move(rightOf(lblLapCaption_), lblCheckResult_->y());
  cboCourse_->move(rightOf(lblCourseCaption_), ToPixels(360));
  lblInfo_->move(rightOf(cboCourse_), lblInfo_->y());
  lblInfo_->resize(picObject_->width() - lblInfo_->x() - ToPixels(60), lblInfo_->height());

  // A header and one empty row, enough for a grid that has no data yet; the fill methods set the
  // real size.
  grdCard_->SetColumns({600, 720, 720, 600});
  grdCard_->SetRows(2);
  grdCard_->SetHeaderTexts({"RES_WINDOW_PUNCH_UNIT", "RES_WINDOW_PUNCH_TIME",
                            "RES_WINDOW_PUNCH_HOUR", "RES_WINDOW_PUNCH_CONTROL"});
  grdLap_->SetColumns({600, 600, 600, 720});
  grdLap_->SetRows(2);
  grdLap_->SetHeaderTexts({"RES_WINDOW_PUNCH_CONTROL", "RES_WINDOW_PUNCH_UNIT", "RES_WINDOW_LAP",
                           "RES_WINDOW_ELAPSE_LAP"});
  for (ViewGrid* grid : {grdCard_, grdLap_}) {
    for (int column = 0; column < grid->columnCount(); ++column)
      grid->SetColumnAlignment(column, Qt::AlignRight);
    grid->SelectRow(1);
  }
  resize(picObject_->size());

  connect(cboCourse_, &ctlCourseCombo::Click, this, [this] {
    Common::RunEventHandler(kCardViewRoutine, [this] {
      // A Click raised while RefreshCardView itself sets the chooser is ignored, or the refresh
      // would start again inside itself. A choice by the user refreshes with false, which keeps
      // that course instead of going back to the lap data's own.
      if (!settingCourse_) RefreshCardView(false);
    });
  });
  connect(cmdCheckOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardViewRoutine, [this] { ForceResult(QStringLiteral("OK")); });
  });
  connect(cmdCheckDisq_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardViewRoutine, [this] { ForceResult(QStringLiteral("DISQ")); });
  });
  connect(cmdModeChange_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardViewRoutine, [this] {
      // The card id is read at the moment of the click, so it is the one the latest FillButtons
      // stored.
      CardDialogOpeners::OpenCardModeChangeWindow(clientSystem_, modeChangeCardId_, this);
    });
  });
  connect(cmdShowLabel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardViewRoutine, [this] {
      // The flag outlasts this refresh, so choosing another course afterwards draws its pattern
      // without a further click.
      showPattern_ = true;
      RefreshCardView(false);
    });
  });
}

ctlCardView::~ctlCardView() = default;

// The client system must not be null, as it is used at once. The user flag matters only for ids
// that begin with CARD_; BuildLapData ignores it for others.
void ctlCardView::DataSetByCardData(OrvikClient2::clsClientSystem* clientSystem,
                                    const QString& aCardObjectId, bool aUseCardUser) {
  clientSystem_ = clientSystem;
  mainData_ = clientSystem->DataSystemObject()->MainDataObject();
  cboCourse_->setClientSystemObject(clientSystem);
  cardObjectId_ = aCardObjectId;
  useCardUser_ = aUseCardUser;
  RefreshCardView(true);
}

// The lap data is shared, not copied, and takes precedence over a card id. Showing it runs course
// checks on it, so another holder of the same object will find its last check changed.
void ctlCardView::DataSetByLapData(OrvikClient2::clsClientSystem* clientSystem,
                                   std::shared_ptr<clsLapData> lapData) {
  clientSystem_ = clientSystem;
  mainData_ = clientSystem->DataSystemObject()->MainDataObject();
  cboCourse_->setClientSystemObject(clientSystem);
  givenLapData_ = std::move(lapData);
  RefreshCardView(true);
}

void ctlCardView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Puts the size back to the panel's whatever the host asked for. The nested call ends at once,
  // because setting the size a widget already has raises no further event.
  resize(picObject_->size());
}

// Given lap data comes first. Otherwise the id's prefix decides: one that begins with CARD_ is
// looked up among the read cards, anything else is passed to the data system as it is. Null means
// there is nothing to show, and RefreshCardView then hides the panel.
std::shared_ptr<clsLapData> ctlCardView::BuildLapData() const {
  if (givenLapData_) return givenLapData_;
  const OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  if (cardObjectId_.startsWith(QLatin1String("CARD_"))) {
    const auto* cards = dynamic_cast<const OrvikClient2::clsCardData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
    const auto item = cards ? cards->CardItem(cardObjectId_) : nullptr;
    return item ? dataSystem->LapDataByCardItem(item, useCardUser_) : nullptr;
  }
  return dataSystem->LapData(cardObjectId_, false);
}

// takeCourseFromLap is true when a new source was set, so that the chooser starts at the course of
// the lap data, and false when the user's own choice has to stand.
void ctlCardView::RefreshCardView(bool takeCourseFromLap) {
  if (cardObjectId_.isEmpty() && !givenLapData_) return;
  if (!clientSystem_ || !mainData_) return;
  // InfoText sets this only when it finds a runner, so an id from the last showing must not remain
  // for the buttons.
  shownRunnerId_.clear();

  const std::shared_ptr<clsLapData> laps = BuildLapData();
  if (takeCourseFromLap && laps) {
    settingCourse_ = true;
    cboCourse_->setCourseData(laps->CourseData());
    settingCourse_ = false;
  }
  // Read back from the chooser only after it was set above, so both ways of refreshing use the
  // same source for the course.
  const std::shared_ptr<const clsCourseData> course =
      EventCourse(*mainData_, cboCourse_->CourseData());
  const bool hasCourses = mainData_->CourseDataTable()->Count() > 0;
  cboCourse_->setVisible(hasCourses);
  lblCourseCaption_->setVisible(hasCourses);
  if (!laps) {
    picObject_->hide();
    return;
  }
  // The panel stays hidden until everything is filled. Code that asks in between whether a child
  // is shown must therefore ask relative to the panel.
  picObject_->hide();

  lblInfo_->setText(InfoText(*laps));
  FillCheckResult(*laps, course);
  FillLapGrid(*laps, course.get());
  // shownLapData_ still holds the previous lap data here. The drawing gives up its old pointers in
  // this call, before the assignment below can release what they point to.
  FillLabel(*laps, course.get());
  FillCardGrid(*laps, course.get());
  FillButtons(*laps, course.get());
  FillBattery(*laps);
  // What the label drawing shows lives while it is shown.
  shownLapData_ = laps;
  shownCourse_ = course;
  picObject_->show();
  Common::basCommonFunction::SafeSetFocus(cboCourse_);
}

// Besides the text, this chooses the runner that the result buttons act on. The registered user of
// a card goes before the runner of the lap data, so for such a card a forced result goes to the
// user named in the line.
QString ctlCardView::InfoText(const clsLapData& laps) {
  const OrvikClient2::clsRunnerData* runner = laps.RunnerData();
  const OrvikClient2::clsCardItem* item = laps.CardItem();
  if (item == nullptr) {
    if (runner == nullptr) return QString();
    shownRunnerId_ = runner->ObjectId();
    return Common::basCommonFunction::ToControlText(RunnerText(*runner));
  }
  if (const OrvikClient2::clsRunnerData* user = mainData_->RunnerData(item->UserObjectId())) {
    shownRunnerId_ = user->ObjectId();
    return Common::basCommonFunction::ToControlText(RegisteredUserText(*user, *item));
  }
  if (runner != nullptr) {
    shownRunnerId_ = runner->ObjectId();
    return Common::basCommonFunction::ToControlText(RunnerText(*runner));
  }
  // Nobody is known for the card: its number is shown alone and shownRunnerId_ stays empty, which
  // keeps the result buttons hidden.
  return item->CardNumberToString(QStringLiteral("\\<0000\\>"));
}

void ctlCardView::FillCheckResult(clsLapData& laps,
                                  const std::shared_ptr<const clsCourseData>& course) {
  if (!course) {
    lblCheckResult_->clear();
    return;
  }
  // The lap data keeps its last check when asked for the same course again,
  // and that check may have been made without laps (the course matrix makes
  // its checks so): it forgets it first, so that the laps are always the
  // chosen course's.
  laps.CheckAnotherCourse(nullptr, false);
  laps.CheckAnotherCourse(course, true);
  const QString result = laps.AnotherCheckResult();
  lblCheckResult_->setText(result);
  QPalette palette = lblCheckResult_->palette();
  // Only the exact text OK counts as good; any other result takes the fault colour.
  palette.setColor(QPalette::WindowText,
                   result == QLatin1String("OK") ? kOkText : kResultFaultText);
  lblCheckResult_->setPalette(palette);
  Common::ContentWidth::Refit(lblCheckResult_);
}

// Reads the check that FillCheckResult has just made with laps. Without a course the grid and its
// caption are both hidden.
void ctlCardView::FillLapGrid(const clsLapData& laps, const clsCourseData* course) {
  if (course == nullptr) {
    grdLap_->hide();
    lblLapCaption_->hide();
    return;
  }
  lblLapCaption_->show();
  grdLap_->hide();
  const Common::ContentWidth::GrowthHold fitOnce(grdLap_);
  const int lapCount = laps.AnotherLapCount();
  if (lapCount > 0) {
    grdLap_->SetRows(lapCount + 1);
    grdLap_->SetText(0, 0, course->CourseName());
    double elapsed = 0.0;
    for (int lap = 1; lap <= lapCount; ++lap) {
      // The last lap leads to the finish, which is not a numbered control: three laps give the
      // rows 1, 2 and F.
      const bool finish = lap == lapCount;
      grdLap_->SetText(lap, 0, finish ? QStringLiteral("F") : QString::number(lap));
      grdLap_->SetText(lap, 1,
                       finish ? course->FinishUnitCodeToString() : course->UnitCodeToString(lap));
      grdLap_->SetText(
          lap, 2,
          laps.AnotherLapTimeToString(lap, QString(), GetResourceText("RES_WINDOW_NONE_LAP"),
                                      GetResourceText("RES_WINDOW_SKIP_LAP"),
                                      GetResourceText("RES_WINDOW_DISQ_LAP")));
      const double lapTime = laps.AnotherLapTime(lap);
      // A lap without a positive time adds nothing and has an empty total, and the sum goes on
      // after it. Laps of 1:00, none and 1:30 show 0:01:00, nothing and 0:02:30.
      if (lapTime > 0) elapsed += lapTime;
      grdLap_->SetText(
          lap, 3,
          lapTime > 0 ? Platform::Format::Value(elapsed, QStringLiteral("h:nn:ss")) : QString());
    }
  } else {
    // With no laps to show, the grid still lists the course: header, controls and finish. Five
    // controls give seven rows, and row 6 is F.
    const int rows = course->ControlCount() + 2;
    grdLap_->SetRows(rows);
    for (int row = 1; row < rows; ++row) {
      const bool finish = row == rows - 1;
      grdLap_->SetText(row, 0, finish ? QStringLiteral("F") : QString::number(row));
      grdLap_->SetText(row, 1,
                       finish ? course->FinishUnitCodeToString() : course->UnitCodeToString(row));
      grdLap_->SetText(row, 2, QStringLiteral("---"));
      grdLap_->SetText(row, 3, QString());
    }
  }
  grdLap_->show();
}

void ctlCardView::FillLabel(const clsLapData& laps, const clsCourseData* course) {
  const auto isLabelCard = [](const OrvikClient2::clsEmitCardData* card) {
    // Only cards of this device type get a label drawing; other Emit cards are treated as having
    // none.
    return card != nullptr && card->EmitDeviceType() == QLatin1String("EPT");
  };
  ForgetLabel();
  const OrvikClient2::clsEmitChecker* checker = laps.AnotherEmitChecker();
  // Without a course the card is drawn by itself. With one, the checker is drawn instead, and its
  // own card is the one tested for the type.
  if (course == nullptr && isLabelCard(laps.EmitCardData().get())) {
    picEmitLabel_->setEmitCardObject(laps.EmitCardData().get());
    ShowLabelBeside(true);
  } else if (course != nullptr && checker != nullptr &&
             isLabelCard(checker->EmitCardData().get())) {
    picEmitLabel_->setEmitCheckerObject(checker);
    ShowLabelBeside(true);
  } else {
    ShowLabelBeside(false);
  }
}

// The drawing keeps what it is given; the lap data shown before may go.
void ctlCardView::ForgetLabel() {
  // The drawing can be fed in three ways, and all three are cleared so that an earlier source
  // cannot show beside the next one.
  picEmitLabel_->hide();
  picEmitLabel_->setEmitCheckerObject(nullptr);
  picEmitLabel_->setEmitCardObject(nullptr);
  picEmitLabel_->setCourseDataObject(nullptr);
}

void ctlCardView::ShowLabelBeside(bool shown) {
  picEmitLabel_->setVisible(shown);
  lblClick_->setVisible(shown);
  // Only the width changes here; the height belongs to FillBattery.
  grdCard_->resize(ToPixels(shown ? kCardGridWidthBesideLabel : kCardGridWidth),
                   grdCard_->height());
}

// The columns are fitted once, to every text and colour written, before the
// chosen course's column is scrolled to.
void ctlCardView::FillCardGrid(clsLapData& laps, const clsCourseData* course) {
  grdCard_->hide();
  // Held in an optional so that it can be let go before the scrolling below, not just at the end
  // of the method.
  std::optional<Common::ContentWidth::GrowthHold> fitOnce(std::in_place, grdCard_);
  const int punchCount = laps.PunchCount();
  // A check time of -1 means none. Otherwise the check takes row 1 and moves the punches down by
  // one, so punch 1 stands in row 2.
  const int checkRow = laps.CheckTime() != -1.0 ? 1 : 0;
  // The card kind changes the meaning of the time columns. An SI card shows the hour and then its
  // fraction of a second; other cards show the punch time and then the hour.
  const bool si = laps.SICardData() != nullptr;
  grdCard_->SetText(0, 1, GetResourceText(si ? "RES_WINDOW_PUNCH_HOUR" : "RES_WINDOW_PUNCH_TIME"));
  grdCard_->SetText(0, 2, si ? QStringLiteral(".00") : GetResourceText("RES_WINDOW_PUNCH_HOUR"));
  QList<int> widths = {600, si ? 900 : 720, si ? 540 : 720};

  if (punchCount > 0) {
    const auto courses = mainData_->CourseDataTable();
    grdCard_->SetRows(1 + checkRow + punchCount);
    // One column for each course after the punch columns: four courses give seven columns, 3 to 6
    // being theirs.
    grdCard_->setColumnCount(kPunchColumns + courses->Count());
    for (int row = 1; row < grdCard_->rowCount(); ++row) {
      for (int column = 0; column < kPunchColumns; ++column)
        grdCard_->SetCellColor(row, column, kPunchBack);
    }
    if (checkRow == 1) {
      const QString checkTime = Platform::Format::Value(laps.CheckTime(), kCardTimePattern);
      grdCard_->SetText(1, 0, QStringLiteral("CH"));
      grdCard_->SetText(1, 1, si ? checkTime : QString());
      grdCard_->SetText(1, 2, si ? QString() : checkTime);
    }
    for (int punch = punchCount; punch >= 1; --punch) {
      const int row = punch + checkRow;
      grdCard_->SetText(row, 0, laps.PunchUnitCodeToString(punch));
      grdCard_->SetText(row, 1,
                        si ? laps.PunchUnitHourToString(punch, kCardTimePattern)
                           : laps.PunchUnitTimeToString(punch, kCardTimePattern));
      grdCard_->SetText(row, 2,
                        si ? laps.PunchUnitHourMilliSecToString(punch)
                           : laps.PunchUnitHourToString(punch, kCardTimePattern));
    }
    // The fraction is aligned left so that it joins the hour in the column before it, which is
    // aligned right.
    AlignColumn(*grdCard_, 2, si ? Qt::AlignLeft : Qt::AlignRight);
    int chosenColumn = -1;
    for (int k = 1; k <= courses->Count(); ++k) {
      const auto& other = courses->Item(k);
      // Courses are counted from 1 and columns from 0, so course 1 goes to column 3.
      const int column = k + kPunchColumns - 1;
      // Laps are not needed for this grid, so they are not asked for. Each call replaces the check
      // before it: the texts and the result must be read within the same pass, and the chosen
      // course's check is gone afterwards.
      laps.CheckAnotherCourse(other, false);
      widths << kCourseColumnWidth;
      grdCard_->SetText(0, column, other->CourseName());
      if (checkRow == 1) grdCard_->SetText(1, column, QString());
      for (int punch = 1; punch <= punchCount; ++punch)
        grdCard_->SetText(punch + checkRow, column, laps.PunchAnotherControlIndexToString(punch));
      AlignColumn(*grdCard_, column, Qt::AlignRight);
      const bool ok = laps.AnotherCheckResult() == QLatin1String("OK");
      // Comparing addresses works because EventCourse returned the object from this same table.
      const bool chosen = other.get() == course;
      if (chosen) chosenColumn = column;
      PaintColumn(
          *grdCard_, column,
          chosen ? (ok ? kOkText : kChosenFaultText) : (ok ? kOtherOkText : kOtherFaultText),
          chosen);
    }
    Common::ContentWidth::SetColumnWidths(grdCard_, widths);
    // The widths must be final before the scrolling, or the chosen column could move out of view
    // again.
    fitOnce.reset();
    // Without a chosen course the column stays -1 and the grid is not scrolled.
    if (chosenColumn >= 0) grdCard_->scrollToItem(grdCard_->item(0, chosenColumn));
  } else {
    // No punches: a single empty row, and one column that names the chosen course or shows dashes.
    grdCard_->SetRows(2);
    grdCard_->setColumnCount(kPunchColumns + 1);
    widths << 600;
    Common::ContentWidth::SetColumnWidths(grdCard_, widths);
    for (int column = 0; column < kPunchColumns; ++column)
      grdCard_->SetCellColor(1, column, kPunchBack);
    grdCard_->SetText(0, kPunchColumns,
                      course != nullptr ? course->CourseName() : QStringLiteral("---"));
    // The column may have been a course's, painted as such.
    PaintColumn(*grdCard_, kPunchColumns, grdCard_->palette().color(QPalette::Text), false);
    grdCard_->ClearRow(1);
  }
  grdCard_->SelectRow(1);
  grdCard_->show();
}

// Has to run after InfoText, which sets the runner, and after FillLabel, since it asks whether a
// label is already shown.
void ctlCardView::FillButtons(const clsLapData& laps, const clsCourseData* course) {
  const OrvikClient2::clsRunnerData* runner =
      shownRunnerId_.isEmpty() ? nullptr : mainData_->RunnerData(shownRunnerId_);
  const bool undecided = runner != nullptr && runner->BasicResult() == kNoActivateResult;
  cmdCheckOK_->setVisible(undecided);
  cmdCheckDisq_->setVisible(undecided);
  const OrvikClient2::clsCardItem* item = laps.CardItem();
  // The card status can be changed only for a card that no competitor holds, and the result
  // buttons go first.
  const bool statusChange = !undecided && item != nullptr && item->UserObjectId().isEmpty();
  cmdModeChange_->setVisible(statusChange);
  // Emptied when the button is hidden, so that no earlier card's id is left behind.
  modeChangeCardId_ = statusChange ? item->ObjectId() : QString();

  cmdShowLabel_->hide();
  // The course pattern is offered only when nothing better is there: no open result, no label
  // drawing, no read card, and a course to draw. The panel is hidden at this point, so isVisible
  // would be false for every child; isVisibleTo tells whether the label will show with it.
  if (undecided || picEmitLabel_->isVisibleTo(picObject_) || laps.CardItem() != nullptr ||
      course == nullptr)
    return;
  if (!showPattern_) {
    cmdShowLabel_->show();
    return;
  }
  // This happens after FillCardGrid, so the grid is narrowed here a second time to make room. The
  // drawing takes a plain pointer to the course, which shownCourse_ keeps alive.
  ForgetLabel();
  picEmitLabel_->setCourseDataObject(course);
  ShowLabelBeside(true);
}

void ctlCardView::FillBattery(const clsLapData& laps) {
  lblBattery_->hide();
  // Full height first, because an earlier card may have left the grid shortened for its notice.
  grdCard_->resize(grdCard_->width(), ToPixels(kCardGridHeight));
  if (!laps.EmitCardData()) return;
  lblBattery_->clear();
  const QString notice = BatteryShortNotice(laps);
  if (notice.isEmpty()) return;
  lblBattery_->setText(notice);
  lblBattery_->show();
  grdCard_->resize(grdCard_->width(), ToPixels(kCardGridHeightAboveNotice));
}

QString ctlCardView::BatteryShortNotice(const OrvikClient2::clsLapData& laps) {
  const auto emitCard = laps.EmitCardData();
  // A plain pointer into the card data; the local emitCard keeps its owner alive until the text is
  // built.
  const OrvikClient2::clsEmitCardData::CodeList* codes =
      emitCard ? emitCard->BatteryShortCodeList() : nullptr;
  if (codes == nullptr || codes->Count() == 0) return {};
  QString notice = GetResourceText("RES_MESSAGE_EMIT_PUNCH_BATTERY_SHORT");
  // The list counts from 1. Codes 31 and 45 give the message followed by " 31 45".
  for (int i = 1; i <= codes->Count(); ++i)
    notice += QLatin1Char(' ') + QString::number(codes->Item(i));
  return notice;
}

// Settles an undecided Emit check without a lock: the record replaces the
// result whatever another desk does meanwhile.
void ctlCardView::ForceResult(const QString& result) {
  if (!clientSystem_ || !mainData_) return;
  // Looked up by id at the click, since the runner may have been removed after the view was
  // filled; in that case nothing is asked or recorded.
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(shownRunnerId_);
  if (runner == nullptr) return;
  Platform::Prompt::Message message;
  message.text =
      GetResourceText(result == QLatin1String("OK") ? "RES_CONFIRM_CHANGE_RESULT_TO_OK"
                                                    : "RES_CONFIRM_CHANGE_RESULT_TO_DISQ");
  message.title = GetResourceText("RES_CARD_DATA_DETAIL");
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.icon = Platform::Prompt::Icon::Information;
  // Any answer but OK leaves the result as it was and the view open.
  if (Platform::Prompt::Current().ShowMessage(message) != Platform::Prompt::Answer::Ok) return;
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  log.AddChangeResultLog(*runner, result);
  // The runner's present penalty is passed along with the new result, so the record carries it
  // too.
  journal.AddCompulsoryResultEdit(runner->ObjectId(), result, -1.0, 0, -1.0, 0,
                                  runner->PenaltyTime(), runner->PenaltyMilliSec());
  journal.FlashStock();
  log.FlashStock();
  // Sent only once the result has been recorded and flushed, never after a cancelled question.
  emit Closed();
}

ORVIK_REGISTER_CONTROL(ctlCardView)

}  // namespace OrvikClientCtrl2
