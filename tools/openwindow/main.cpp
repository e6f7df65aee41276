// orvik-open-window: opens one window of the control library through the
// dialog launcher, as a host program would, for a screenshot or a look by
// hand. It starts a root on the event folder given, or joins a running root
// as a client, then calls the ctlDialog member of that name with the texts
// given as its arguments. A developer tool; not installed.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlDialog.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/ctlSingleEventEvent.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "platform/RuntimeError.h"

namespace {

using OrvikClient2::clsClientSystem;
using OrvikClientCtrl2::ctlDialog;

// The wait for a connection is checked every 100 ms and given up after 30 s, so after some 300
// checks.
constexpr int kConnectWaitMs = 30000;
constexpr int kConnectPollMs = 100;

// Adds the line end itself and writes in the local 8-bit encoding, as a console expects.
void Print(FILE* stream, const QString& text) {
  std::fputs(qPrintable(text + u'\n'), stream);
}

// The ctlDialog member of that name, or the one that opens the window of
// that class; invalid when there is none.
QMetaMethod DialogMember(const QString& name) {
  // A name that matches no window class in the opener table is taken as a member name as it
  // stands, so "ShowChatWindow" goes through unchanged while a listed class name is replaced by
  // its opener.
  QString member = name;
  for (const auto& row : OrvikClientCtrl2::basClientControl::WindowOpeners())
    if (row.className == name) {
      member = row.opener;
      break;
    }
  // Set after the search, so for this class it holds whatever the opener table says.
  if (name == QLatin1String("frmEventInfo")) member = QStringLiteral("ShowEventInfoWindow");
  // Starting at methodOffset() leaves out what ctlDialog inherits, so members of its base classes
  // cannot be called by name from the command line.
  const QMetaObject& type = ctlDialog::staticMetaObject;
  // The member with every argument: the clones of default arguments come after it.
  for (int index = type.methodOffset(); index < type.methodCount(); ++index)
    if (type.method(index).name() == member.toLatin1() &&
        !(type.method(index).attributes() & QMetaMethod::Cloned))
      return type.method(index);
  // A default QMetaMethod is invalid, which main tests before it starts the client system.
  return {};
}

// The texts as the member's arguments: a window argument takes no text and
// is the host window, the object value of ShowObjectWindow is one identity or, given
// several, their collection. Missing texts take the defaults.
std::vector<QVariant> MemberArguments(const QMetaMethod& member, const QStringList& texts,
                                      QWidget* host) {
  std::vector<QVariant> values;
  // The object value has no fixed type, so the parameter types cannot guide the conversion. One
  // text goes in as a string, two or more as a string list, and no text as an empty list; the
  // second argument is false.
  if (member.name() == "ShowObjectWindow") {
    values.emplace_back(texts.size() == 1 ? QVariant(texts.first()) : QVariant(texts));
    values.emplace_back(false);
    return values;
  }
  qsizetype nextText = 0;
  for (int position = 0; position < member.parameterCount(); ++position) {
    const QMetaType type = member.parameterMetaType(position);
    // Only parameters that are not QObject pointers use up a text. For the parameters (QString,
    // QWidget*, int) and the texts "a" and "5", the values are "a", the host and 5. Past the last
    // text, value() gives an empty string.
    const QString text =
        type.flags() & QMetaType::PointerToQObject ? QString() : texts.value(nextText++);
    // An empty or unreadable text becomes false, 0 or an empty string according to the type. These
    // are the types' own zero values, not the default arguments in the member's declaration.
    switch (type.id()) {
      case QMetaType::Bool:
        values.emplace_back(text == QLatin1String("true") || text == QLatin1String("1"));
        break;
      case QMetaType::Int:
        values.emplace_back(text.toInt());
        break;
      case QMetaType::Float:
        values.emplace_back(text.toFloat());
        break;
      case QMetaType::QString:
        values.emplace_back(text);
        break;
      default:
        // Stored as a QWidget*, the type name that CallMember then hands to invoke for matching
        // with the parameter.
        values.emplace_back(QVariant::fromValue(host));
        break;
    }
  }
  return values;
}

// Calls the member with the prepared values and tells failures on standard error. True means that
// the call was made and returned without a RuntimeError; what the member itself returned is not
// looked at.
bool CallMember(ctlDialog& dialog, const QMetaMethod& member, std::vector<QVariant>& values) {
  // QMetaMethod::invoke takes up to ten arguments, and those left default count as absent.
  // `values` may thus hold ten at most, and it must stay unchanged during the call, as the
  // arguments point into it.
  std::vector<QGenericArgument> arguments(10);
  for (std::size_t position = 0; position < values.size(); ++position) {
    QVariant& value = values[position];
    // A parameter declared as QVariant needs the variant itself; for the others the content is
    // passed under its own type name, which must match the parameter's.
    const bool isVariant = member.parameterMetaType(int(position)).id() == QMetaType::QVariant;
    arguments[position] = isVariant ? QGenericArgument("QVariant", &value)
                                    : QGenericArgument(value.metaType().name(), value.constData());
  }
  try {
    // The direct connection runs the member inside this call, so its RuntimeError can be caught
    // below. invoke gives false when the types or the number of arguments do not fit.
    if (member.invoke(&dialog, Qt::DirectConnection, arguments[0], arguments[1], arguments[2],
                      arguments[3], arguments[4], arguments[5], arguments[6], arguments[7],
                      arguments[8], arguments[9]))
      return true;
    Print(stderr, QStringLiteral("%1 takes other arguments")
                      .arg(QString::fromLatin1(member.methodSignature())));
  } catch (const Platform::RuntimeError& error) {
    Print(stderr, QStringLiteral("%1 failed: %2")
                      .arg(QString::fromLatin1(member.name()), error.description()));
  }
  return false;
}

// The windows that only the library opens, each by its opener with the
// text given (an object id): the entry dialog until the entry list opens it.
bool OpenLibraryWindow(const QString& name, clsClientSystem& clientSystem, const QStringList& texts) {
  // False comes back both for a name not handled here and for an opener that failed; only the
  // second prints a message.
  try {
    if (name == QLatin1String("frmMultiDayEntryEdit")) {
      OrvikClientCtrl2::basClientControl::ShowMultiDayEntryEditWindow(&clientSystem,
                                                                      texts.value(0));
      return true;
    }
  } catch (const Platform::RuntimeError& error) {
    Print(stderr, QStringLiteral("%1 failed: %2").arg(name, error.description()));
  }
  return false;
}

// Must name the same classes as OpenLibraryWindow. A name found only here would pass main's check
// and then end with exit code 1 and no message.
bool IsLibraryWindow(const QString& name) {
  return name == QLatin1String("frmMultiDayEntryEdit");
}

// Prints one line for each member: its signature, the window class it opens if the opener table
// has one, and a mark when that window is missing from the factory.
void ListMembers() {
  const QMetaObject& type = ctlDialog::staticMetaObject;
  for (int index = type.methodOffset(); index < type.methodCount(); ++index) {
    const QMetaMethod member = type.method(index);
    // Default arguments add a shorter clone for each one left out; skipping them keeps one line
    // per member.
    if (member.attributes() & QMetaMethod::Cloned) continue;
    QString window;
    for (const auto& row : OrvikClientCtrl2::basClientControl::WindowOpeners())
      if (row.opener == QLatin1String(member.name())) window = row.className;
    // A member without a listed window has nothing to look up and gets no mark.
    const bool built =
        window.isEmpty() || OrvikClientCtrl2::ControlFactory::IsRegistered(
                                OrvikClientCtrl2::ControlFactory::ProgramName(window));
    Print(stdout,
          QStringLiteral("%1 %2%3").arg(QString::fromLatin1(member.methodSignature()), window,
                                        built ? QString() : QStringLiteral(" (not built yet)")));
  }
}

}  // namespace

