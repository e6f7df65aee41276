#pragma once

#include <array>
#include <memory>

#include "launcher/ConfigurationFolders.h"
#include "launcher/ToolModeWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsMultiDayConfig;
}

namespace OrvikMenu2 {

// The settings of this computer: the folders the programs use by default,
// stored through their owners, and the display settings every program reads
// at its start from the user's "Orvik2.ini" (character set, right-to-left,
// a locale for converting texts, the screen font and its five sizes, the two
// print fonts). It edits no event data and never joins the network.
class frmConfig : public ToolModeWindow {
  Q_OBJECT

 public:
  static constexpr int kFontSizeCount = 5;

  explicit frmConfig(QWidget* parent = nullptr);
  ~frmConfig() override;

  void Init() override;

  QWidget* MainPanel() const { return picMain_; }
  QLineEdit* FolderBox(ConfigurationFolders::Row row) const { return txtFolder_[row]; }
  QPushButton* ReferButton(ConfigurationFolders::Row row) const { return cmdRefer_[row]; }
  QComboBox* CharsetList() const { return cboCharset_; }
  QCheckBox* RtlBox() const { return chkRTL_; }
  QCheckBox* LcidBox() const { return chkLcid_; }
  QComboBox* LcidList() const { return cboLcid_; }
  QComboBox* ScreenFontList() const { return cboScreenFont_; }
  // Index 0 to 4: the size classes 1 to 5.
  QLineEdit* FontSizeBox(int index) const { return txtFontSize_[index]; }
  QComboBox* PrintFontSansSerifList() const { return cboPrintFontSansSerif_; }
  QComboBox* PrintFontSerifList() const { return cboPrintFontSerif_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 protected:
  void OnInitialized() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void SetTexts();
  void Fill();
  void FillLists();
  void SelectCurrentSettings();
  void OnCharsetClick();
  void ChooseFolder(int row);
  void ValidateFontSize(int index);
  void OnOk();
  bool AskToEmptyFolder(const QString& folder);
  void ShowFailure(const QString& description);

  std::unique_ptr<OrvikClient2::clsMultiDayConfig> multiDayConfig_;
  std::unique_ptr<ConfigurationFolders> folders_;
  bool filling_ = false;

  QWidget* picMain_;
  std::array<QLabel*, ConfigurationFolders::kRowCount> lblFolder_{};
  std::array<QLineEdit*, ConfigurationFolders::kRowCount> txtFolder_{};
  std::array<QPushButton*, ConfigurationFolders::kRowCount> cmdRefer_{};
  QLabel* lblCharset_;
  QComboBox* cboCharset_;
  QCheckBox* chkRTL_;
  QCheckBox* chkLcid_;
  QComboBox* cboLcid_;
  QLabel* lblScreenFont_;
  QComboBox* cboScreenFont_;
  QLabel* lblScreenFontSize_;
  std::array<QLineEdit*, kFontSizeCount> txtFontSize_{};
  QLabel* lblPrintFontSansSerif_;
  QComboBox* cboPrintFontSansSerif_;
  QLabel* lblPrintFontSerif_;
  QComboBox* cboPrintFontSerif_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikMenu2
