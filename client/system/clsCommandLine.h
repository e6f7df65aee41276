#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

class clsNetworkSystem;

// The options every client program accepts on its command line: "/a:host"
// connects at once, "/n" skips the connect dialog, "/c:program" starts a
// companion program once the network is up, "/d" switches debug mode on.
// "-x" means the same as "/x". Programs read options of their own by name.
// A program reads the arguments it was started with one by one, so that a
// value (a folder path) keeps every character it holds; a command-line text
// is cut into options at " /" and " -".
class clsCommandLine : public QObject {
  Q_OBJECT

 public:
  explicit clsCommandLine(QObject* parent = nullptr);

  // True when a piece of the command line has that name (ASCII letters compared
  // without regard to case).
  bool IsExists(const QString& switchName) const;
  // The value of the first piece with that name; empty when there is none.
  QString OptionValue(const QString& switchName) const;
  bool NoConnectDialog() const { return noConnectDialog_; }
  bool AutoConnect() const { return autoConnect_; }
  QString AutoConnectHost() const { return autoConnectHost_; }
  bool DebugMode() const { return debugMode_; }

  // Parses a command-line text. The pieces replace those of an earlier text,
  // but the options only ever switch on: a second text adds to the first.
  void setCommandLineValue(const QString& commandLine);
  // Reads the arguments as the program received them: each one that begins
  // with "/" or "-" is an option, its name before the first ":" and its value,
  // untouched, after it; any other argument is a piece of its own. Replaces
  // the pieces as a text does.
  void setArguments(const QStringList& arguments);
  // The network system whose first connection starts the companion programs.
  void setNetworkSystemObject(clsNetworkSystem* networkSystem);
  void DataSet(clsNetworkSystem* networkSystem, const QString& commandLine);
  void DataSet(clsNetworkSystem* networkSystem, const QStringList& arguments);

 private:
  void ClearPieces();
  void AddPiece(const QString& name, const QString& value);
  void ApplyOption(const QString& name, const QString& value);
  void StartPrograms();

  QString commandLineValue_;
  QStringList optionNames_;
  QStringList optionValues_;
  bool noConnectDialog_ = false;
  bool autoConnect_ = false;
  QString autoConnectHost_;
  bool debugMode_ = false;
  QStringList programsToStart_;
  bool programsStarted_ = false;
  QPointer<clsNetworkSystem> networkSystem_;
  QMetaObject::Connection connectedConnection_;
};

}  // namespace OrvikClient2
