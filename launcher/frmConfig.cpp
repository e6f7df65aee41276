#include "launcher/frmConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "client/multiday/clsMultiDayConfig.h"
#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/CbasControl.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "platform/WindowsLocales.h"

namespace OrvikMenu2 {

namespace {

namespace bcf = Common::basCommonFunction;
using bcf::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kConfigRoutine = QStringLiteral("frmConfig");
// The file name the folder dialog asks for; only its folder counts.
const QString kDummyFileName = QStringLiteral("dummy_file");
constexpr int kRightToLeftCharset = 177;

struct Charset {
  int value;
  const char* name;
};

constexpr Charset kCharsets[] = {
    {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},   {128, "SHIFTJIS_CHARSET"},
    {129, "HANGUL_CHARSET"},      {130, "JOHAB_CHARSET"},   {134, "CHINESESIMPLIFIED_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {162, "TURKISH_CHARSET"}, {163, "VIETNAMESE_CHARSET"},
    {161, "GREEK_CHARSET"},       {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},     {222, "THAI_CHARSET"},    {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// Rows 0 to 3 stand in the left column, 4 to 6 in the right one.
struct FolderRow {
  const char* captionKey;
  int column;
  int line;
};

constexpr FolderRow kFolderRows[ConfigurationFolders::kRowCount] = {
    {"RES_CONFIG_DEFAULT_DATA", 0, 0},  {"RES_CONFIG_BACKUP_DATA", 0, 1},
    {"RES_CONFIG_STYLE", 0, 2},         {"RES_CONFIG_DEFAULT_STYLE", 0, 3},
    {"RES_MULTIDAY_DATA_FOLDER", 1, 0}, {"RES_CONFIG_LOCAL_LOG_FOLDER", 1, 1},
    {"RES_CONFIG_DATABASE", 1, 2},
};
constexpr int kFolderLabelLeft[] = {360, 6120};
constexpr int kFolderBoxLeft[] = {480, 6240};
constexpr int kReferLeft[] = {5340, 11100};
constexpr int kFolderLinePitch = 660;
constexpr int kFolderBoxWidth = 4815;

// The first entry of the list when `index` found none.
void SelectFound(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 ? index : 0);
}

// The user's locale in the list: by this platform's locale, else by its
// Windows id.
int UserLocaleId() {
  const Platform::WindowsLocales::Entry* own = Platform::WindowsLocales::Find(QLocale::system());
  return own != nullptr ? own->lcid : bcf::GetUserLcid();
}

// A control of the window, named and placed by twips.
template <typename Control>
Control* NamedAt(Control* control, const QString& name, int left, int top, int width, int height) {
  control->setObjectName(name);
  return Placed(control, left, top, width, height);
}

}  // namespace

frmConfig::frmConfig(QWidget* parent)
    : ToolModeWindow(QStringLiteral("Configuration"), Network::StaysAway, {}, parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  CreateControls();
  // The design size comes first, and the panel laid out at it: the texts
  // fitted for the font in use grow the window from there.
  setFixedSize(ToPixels(12105), ToPixels(5445));
  layout()->activate();
  bcf::ApplyFontToControls(this);
  SetTexts();
  Common::ContentWidth::FitTexts(picMain_);
  Common::WindowPlace::CentreOn(this, nullptr);
  // The lists fill once the client system is up.
  setCursor(Qt::WaitCursor);
}

frmConfig::~frmConfig() = default;

void frmConfig::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  picMain_ = NamedAt(new QWidget(area), QStringLiteral("picMain"), 0, 0, 12105, 5445);
  picMain_->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(picMain_, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  picMain_->hide();

  for (int row = 0; row < ConfigurationFolders::kRowCount; ++row) {
    const FolderRow& place = kFolderRows[row];
    const int labelTop = 300 + kFolderLinePitch * place.line;
    const int boxTop = labelTop + 240;
    lblFolder_[row] = NamedAt(new QLabel(picMain_), QStringLiteral("lblFolder%1").arg(row),
                              kFolderLabelLeft[place.column], labelTop, kFolderBoxWidth, 240);
    txtFolder_[row] = NamedAt(new QLineEdit(picMain_), QStringLiteral("txtFolder%1").arg(row),
                              kFolderBoxLeft[place.column], boxTop, kFolderBoxWidth, 285);
    OrvikClientCtrl2::SelectTextOnFocus(txtFolder_[row]);
    cmdRefer_[row] =
        NamedAt(new QPushButton(QStringLiteral("..."), picMain_),
                QStringLiteral("cmdRefer%1").arg(row), kReferLeft[place.column], boxTop, 495, 285);
    connect(cmdRefer_[row], &QPushButton::clicked, this, [this, row] {
      Common::RunEventHandler(kConfigRoutine, [this, row] { ChooseFolder(row); });
    });
  }

  lblCharset_ = NamedAt(new QLabel(picMain_), QStringLiteral("lblCharset"), 360, 3180, 3855, 240);
  cboCharset_ =
      NamedAt(new QComboBox(picMain_), QStringLiteral("cboCharset"), 480, 3420, 3735, 315);
  chkRTL_ = NamedAt(new QCheckBox(QStringLiteral("RTL"), picMain_), QStringLiteral("chkRTL"), 4440,
                    3420, 735, 285);
  chkLcid_ = NamedAt(new QCheckBox(picMain_), QStringLiteral("chkLcid"), 360, 3840, 3855, 285);
  cboLcid_ = NamedAt(new QComboBox(picMain_), QStringLiteral("cboLcid"), 480, 4140, 3735, 315);
  lblScreenFont_ =
      NamedAt(new QLabel(picMain_), QStringLiteral("lblScreenFont"), 6120, 3180, 2655, 240);
  cboScreenFont_ =
      NamedAt(new QComboBox(picMain_), QStringLiteral("cboScreenFont"), 6240, 3420, 2535, 315);
  lblScreenFontSize_ =
      NamedAt(new QLabel(picMain_), QStringLiteral("lblScreenFontSize"), 8880, 3180, 2175, 240);
  for (int index = 0; index < kFontSizeCount; ++index) {
    txtFontSize_[index] =
        NamedAt(new QLineEdit(picMain_), QStringLiteral("txtFontSize%1").arg(index),
                9000 + 420 * index, 3420, 375, 270);
    OrvikClientCtrl2::SelectTextOnFocus(txtFontSize_[index]);
    txtFontSize_[index]->installEventFilter(this);
  }
  lblPrintFontSansSerif_ =
      NamedAt(new QLabel(picMain_), QStringLiteral("lblPrintFontSansSerif"), 6120, 3960, 2655, 240);
  cboPrintFontSansSerif_ = NamedAt(new QComboBox(picMain_), QStringLiteral("cboPrintFontSansSerif"),
                                   6240, 4200, 2535, 315);
  lblPrintFontSerif_ =
      NamedAt(new QLabel(picMain_), QStringLiteral("lblPrintFontSerif"), 8880, 3960, 2655, 240);
  cboPrintFontSerif_ =
      NamedAt(new QComboBox(picMain_), QStringLiteral("cboPrintFontSerif"), 9000, 4200, 2535, 315);
  cmdOK_ = NamedAt(new QPushButton(picMain_), QStringLiteral("cmdOK"), 9900, 4980, 1035, 375);
  cmdOK_->setDefault(true);
  cmdCancel_ =
      NamedAt(new QPushButton(picMain_), QStringLiteral("cmdCancel"), 11040, 4980, 975, 375);
  // As in a dialog, Enter presses the button that has the focus, else OK.
  cmdCancel_->setAutoDefault(true);
  for (QPushButton* refer : cmdRefer_) refer->setAutoDefault(true);

  connect(cboCharset_, &QComboBox::currentIndexChanged, this,
          [this] { Common::RunEventHandler(kConfigRoutine, [this] { OnCharsetClick(); }); });
  connect(chkLcid_, &QCheckBox::toggled, cboLcid_, &QComboBox::setEnabled);
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kConfigRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmConfig::SetTexts() {
  setWindowTitle(GetResourceText("RES_CONFIG_TITLE") + QStringLiteral(" - Orvik 2"));
  cmdOK_->setText(GetResourceText("RES_CONFIG_OK"));
  cmdCancel_->setText(GetResourceText("RES_CONFIG_CANCEL"));
  for (int row = 0; row < ConfigurationFolders::kRowCount; ++row)
    lblFolder_[row]->setText(GetResourceText(kFolderRows[row].captionKey));
  lblCharset_->setText(GetResourceText("RES_CONFIG_CHARSET"));
  lblScreenFont_->setText(GetResourceText("RES_CONFIG_FONT_NAME"));
  lblScreenFontSize_->setText(GetResourceText("RES_CONFIG_FONT_SIZE"));
  chkLcid_->setText(GetResourceText("RES_LABEL_USE_SPECIFIED_LCID"));
  const QString printFont = GetResourceText("RES_LABEL_PRINT_FONT_NAME");
  lblPrintFontSansSerif_->setText(
      QString(printFont).replace(QStringLiteral("$1"), QStringLiteral("sans-serif")));
  lblPrintFontSerif_->setText(
      QString(printFont).replace(QStringLiteral("$1"), QStringLiteral("serif")));
}

void frmConfig::Init() {
  if (!multiDayConfig_) {
    multiDayConfig_ = std::make_unique<OrvikClient2::clsMultiDayConfig>();
    multiDayConfig_->Init();
  }
  ToolModeWindow::Init();
}

void frmConfig::OnInitialized() {
  folders_ = std::make_unique<ConfigurationFolders>(*ClientSystemObject(), *multiDayConfig_);
  Fill();
}

void frmConfig::Fill() {
  filling_ = true;
  FillLists();
  const ConfigurationFolders::Folders folders = folders_->Read();
  for (int row = 0; row < ConfigurationFolders::kRowCount; ++row)
    txtFolder_[row]->setText(folders[row]);
  SelectCurrentSettings();
  filling_ = false;
  unsetCursor();
  picMain_->show();
  txtFolder_[ConfigurationFolders::kDefaultData]->setFocus();
}

void frmConfig::FillLists() {
  cboCharset_->clear();
  for (const Charset& charset : kCharsets)
    cboCharset_->addItem(
        QString::number(charset.value) + QStringLiteral(" : ") + QLatin1String(charset.name),
        charset.value);
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (!family.isEmpty() && !family.startsWith(QLatin1Char('@'))) families << family;
  for (QComboBox* list : {cboScreenFont_, cboPrintFontSansSerif_, cboPrintFontSerif_}) {
    list->clear();
    list->addItems(families);
  }
  const Common::ContentWidth::GrowthHold fitOnce(cboLcid_);
  cboLcid_->clear();
  for (const Platform::WindowsLocales::Entry& locale : Platform::WindowsLocales::Entries())
    cboLcid_->addItem(QString::fromLatin1(locale.name), locale.lcid);
  cboLcid_->setEnabled(false);
}

void frmConfig::SelectCurrentSettings() {
  SelectFound(cboCharset_, cboCharset_->findData(bcf::GetCharset()));
  SelectFound(cboScreenFont_, cboScreenFont_->findText(bcf::GetFontName()));
  SelectFound(cboPrintFontSansSerif_, cboPrintFontSansSerif_->findText(
                                          bcf::ResolvePrintFontName(QStringLiteral("sans-serif"))));
  SelectFound(cboPrintFontSerif_,
              cboPrintFontSerif_->findText(bcf::ResolvePrintFontName(QStringLiteral("serif"))));
  const int specifiedLcid = bcf::GetSpecifiedLcid();
  const bool specified = specifiedLcid >= 1;
  chkLcid_->setChecked(specified);
  SelectFound(cboLcid_, cboLcid_->findData(specified ? specifiedLcid : UserLocaleId()));
  cboLcid_->setEnabled(specified);
  for (int index = 0; index < kFontSizeCount; ++index)
    txtFontSize_[index]->setText(QString::number(bcf::GetFontSize(index + 1)));
  chkRTL_->setChecked(bcf::IsRightToLeft());
}

// The user may still change the direction afterwards.
void frmConfig::OnCharsetClick() {
  if (filling_ || cboCharset_->currentIndex() < 0) return;
  chkRTL_->setChecked(cboCharset_->currentData().toInt() == kRightToLeftCharset);
}

void frmConfig::ChooseFolder(int row) {
  OrvikClientCtrl2::CbasControl::FileDialogObject dialog;
  dialog.FileName = kDummyFileName;
  dialog.InitDir = txtFolder_[row]->text();
  const QString path = OrvikClientCtrl2::CbasControl::ShowFileDialog(
      dialog, OrvikClientCtrl2::CbasControl::kSaveFile, lblFolder_[row]->text(),
      GetResourceText("RES_CONFIG_SELECT_FOLDER") + QLatin1Char('|') + kDummyFileName);
  if (path.isEmpty()) return;
  txtFolder_[row]->setText(
      Common::CbasGeneral::RemovePathSeparator(Common::CbasGeneral::GetFolderPart(path)));
}

void frmConfig::ValidateFontSize(int index) {
  QLineEdit* box = txtFontSize_[index];
  if (Platform::NumberText::IsNumeric(box->text().trimmed())) return;
  box->setText(QString::number(bcf::GetFontSize(index + 1)));
}

void frmConfig::OnOk() {
  if (!folders_) return;
  // The box the OK leaves is checked as any box left.
  for (int index = 0; index < kFontSizeCount; ++index) ValidateFontSize(index);
  ConfigurationFolders::Folders folders;
  for (int row = 0; row < ConfigurationFolders::kRowCount; ++row)
    folders[row] = txtFolder_[row]->text();
  // The default styles replace whatever the new folder holds.
  const QString& defaultStyleFolder = folders[ConfigurationFolders::kDefaultStyle];
  if (folders_->WouldEmpty(defaultStyleFolder) && !AskToEmptyFolder(defaultStyleFolder)) return;

  bcf::UserDisplaySettings display;
  display.charset = cboCharset_->currentData().toInt();
  display.specifiedLcid = chkLcid_->isChecked() ? cboLcid_->currentData().toInt() : 0;
  display.rightToLeft = chkRTL_->isChecked();
  display.fontName = cboScreenFont_->currentText().trimmed();
  for (const QLineEdit* box : txtFontSize_) display.fontSizes << box->text().trimmed();
  display.printFontSansSerif = cboPrintFontSansSerif_->currentText().trimmed();
  display.printFontSerif = cboPrintFontSerif_->currentText().trimmed();
  try {
    folders_->Store(folders, static_cast<qintptr>(winId()));
    bcf::WriteUserDisplaySettings(display);
  } catch (const Platform::RuntimeError& error) {
    ShowFailure(error.description());
    return;
  } catch (const std::exception& error) {
    ShowFailure(QString::fromLocal8Bit(error.what()));
    return;
  }
  close();
}

bool frmConfig::AskToEmptyFolder(const QString& folder) {
  Platform::Prompt::Message message;
  message.text =
      bcf::FormatResourceText(QStringLiteral("RES_CONFIG_DEFAULT_STYLE_NOT_EMPTY"), folder);
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::YesNo;
  message.icon = Platform::Prompt::Icon::Information;
  message.defaultButton = 2;
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Yes;
}

void frmConfig::ShowFailure(const QString& description) {
  Platform::Prompt::Message message;
  message.text = description;
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

void frmConfig::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      cmdOK_->click();
      return;
    case Qt::Key_Escape:
      cmdCancel_->click();
      return;
    default:
      ToolModeWindow::keyPressEvent(event);
  }
}

bool frmConfig::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (int index = 0; index < kFontSizeCount; ++index)
      if (watched == txtFontSize_[index])
        Common::RunEventHandler(kConfigRoutine, [this, index] { ValidateFontSize(index); });
  }
  return ToolModeWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmConfig)

}  // namespace OrvikMenu2
