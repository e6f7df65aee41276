/*
 * Runs the demo window as a user would see it, checks its sample data and editors, and saves a
 * picture at each stage. The second test is one continuous session: each step starts from the
 * editor that the previous step left open, so the steps cannot be reordered. Event processing
 * between them lets pending focus and paint work finish before the state is checked or a picture
 * taken.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>

#include "gridextras/EditableMatrix.h"
#include "gridextras/FlexGrid.h"
#include "gridextras/MultiColList.h"
#include "support/WindowScreenshot.h"
#include "tools/gridextrasdemo/GridExtrasDemoWindow.h"

namespace {

using namespace GridExtras;

class GridExtrasDemoHost : public ::testing::Test {
 protected:
  // The fixed size keeps the pictures comparable from run to run, and the events are processed so
  // that the window is laid out before a test uses it.
  void SetUp() override {
    window.resize(1000, 460);
    window.show();
    QApplication::processEvents();
  }
  GridExtrasDemo::GridExtrasDemoWindow window;
};

TEST_F(GridExtrasDemoHost, ListsTheSampleEventsClassesUnderTitles) {
  MultiColList* classes = window.Classes();
  // An ASSERT, because the rows read below have to exist. The title is not a list row: row 0 of
  // the list is the first entry under it.
  ASSERT_GT(classes->ListCount(), 3);
  EXPECT_EQ(classes->Title(0), QStringLiteral("Class"));
  EXPECT_EQ(classes->List(0, 0), QStringLiteral("M21E"));
  EXPECT_EQ(classes->List(0, 1), QStringLiteral("A"));
  EXPECT_EQ(classes->ItemData(0).toInt(), 1);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("gridextras_demo_list")));
}

TEST_F(GridExtrasDemoHost, PicturesOfBothStylesWithTheirEditors) {
  EditableMatrix* horizontal = window.Horizontal();
  EditableMatrix* vertical = window.Vertical();
  // Selecting a field is enough to open its editor; no key or click is needed.
  horizontal->ChangeSelection(2, 2);
  QApplication::processEvents();
  EXPECT_FALSE(horizontal->TxtEdit()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("gridextras_demo_horizontal_editor")));
  // The focus going to the other matrix commits and closes this one's edit.
  vertical->ChangeSelection(2, 3);
  QApplication::processEvents();
  EXPECT_FALSE(vertical->TxtEdit()->isHidden());
  EXPECT_TRUE(horizontal->TxtEdit()->isHidden());
  // A record index of 0 means that nothing is selected in this matrix any more.
  EXPECT_EQ(horizontal->RecordIndex(), 0);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("gridextras_demo_vertical_editor")));

  // Field 4 is edited with a list box, unlike field 2 with its text box.
  horizontal->ChangeSelection(1, 4);
  EXPECT_FALSE(horizontal->LstEdit()->isHidden());
  horizontal->LstEdit()->showPopup();
  QApplication::processEvents();
  // Dropping the list down keeps the edit open.
  EXPECT_FALSE(horizontal->LstEdit()->isHidden());
  EXPECT_EQ(horizontal->FieldIndex(), 4);
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("gridextras_demo_list_editor")));
  // The dropped list is a top-level window of its own and would be missing from a picture of the
  // demo window, so it is saved separately.
  EXPECT_TRUE(SaveWindowScreenshot(*horizontal->LstEdit()->view()->window(),
                                   QStringLiteral("gridextras_demo_list_editor_dropped")));
  horizontal->LstEdit()->hidePopup();
  QApplication::processEvents();
  // Closing the list must not end the edit either, as focus returns to the box.
  EXPECT_FALSE(horizontal->LstEdit()->isHidden());

  // A date that is none is refused: the editor comes back with the stored value.
  horizontal->ChangeSelection(3, 3);
  // Puts the text in directly, without key events, so what is tested is the check on leaving the
  // field and not the filter on typing.
  horizontal->TxtEdit()->setText(QStringLiteral("12:00"));
  horizontal->ChangeSelection(1, 1);
  // The move to 1,1 did not happen: record 3 is still open and its text is the stored one, not the
  // refused entry.
  EXPECT_EQ(horizontal->RecordIndex(), 3);
  EXPECT_EQ(horizontal->TxtEdit()->text(), QStringLiteral("2012/07/03"));
  QApplication::processEvents();
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("gridextras_demo_refused")));
}

}  // namespace
