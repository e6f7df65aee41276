/*
 * Lets the user pick one lap file out of a folder. ShowFolder fills the list, OnOk copies the
 * selected name into chosenName_ and closes the dialog, and Cancel closes it without touching that
 * name.
 */
#include "lapanalysis/files/frmUseLha.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

namespace {

using Common::frmTwips::ToPixels;

}  // namespace

frmUseLha::frmUseLha(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUseLha"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("\u5727\u7E2E\u30D5\u30A1\u30A4\u30EB"));
  setFixedSize(ToPixels(4155), ToPixels(3165));
  label1_ = new QLabel(QStringLiteral("\u30D5\u30A1\u30A4\u30EB\u3092\u9078\u629E\u3057\u3066\u304F\u3060\u3055\u3044"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(ToPixels(120), ToPixels(90), ToPixels(3900), ToPixels(300));
  lstFile_ = new QListWidget(this);
  lstFile_->setObjectName(QStringLiteral("lstFile"));
  lstFile_->setGeometry(ToPixels(120), ToPixels(420), ToPixels(3900), ToPixels(1980));
  cmdOK_ = new QPushButton(QStringLiteral("\uFF2F\uFF2B"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(ToPixels(1200), ToPixels(2520), ToPixels(1335), ToPixels(420));
  cmdOK_->setDefault(true);
  cmdCancel_ = new QPushButton(QStringLiteral("\u30AD\u30E3\u30F3\u30BB\u30EB"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(ToPixels(2685), ToPixels(2520), ToPixels(1335), ToPixels(420));
  // Both buttons run their action through RunEventHandler under the handler's name, so the work of
  // a click stays inside that wrapper.
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(QStringLiteral("frmUseLha.cmdOK_Click"), [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmUseLha.cmdCancel_Click"), [this] { reject(); });
  });
  basTelvaneCommon::ApplyFontToControls(this);
}

void frmUseLha::ShowFolder(const QString& folder) {
  lstFile_->clear();
  // The entries are bare file names without the folder, so whoever uses the chosen name has to
  // join it with the folder again. Subfolders are left out, and a folder that does not exist gives
  // an empty list.
  const QStringList names =
      QDir(folder).entryList({QStringLiteral("*.lap"), QStringLiteral("*.lxm")}, QDir::Files, QDir::Name);
  lstFile_->addItems(names);
}

QStringList frmUseLha::ListedFiles() const {
  QStringList names;
  for (int i = 0; i < lstFile_->count(); ++i) names << lstFile_->item(i)->text();
  return names;
}

void frmUseLha::OnOk() {
  // A list can have a current item that is not selected, so both are tested. With nothing selected
  // the dialog is still accepted and chosenName_ stays as it was.
  if (QListWidgetItem* item = lstFile_->currentItem(); item && item->isSelected())
    chosenName_ = item->text();
  accept();
}

}  // namespace Telvane2
