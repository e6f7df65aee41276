#include "client/system/clsCommandLine.h"

#include <QCoreApplication>

#include "client/network/clsNetworkSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "platform/ProcessLauncher.h"

namespace OrvikClient2 {

namespace {

using Common::CbasGeneral::LowerCaseAscii;

// A companion program is named, never located: a name that could reach
// outside the program folder is refused.
bool IsPlainProgramName(const QString& name) {
  return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QStringLiteral(".."));
}

// A name without any extension is a program of this system; Windows finds it
// only with its ".exe".
QString ExecutableName(const QString& name) {
#ifdef Q_OS_WIN
  if (!name.contains(QLatin1Char('.'))) return name + QStringLiteral(".exe");
#endif
  return name;
}

}  // namespace

clsCommandLine::clsCommandLine(QObject* parent) : QObject(parent) {}

bool clsCommandLine::IsExists(const QString& switchName) const {
  return optionNames_.contains(LowerCaseAscii(switchName));
}

QString clsCommandLine::OptionValue(const QString& switchName) const {
  const qsizetype index = optionNames_.indexOf(LowerCaseAscii(switchName));
  return index < 0 ? QString() : optionValues_.at(index);
}

void clsCommandLine::setCommandLineValue(const QString& commandLine) {
  commandLineValue_ = commandLine;
  // "/x" and "-x" only count as an option where a blank (or the start) comes
  // before them, so a value such as "a-b" keeps its "-" and a folder path
  // such as "/home/events/Day1" its "/".
  QString text = u' ' + commandLine;
  text.replace(QStringLiteral(" -"), QStringLiteral(" /"));
  const QStringList pieces = text.split(QStringLiteral(" /"));
  ClearPieces();
  for (const QString& piece : pieces) {
    QString name;
    QString value;
    Common::CbasGeneral::SplitAtFirst(piece, QStringLiteral(":"), name, value, true);
    AddPiece(name, value);
  }
}

void clsCommandLine::setArguments(const QStringList& arguments) {
  commandLineValue_ = arguments.join(u' ');
  ClearPieces();
  for (const QString& argument : arguments) {
    const bool isOption =
        argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'));
    const QString piece = isOption ? argument.mid(1) : argument;
    const qsizetype colon = piece.indexOf(QLatin1Char(':'));
    if (colon < 0)
      AddPiece(piece.trimmed(), QString());
    else
      AddPiece(piece.left(colon).trimmed(), piece.mid(colon + 1));
  }
}

void clsCommandLine::ClearPieces() {
  optionNames_.clear();
  optionValues_.clear();
}

void clsCommandLine::AddPiece(const QString& name, const QString& value) {
  const QString lowerName = LowerCaseAscii(name);
  optionNames_.append(lowerName);
  optionValues_.append(value);
  ApplyOption(lowerName, value);
}

void clsCommandLine::ApplyOption(const QString& name, const QString& value) {
  if (name == u"n") {
    noConnectDialog_ = true;
  } else if (name == u"a") {
    if (value.isEmpty()) return;
    autoConnect_ = true;
    autoConnectHost_ = value;
  } else if (name == u"c") {
    if (!value.isEmpty()) programsToStart_.append(value);
  } else if (name == u"d") {
    debugMode_ = true;
  }
}

void clsCommandLine::setNetworkSystemObject(clsNetworkSystem* networkSystem) {
  disconnect(connectedConnection_);
  networkSystem_ = networkSystem;
  if (networkSystem == nullptr) return;
  connectedConnection_ =
      connect(networkSystem, &clsNetworkSystem::Connected, this, &clsCommandLine::StartPrograms);
}

void clsCommandLine::DataSet(clsNetworkSystem* networkSystem, const QString& commandLine) {
  setCommandLineValue(commandLine);
  setNetworkSystemObject(networkSystem);
}

void clsCommandLine::DataSet(clsNetworkSystem* networkSystem, const QStringList& arguments) {
  setArguments(arguments);
  setNetworkSystemObject(networkSystem);
}

void clsCommandLine::StartPrograms() {
  if (programsStarted_) return;
  programsStarted_ = true;
  const QString folder =
      Common::CbasGeneral::AddPathSeparator(QCoreApplication::applicationDirPath());
  for (const QString& name : std::as_const(programsToStart_)) {
    if (!IsPlainProgramName(name)) continue;
    // A program that cannot be started is skipped without a message.
    Platform::ProcessLauncher::Current().StartProgram(folder + ExecutableName(name),
                                                      {QStringLiteral("/a:localhost")}, folder);
  }
}

}  // namespace OrvikClient2
