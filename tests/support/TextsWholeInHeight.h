#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace TestSupport {

// Not yet part of CutTexts, since some windows still fail it: the labels,
// buttons, check boxes, options and line edits whose lines pass the top or
// bottom of the part of them that shows (their own edges, a parent too low,
// the window), each named with the widget whose edge cuts it. A text a
// scroll area scrolls partly out of view is not cut.
QStringList VerticallyCutTexts(const QWidget& window);
// A check of a window's texts run in its own fonts and then in the second
// font set, as CutTextsInBothFontSets runs CutTexts.
QStringList InBothFontSets(QWidget& window, QStringList (*check)(const QWidget&));

}  // namespace TestSupport

// For a window that keeps its texts whole in height too: a text whose lines
// pass the top or bottom of what shows of it, in either font set, fails the
// test.
inline void ExpectTextsWholeInHeight(QWidget& window, const QString& name) {
  for (const QString& cut : TestSupport::InBothFontSets(window, TestSupport::VerticallyCutTexts))
    ADD_FAILURE() << name.toStdString() << ": cut in height: " << cut.toStdString();
}
