#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace LiveServers {

class clsLiveServerCore;

// What both server windows share: the data folder made before the core
// starts, and the record and socket counters that follow the core.
void MakeDataFolder(const QString& folder);
// Adds the caption and counter pairs ("Card" / "Socket") to `layout` at
// `row`, and keeps the counters up to date with `core`.
void AddCounters(QGridLayout* layout, int recordRow, int socketRow, int column, clsLiveServerCore& core,
                 const QString& recordCaption, const QString& socketCaption, QLabel** recordCount,
                 QLabel** socketCount);
// What both reader units share: their port list "COM1" to "COM16", and the
// status text in the colour of its state.
void FillComPortList(QComboBox* list);
void ShowStatus(QLabel* label, const QString& text, const char* color);
// Tells the operator, below the window's frame, that the core could not
// listen and why; nothing (null) while it listens.
QLabel* AddListenFailure(QVBoxLayout* layout, const clsLiveServerCore& core);
// The settings category of a port setting: "PORT_1" to "PORT_3".
QString PortCategory(int portSetting);
// The port stored for unit `portSetting` (1 to 3). Before one is stored the
// first unit takes port 1 and the others none, so that on a first start no
// two units share a port.
int StoredComPort(clsLiveServerCore& core, int portSetting);

}  // namespace LiveServers
