/*
 * Builds a column of captions with numbers and fills the numbers from the main data. One table,
 * kCounterRows, drives both: the constructor takes the captions and their indents from it, Refresh
 * the getter to call for each row. Both use the same row index into values_, so a label and its
 * getter stay paired. Refresh runs on the main data's Refreshed signal, and until the first one
 * the rows show 0.
 */
#include "controls/shell/ctlSideCounter.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsMainData;

// The order here is the order on screen and in the result of Values. The table needs exactly
// kRowCount rows: a missing one would be filled with null pointers, which the constructor and
// Refresh would then use. A captionLeft of 240 instead of 120 indents a row beneath the one above
// it.
const struct CounterRow {
  const char* captionKey;
  int captionLeft;
  int (clsMainData::*value)() const;
} kCounterRows[ctlSideCounter::kRowCount] = {
    {"RES_SIDE_PANEL_COUNTER_ENTRY", 120, &clsMainData::EntryCount},
    {"RES_SIDE_PANEL_COUNTER_PRE_ENTRY", 240, &clsMainData::PreEntryCount},
    {"RES_SIDE_PANEL_COUNTER_OPEN_ENTRY", 240, &clsMainData::OpenEntryCount},
    {"RES_SIDE_PANEL_COUNTER_DNS", 120, &clsMainData::NotStartCount},
    {"RES_SIDE_PANEL_COUNTER_START", 120, &clsMainData::StartCount},
    {"RES_SIDE_PANEL_COUNTER_FINISH", 120, &clsMainData::FinishCount},
    {"RES_SIDE_PANEL_COUNTER_MIKIKAN", 120, &clsMainData::NotFinishCount},
};

// The top is given from the top of the item and converted here to the body's coordinates.
QLabel* CounterLabel(QWidget* body, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, body);
  Placed(label, left, top - ctlSideItem::kBodyTopTwips, width, 195);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  return label;
}

}  // namespace

ctlSideCounter::ctlSideCounter(QWidget* parent) : ctlSideItem(kOpenHeightTwips, parent) {
  setTitle(Common::basCommonFunction::GetResourceText("RES_SIDE_PANEL_COUNTER"));
  for (int row = 0; row < kRowCount; ++row) {
    const CounterRow& counter = kCounterRows[row];
    // Rows stand 240 twips apart: the first at 360, the seventh at 360 + 240 * 6 = 1800, ending at
    // 1995 within the open height of 2100.
    const int top = 360 + 240 * row;
    QLabel* caption =
        CounterLabel(Body(), Common::basCommonFunction::GetResourceText(counter.captionKey),
                     counter.captionLeft, top, 1560 - counter.captionLeft);
    // Replaces the width reserved up to the number column at 1560 with the size the caption itself
    // needs.
    caption->adjustSize();
    QLabel* value = CounterLabel(Body(), QStringLiteral("0"), 1560, top, 900);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Common::ContentWidth::FitText(value);
    values_[static_cast<size_t>(row)] = value;
  }
}

ctlSideCounter::~ctlSideCounter() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSideCounter::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, a second call would leave the former main data still triggering Refresh.
  OrvikClient2::DisconnectAll(connections_);
  const auto* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (mainData_)
    connections_ << connect(mainData_, &clsMainData::Refreshed, this, &ctlSideCounter::Refresh);
}

QStringList ctlSideCounter::Values() const {
  QStringList values;
  for (const QLabel* value : values_) values << value->text();
  return values;
}

void ctlSideCounter::Refresh() {
  // The guarded pointer turns null when the main data is destroyed; the numbers shown last then
  // stay.
  if (!mainData_) return;
  for (int row = 0; row < kRowCount; ++row) {
    QLabel* value = values_[static_cast<size_t>(row)];
    // The table holds pointers to member functions, and applying one with ->* takes the plain
    // pointer from data().
    value->setText(QString::number((mainData_.data()->*kCounterRows[row].value)()));
    Common::ContentWidth::Refit(value);
  }
}

ORVIK_REGISTER_CONTROL(ctlSideCounter)

}  // namespace OrvikClientCtrl2
