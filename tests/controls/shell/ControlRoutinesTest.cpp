#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "controls/shell/CbasControl.h"
#include "controls/shell/CbasGeneralControls.h"
#include "controls/shell/basCommonFunctionControls.h"
#include "platform/ScriptedPrompt.h"

namespace OrvikClientCtrl2 {
namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kNoTime = -1.0;

double Seconds(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * kSecond;
}

TEST(TextToTimeWithFractionTest, ReadsHeadAndFraction) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12:34:56.7", Seconds(12, 34, 56) + 0.7 * kSecond},
      {"12:34:56.78", Seconds(12, 34, 56) + 0.78 * kSecond},
      {"12:34:56.789", Seconds(12, 34, 56) + 0.789 * kSecond},
      {"12:34:56.7891", Seconds(12, 34, 56) + 0.789 * kSecond},
      {"123456.5", Seconds(12, 34, 56) + 0.5 * kSecond},
      {"12:34:56", Seconds(12, 34, 56)},
      {"12:34:56.x", kNoTime},
      // A head that is no time of day fails whenever a fraction follows,
      // though the same head alone reads.
      {"25:00:00.5", kNoTime},
      {"25:00:00", Seconds(25, 0, 0)},
      {"abc", kNoTime},
  };
  for (const auto& c : cases) {
    const double value = CbasGeneral::TextToTimeWithFraction(QString::fromLatin1(c.text), kNoTime);
    EXPECT_NEAR(value, c.expected, 1e-9) << c.text;
  }
}

TEST(LongToHexColorTest, WritesRedFirstAndDropsHighBits) {
  EXPECT_EQ(CbasGeneral::LongToHexColor(0x0000FF), QStringLiteral("ff0000"));
  EXPECT_EQ(CbasGeneral::LongToHexColor(0), QStringLiteral("000000"));
  EXPECT_EQ(CbasGeneral::LongToHexColor(0x7F123456), QStringLiteral("563412"));
  EXPECT_EQ(CbasGeneral::LongToHexColor(0xAB0000), QStringLiteral("0000ab"));
}

TEST(VersionTextToNumberTest, ReadsFourCharactersFromTheFifth) {
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.29")), 2.29);
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.10.5")), 10.5);
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.295")), 2.29);
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Ver.2.2")), 0.0);
  EXPECT_DOUBLE_EQ(basCommonFunction::VersionTextToNumber(QStringLiteral("Version.")), 0.0);
}

TEST(SetLabelCaptionTest, ChangesTextAndTooltipOnlyWhenTheTextDiffers) {
  QLabel label;
  label.setText(QStringLiteral("Old"));
  CbasControl::SetLabelCaption(&label, QStringLiteral("New"));
  EXPECT_EQ(label.toolTip(), QStringLiteral("New"));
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
    if (c.kind == Platform::Prompt::FileDialog::Save) {
      EXPECT_EQ(prompt.Records().last().files.confirmOverwrite, c.asks) << c.mode;
    }
  }
  prompt.QueueFiles({});
  EXPECT_EQ(
      CbasControl::ShowFileDialog(dialog, CbasControl::kOpenFile, QStringLiteral("T"), QString()),
      QString())
      << "a cancel gives nothing";
  const qsizetype shown = prompt.Records().size();
  EXPECT_EQ(CbasControl::ShowFileDialog(dialog, 7, QStringLiteral("T"), QString()),
            QStringLiteral("/data/list.csv"))
      << "another mode shows nothing and gives the name held";
  EXPECT_EQ(prompt.Records().size(), shown);
}

}  // namespace
}  // namespace OrvikClientCtrl2
