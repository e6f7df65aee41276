// orvik-sample-card-reader: an outside card-reader program with a scripted
// device, for tests and demonstrations and as the example for writers of
// reader programs. It hands its reader to the system through
// clsExtCardReader; the system's options ("/a:host", "/n", "/c:program",
// "/d") are given on the command line as to any client program.
//
// The device and the operator are scripted on standard input, one command a
// line; every call the host makes on the reader is written to standard
// output as "call <member> [argument]", and each command is answered "ok
// <command>" once done:
//   answer connected|failed|silent   how OpenPort answers from now on
//   interval <ms>                    the CheckInterval of the reader
//   push <type> <text>               the device reads a card and pushes it
//   queue <type> <text>              the next poll hands out this card
//   store <type> <text>              a card stored in the device ("store" alone: an empty item)
//   connected | failed | disconnect  the device reports by itself
//   prompts yes                      every question of the host is answered Yes or OK
//   mode <index> | connect | close   the operator picks a mode, presses the
//                                    connect button, closes the window
//   show                             writes "shown <network> | <state line> | <reading
//                                    line>" as the operator sees them; the network is
//                                    "network" while the host shows its panel
//   quit                             ends the program
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

#include "SampleCardReader.h"
#include "controls/cardreader/clsExtCardReader.h"
#include "platform/Prompt.h"

namespace {

using OrvikSampleReader::SampleCardReader;

void Print(const QString& line) {
  std::fputs((line + u'\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
}

// Answers every question Yes or OK and writes its text out.
class AgreeingPrompt : public Platform::Prompt {
 public:
  Answer ShowMessage(const Message& message) override {
    Print(QStringLiteral("prompt ") + QString(message.text).replace(u'\n', u' ').replace(u'\r', u' '));
    const QList<Answer> buttons = ButtonsOf(message.buttons);
    if (buttons.contains(Answer::Yes)) return Answer::Yes;
    return buttons.isEmpty() ? Answer::Ok : buttons.first();
  }
  std::optional<QString> AskText(const Input&) override { return std::nullopt; }
  QStringList AskFiles(const FileRequest&) override { return {}; }
};

QWidget* HostWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("frmExtCardReader") && window->isVisible()) return window;
  return nullptr;
}

template <typename T>
T* HostControl(const char* name) {
  QWidget* window = HostWindow();
  if (window == nullptr) return nullptr;
  QWidget* panel = window->findChild<QWidget*>(QStringLiteral("ctlExtCardReader"));
  if (panel == nullptr) return nullptr;
  for (T* control : panel->findChildren<T*>())
    if (control->objectName() == QLatin1String(name)) return control;
  return nullptr;
}

void Run(SampleCardReader& reader, const QString& line) {
  const QString command = line.section(u' ', 0, 0);
  const QString type = line.section(u' ', 1, 1);
  const QString text = line.section(u' ', 2);
  if (command == u"answer") {
    reader.setPortAnswer(type == u"failed"   ? SampleCardReader::PortAnswer::Failed
                         : type == u"silent" ? SampleCardReader::PortAnswer::Silent
                                             : SampleCardReader::PortAnswer::Connected);
  } else if (command == u"interval") {
    reader.setCheckIntervalValue(type.toInt());
  } else if (command == u"push") {
    reader.PushCard(type, text);
  } else if (command == u"queue") {
    reader.QueueCard(type, text);
  } else if (command == u"store") {
    reader.StoreCard(type, text);
  } else if (command == u"connected") {
    reader.ReportConnected();
  } else if (command == u"failed") {
    reader.ReportConnectionFailed();
  } else if (command == u"disconnect") {
    reader.ReportDisconnected();
  } else if (command == u"prompts") {
    static AgreeingPrompt prompt;
    Platform::Prompt::SetCurrent(&prompt);
  } else if (command == u"mode") {
    if (auto* modes = HostControl<QComboBox>("cboMode")) modes->setCurrentIndex(type.toInt());
  } else if (command == u"connect") {
    if (auto* button = HostControl<QPushButton>("cmdMode")) button->click();
  } else if (command == u"show") {
    const QLabel* state = HostControl<QLabel>("lblInfo");
    const QLabel* competition = HostControl<QLabel>("lblCompetitionInfo");
    const QLabel* test = HostControl<QLabel>("lblTestInfo");
    QString reading = competition && !competition->text().isEmpty() ? competition->text()
                      : test                                        ? test->text()
                                                                    : QString();
    const QWidget* panel = HostControl<QWidget>("picMain");
    Print(QStringLiteral("shown ") +
          (panel && panel->isVisible() ? QStringLiteral("network") : QStringLiteral("no network")) +
          QStringLiteral(" | ") + (state ? state->text() : QString()) + QStringLiteral(" | ") +
          reading.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")));
  } else if (command == u"close") {
    if (QWidget* window = HostWindow()) window->close();
  } else if (command == u"quit") {
    QCoreApplication::quit();
  } else if (!command.isEmpty()) {
    Print(QStringLiteral("unknown ") + command);
    return;
  }
  Print(QStringLiteral("ok ") + command);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  SampleCardReader reader;
  QObject::connect(&reader, &SampleCardReader::Called,
                   [](const QString& call) { Print(QStringLiteral("call ") + call); });
  OrvikClientCtrl2::clsExtCardReader host;
  Print(QStringLiteral("version %1").arg(host.Orvik2Version(), 0, 'f', 2));
  host.Start(&reader);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
      input.setEnabled(false);
      return;
    }
    pending.append(buffer, count);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      const QString line = QString::fromUtf8(pending.left(end)).trimmed();
      pending.remove(0, end + 1);
      Run(reader, line);
    }
  });
  return application.exec();
}