// The event manager's mode: the window of that class on a single-event
// document of the folder, loaded from the document's own work copy (the
// folder stays as it is). A page gets the document; the data error window
// lists the remaining arguments.
int OpenManagerWindow(const QString& className, const QString& folder, const QStringList& texts,
                      const QString& screenshot, int settleMs) {
  // Parent of the window and of message boxes, if the document shows them; it is never shown
  // itself.
  QWidget host;
  host.setWindowTitle(QStringLiteral("orvik-open-window"));
  OrvikEventManager2::clsSingleEventManager document;
  document.DataSet(folder, &host, nullptr);
  QString error;
  QWidget* window = OrvikClientCtrl2::ControlFactory::Create(
      OrvikClientCtrl2::ControlFactory::ProgramName(className), &host, &error);
  // A class the factory cannot create ends with 2 and the factory's own message, before any data
  // is loaded.
  if (window == nullptr) {
    Print(stderr, error);
    return 2;
  }
  // The casts give null for other window classes, so each window gets only what it can use. The
  // page is given the document before LoadData, and so is already attached while the data loads.
  if (auto* page = qobject_cast<OrvikEventManager2::ctlSingleEventEvent*>(window))
    page->DataSet(&document);
  if (auto* errors = qobject_cast<OrvikEventManager2::frmManagerError*>(window))
    errors->ShowErrorList(texts);
  // The order matters: the work copy must be in use before the data is loaded from it. If
  // switching to it fails, LoadData is not tried, and both failures give the same message.
  if (!document.setUseTempFolder(true) || !document.LoadData()) {
    Print(stderr, QStringLiteral("Cannot load %1").arg(folder));
    return 1;
  }
  // The window was made as a child of the hidden host and would stay hidden with it; the flag
  // makes it a top-level window.
  window->setWindowFlag(Qt::Window);
  window->show();
  int exitCode = 0;
  if (!screenshot.isEmpty()) {
    // Fires within exec() below, which gives the window time to paint. The lambda may hold locals
    // by reference because this function does not return before the loop ends.
    QTimer::singleShot(settleMs, [&] {
      if (!window->grab().save(screenshot)) {
        Print(stderr, QStringLiteral("Cannot write %1").arg(screenshot));
        exitCode = 1;
      } else {
        Print(stdout, QStringLiteral("%1: %2").arg(className, screenshot));
      }
      QApplication::quit();
    });
  }
  QApplication::exec();
  // The work copy is given up only after the event loop has ended, when the window no longer needs
  // it for display, and then the document is closed down.
  document.setUseTempFolder(false);
  document.PrepareTerminate();
  return exitCode;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Opens a window of the control library through the dialog launcher's member of that "
      "name (or the member that opens the window class given)."));
  parser.addHelpOption();
  const QCommandLineOption folderOption(QStringLiteral("folder"),
                                        QStringLiteral("Start a root on this event folder."),
                                        QStringLiteral("folder"));
  const QCommandLineOption joinOption(QStringLiteral("join"),
                                      QStringLiteral("Join the root at host:port as a client."),
                                      QStringLiteral("host:port"));
  const QCommandLineOption listenOption(QStringLiteral("listen"),
                                        QStringLiteral("As root, listen on this port."),
                                        QStringLiteral("port"));
  const QCommandLineOption screenshotOption(
      QStringLiteral("screenshot"),
      QStringLiteral("Save a picture of the opened window to this PNG file, then end."),
      QStringLiteral("file"));
  const QCommandLineOption settleOption(
      QStringLiteral("settle"), QStringLiteral("Milliseconds between opening and the picture."),
      QStringLiteral("ms"), QStringLiteral("1500"));
  const QCommandLineOption listOption(QStringLiteral("list"),
                                      QStringLiteral("List the members and their windows."));
  const QCommandLineOption managerOption(
      QStringLiteral("manager"),
      QStringLiteral("Open the event manager's window of that class on a document of --folder."));
  parser.addOptions({folderOption, joinOption, listenOption, screenshotOption, settleOption,
                     listOption, managerOption});
  parser.addPositionalArgument(QStringLiteral("member"),
                               QStringLiteral("ShowChatWindow, frmChat, ShowObjectWindow, ..."));
  parser.addPositionalArgument(QStringLiteral("arguments"),
                               QStringLiteral("The member's arguments as texts."),
                               QStringLiteral("[arguments...]"));
  parser.process(app);
  // Answered before the other checks, so --list needs neither a member nor a folder.
  if (parser.isSet(listOption)) {
    ListMembers();
    return 0;
  }
  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(managerOption)) {
    // showHelp ends the program with exit code 2 and does not return, so first() below is reached
    // only when a class name was given.
    if (positional.isEmpty() || !parser.isSet(folderOption)) parser.showHelp(2);
    return OpenManagerWindow(positional.first(), parser.value(folderOption), positional.mid(1),
                             parser.value(screenshotOption), parser.value(settleOption).toInt());
  }
  // --join decides the role: with it the program is a client even if --folder is given too, and
  // without it the folder is required.
  const bool isRoot = !parser.isSet(joinOption);
  if (positional.isEmpty() || (isRoot && !parser.isSet(folderOption))) parser.showHelp(2);
  const QMetaMethod member = DialogMember(positional.first());
  const bool libraryWindow = IsLibraryWindow(positional.first());
  // Library windows have no ctlDialog member, so an invalid member is an error only for the other
  // names.
  if (!member.isValid() && !libraryWindow) {
    Print(stderr, QStringLiteral("ctlDialog has no member for %1 (see --list)").arg(positional[0]));
    return 2;
  }

  clsClientSystem clientSystem;
  // After the client system: the windows the host owns go first.
  QWidget host;
  host.setWindowTitle(QStringLiteral("orvik-open-window"));
  clientSystem.Init(&host, QStringLiteral("open-window"), true, isRoot, isRoot, false, false, false,
                    false, false);
  auto* dialog = qobject_cast<ctlDialog*>(
      OrvikClientCtrl2::ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDialog"), &host));
  // The dialog gets its client system before the connection starts, and so before any member is
  // called on it.
  dialog->setClientSystemObject(&clientSystem);
  // A root connects to its event folder, a client to host:port. The outcome is not read here; the
  // timer below watches the network status for it.
  clientSystem.Connect(isRoot ? parser.value(folderOption) : parser.value(joinOption));

  int exitCode = 0;
  QElapsedTimer waited;
  waited.start();
  QTimer connectPoll;
  // Built once, outside the lambda, so that the values live until exec() returns; CallMember
  // passes pointers into them. A library window gets its texts directly instead.
  std::vector<QVariant> values =
      libraryWindow ? std::vector<QVariant>() : MemberArguments(member, positional.mid(1), &host);
  QObject::connect(&connectPoll, &QTimer::timeout, &app, [&] {
    // Until the connection stands each tick just returns, and the first tick at or after 30,000 ms
    // gives up with exit code 1.
    if (clientSystem.NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
      if (waited.elapsed() < kConnectWaitMs) return;
      Print(stderr, QStringLiteral("No connection after %1 s").arg(kConnectWaitMs / 1000));
      exitCode = 1;
      QApplication::quit();
      return;
    }
    // Stopped before the window opens: an opener that runs an event loop of its own would
    // otherwise let further ticks open the window again.
    connectPoll.stop();
    if (isRoot && parser.isSet(listenOption))
      clientSystem.NetworkSystemObject()->NetworkDataObject()->StartListen(
          parser.value(listenOption).toInt());
    // Taken just before the call, so that a window opened by it can be told from those already
    // there, whatever its class.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    if (libraryWindow ? !OpenLibraryWindow(positional.first(), clientSystem, positional.mid(1))
                      : !CallMember(*dialog, member, values)) {
      exitCode = 1;
      QApplication::quit();
      return;
    }
    // Without a picture to take, the window stays for the user and the event loop goes on.
    if (!parser.isSet(screenshotOption)) return;
    // The settle time starts when the opener has returned. `before` is copied because it is a
    // local of the outer lambda, which has ended by the time this runs; the variables of main are
    // still alive then.
    QTimer::singleShot(parser.value(settleOption).toInt(), &app, [&, before] {
      QPointer<QWidget> opened;
      // Hidden windows and the host do not count. If several new windows are open, the last in
      // Qt's list is taken, and that order is not fixed.
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &host && !before.contains(window)) opened = window;
      if (opened == nullptr) {
        Print(stderr, QStringLiteral("No new window is open"));
        exitCode = 1;
      } else if (!opened->grab().save(parser.value(screenshotOption))) {
        Print(stderr, QStringLiteral("Cannot write %1").arg(parser.value(screenshotOption)));
        exitCode = 1;
      } else {
        Print(stdout,
              QStringLiteral("%1: %2").arg(QString::fromLatin1(opened->metaObject()->className()),
                                           parser.value(screenshotOption)));
      }
      // Reached in all three cases, so a run with --screenshot ends by itself and exitCode tells
      // how it went.
      QApplication::quit();
    });
  });
  // The first check comes 100 ms after the loop starts, so even an immediate connection opens its
  // window from within the running loop.
  connectPoll.start(kConnectPollMs);
  QApplication::exec();
  return exitCode;
}
