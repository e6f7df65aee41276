/*
 * Pins down the results of small static routines used by the controls: colour text, version text,
 * label captions and the file dialog. The first two are conversions compared by value, and the
 * caption test uses the tooltip to see whether a call wrote anything. The dialog test puts a
 * scripted prompt in place for its scope, queues the answers beforehand and then reads the
 * recorded requests.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "controls/shell/CbasControl.h"
#include "controls/shell/CbasGeneralControls.h"
#include "controls/shell/basCommonFunctionControls.h"
#include "platform/ScriptedPrompt.h"

namespace OrvikClientCtrl2 {
namespace {

TEST(LongToHexColorTest, WritesRedFirstAndDropsHighBits) {
  EXPECT_EQ(CbasGeneral::LongToHexColor(0x0000FF), QStringLiteral("ff0000"));
  EXPECT_EQ(CbasGeneral::LongToHexColor(0), QStringLiteral("000000"));
  // The lowest byte is red and is written first: 56, then 34, then 12, while the top byte 7F is
  // dropped.
  EXPECT_EQ(CbasGeneral::LongToHexColor(0x7F123456), QStringLiteral("563412"));
  EXPECT_EQ(CbasGeneral::LongToHexColor(0xAB0000), QStringLiteral("0000ab"));
}

TEST(VersionTextToNumberTest, ReadsFourCharactersFromTheFifth) {
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.29")), 2.29);
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.10.5")), 10.5);
  // The four characters are cut, not rounded: "2.295" is read as "2.29".
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.295")), 2.29);
  // Only three characters, "2.2", follow the fourth, which is too few, so the result is 0.
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.2")), 0.0);
  // Long enough, but the four characters are "ion.", which is no number, so this gives 0 as well.
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Version.")), 0.0);
}

TEST(SetLabelCaptionTest, ChangesTextAndTooltipOnlyWhenTheTextDiffers) {
  QLabel label;
  label.setText(QStringLiteral("Old"));
  CbasControl::SetLabelCaption(&label, QStringLiteral("New"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("New"));
  // A tooltip unlike the text serves as a marker: a call that wrote again would replace it with
  // "New".
  label.setToolTip(QStringLiteral("kept"));
  CbasControl::SetLabelCaption(&label, QStringLiteral("New"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("kept")) << "the same text touches nothing";
  CbasControl::SetLabelCaption(&label, QStringLiteral("NEW"));
  EXPECT_EQ(label.text(), QStringLiteral("NEW")) << "letter case is a change";
}

TEST(ShowFileDialogTest, ModesChooseTheDialogAndTheOverwriteQuestion) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  CbasControl::FileDialogObject dialog;
  dialog.FileName = QStringLiteral("held.csv");
  const struct {
    int mode;
    Platform::Prompt::FileDialog kind;
    bool asks;
  } cases[] = {{CbasControl::kOpenFile, Platform::Prompt::FileDialog::Open, true},
               {CbasControl::kSaveFileAsking, Platform::Prompt::FileDialog::Save, true},
               {CbasControl::kSaveFile, Platform::Prompt::FileDialog::Save, false}};
  for (const auto& c : cases) {
    prompt.QueueFiles({QStringLiteral("/data/list.csv")});
    EXPECT_EQ(CbasControl::ShowFileDialog(dialog, c.mode, QStringLiteral("Title"),
                                          QStringLiteral("CSV|*.csv")),
              QStringLiteral("/data/list.csv"));
    EXPECT_EQ(prompt.Records().last().files.kind, c.kind) << c.mode;
    EXPECT_EQ(prompt.Records().last().files.title, QStringLiteral("Title"));
    // The overwrite question belongs to saving, so the flag is compared for the two save modes
    // only.
    if (c.kind == Platform::Prompt::FileDialog::Save) {
      EXPECT_EQ(prompt.Records().last().files.confirmOverwrite, c.asks) << c.mode;
    }
  }
  prompt.QueueFiles({});
  EXPECT_EQ(
      CbasControl::ShowFileDialog(dialog, CbasControl::kOpenFile, QStringLiteral("T"), QString()),
      QString())
      << "a cancel gives nothing";
  // Counted after the cancel, so an equal count below proves that mode 7 asked the prompt for
  // nothing.
  const qsizetype shown = prompt.Records().size();
  // The path chosen in the loop has replaced "held.csv" as the name held, and the cancel did not
  // clear it.
  EXPECT_EQ(CbasControl::ShowFileDialog(dialog, 7, QStringLiteral("T"), QString()),
            QStringLiteral("/data/list.csv"))
      << "another mode shows nothing and gives the name held";
  EXPECT_EQ(prompt.Records().size(), shown);
}

}  // namespace
}  // namespace OrvikClientCtrl2
