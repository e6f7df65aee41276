/*
 * Supplies parts for a punch server's window and reads its stored COM port. The counters follow
 * the core's signals by themselves, while the status text and the listen failure show only what
 * held when they were called.
 */
#include "liveservers/ServerWindowParts.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "common/basCommonFunctionDebugLog.h"
#include "liveservers/clsLiveServerCore.h"

namespace LiveServers {

void MakeDataFolder(const QString& folder) {
  // A folder that exists already counts as success; a failure is only logged and the caller goes
  // on.
  if (!QDir().mkpath(folder))
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] Form_Load cannot create ") + folder);
}

void AddCounters(QGridLayout* layout, int recordRow, int socketRow, int column, clsLiveServerCore& core,
                 const QString& recordCaption, const QString& socketCaption, QLabel** recordCount,
                 QLabel** socketCount) {
  // The placeholder stays until the core first signals a count.
  auto* records = new QLabel(QStringLiteral("9999"));
  auto* sockets = new QLabel(QStringLiteral("9999"));
  for (QLabel* label : {records, sockets}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(50);
  }
  layout->addWidget(new QLabel(recordCaption), recordRow, column);
  layout->addWidget(records, recordRow, column + 1);
  layout->addWidget(new QLabel(socketCaption), socketRow, column);
  layout->addWidget(sockets, socketRow, column + 1);
  // The label is the connection's context, so Qt drops the connection when the label is destroyed.
  QObject::connect(&core, &clsLiveServerCore::RecordCountChanged, records,
                   [records](int count) { records->setText(QString::number(count)); });
  QObject::connect(&core, &clsLiveServerCore::SocketCountChanged, sockets,
                   [sockets](int count) { sockets->setText(QString::number(count)); });
  *recordCount = records;
  *socketCount = sockets;
}

void FillComPortList(QComboBox* list) {
  // COM1 sits at index 0, so an entry's index is its port number less one.
  for (int n = 1; n <= 16; ++n) list->addItem(QStringLiteral("COM") + QString::number(n));
}

void ShowStatus(QLabel* label, const QString& text, const char* color) {
  label->setText(text);
  // Replaces the label's whole style sheet.
  label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(color)));
}

QLabel* AddListenFailure(QVBoxLayout* layout, const clsLiveServerCore& core) {
  // Call this after the core has tried to listen; without a failure the layout stays untouched.
  if (core.ListenFailure().isEmpty()) return nullptr;
  auto* label = new QLabel;
  label->setObjectName(QStringLiteral("lblListenFailure"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  ShowStatus(label,
             QStringLiteral("The server is not listening, so no client receives punches (") + core.ListenFailure() +
                 QStringLiteral("). Close the program that holds the port and start this server again."),
             "red");
  layout->addWidget(label);
  return label;
}

QString PortCategory(int portSetting) { return QStringLiteral("PORT_") + QString::number(portSetting); }

int StoredComPort(clsLiveServerCore& core, int portSetting) {
  // Until a port is stored, setting 1 starts with COM1 and the others with 0, no port.
  const QString firstStart = portSetting == 1 ? QStringLiteral("1") : QStringLiteral("0");
  // A value edited by hand below 1 is no port.
  return std::max(0, core.RegistoryValue(PortCategory(portSetting), QStringLiteral("COM"), firstStart).toInt());
}

}  // namespace LiveServers
