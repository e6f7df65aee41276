/*
 * Checks that the error list window shows at most twenty errors, one to a line with a line of dots
 * for the rest, and that its Close button closes it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "controls/setup/frmErrorList.h"
#include "controls/shell/ControlFactory.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

// Numbers the lines from 1 and fills both places of %1 with the same number; a count of 0 gives an
// empty list.
QStringList Errors(int count) {
  QStringList errors;
  for (int line = 1; line <= count; ++line)
    errors << QStringLiteral("Line %1: the class \"K%1\" does not exist").arg(line);
  return errors;
}

// Gives nullptr if the factory's object is not a frmErrorList, so both tests assert on it before
// use.
frmErrorList* NewErrorList() {
  return qobject_cast<frmErrorList*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmErrorList")));
}

TEST(ErrorListTest, TheFirstTwentyErrorsShowOneALineAndAnyMoreAsOneLineOfDots) {
  InstalledTexts texts;
  const struct {
    int errors;
    QStringList lines;
  } cases[] = {
      {0, {}},
      {1, Errors(1)},
      {20, Errors(20)},
      {21, Errors(20) << QStringLiteral("...")},
      {35, Errors(20) << QStringLiteral("...")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    std::unique_ptr<frmErrorList> window(NewErrorList());
    ASSERT_NE(window, nullptr);
    window->ShowErrorList(Errors(c.errors));
    // Skipping empty parts makes an empty box compare equal to an empty list; a plain split would
    // give one empty string.
    EXPECT_EQ(window->ErrorBox()->toPlainText().split(u'\n', Qt::SkipEmptyParts), c.lines);
  }
}

TEST(ErrorListTest, TheWindowShowsTheErrorsUnderItsNoticeAndCloses) {
  InstalledTexts texts;
  frmErrorList* window = NewErrorList();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Data error"));
  EXPECT_FALSE(window->Notice()->text().isEmpty());
  EXPECT_TRUE(window->ErrorBox()->isReadOnly());
  window->ShowErrorList(Errors(21));
  window->show();
  SaveWindowScreenshot(*window, QStringLiteral("frmErrorList"));
  window->CloseButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmErrorList>().isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
