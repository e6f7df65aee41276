/*
 * Turns the launcher's arguments into one open window. The first-run preparation comes before the
 * arguments are parsed and before any window is built; the switch then creates the window of the
 * mode and returns it as a plain pointer. The modes differ in who starts the work: some windows
 * are shown first and initialised here, others do both in ShowAndInit. Leaving the switch by break
 * leads to the start menu at the end.
 */
#include "launcher/LauncherEntry.h"

#include <QCoreApplication>
#include <cstdio>

#include "client/system/FirstRunSetup.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "launcher/ConsoleReport.h"
#include "launcher/LauncherCommandLine.h"
#include "launcher/frmConfig.h"
#include "launcher/frmExportTimer.h"
#include "launcher/frmImportMain.h"
#include "launcher/frmInstall.h"
#include "launcher/frmMain.h"
#include "launcher/frmMenu.h"
#include "launcher/frmOptionInstall.h"
#include "launcher/frmOtherMenu.h"
#include "launcher/frmReproduceMain.h"
#include "launcher/frmServer.h"
#include "launcher/frmTransmitterMain.h"
#include "platform/Clock.h"

namespace OrvikMenu2 {

QWidget* OpenModeWindow(const QStringList& launcherArguments, const QString& programFolder) {
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  const LauncherCommandLine commandLine = LauncherCommandLine::Parse(launcherArguments);
  switch (commandLine.WindowMode()) {
    case LauncherMode::Server: {
      auto* console = new frmServer(launcherArguments, programFolder);
      console->show();
      // Handles the pending events, so that the console can paint before Init takes over the
      // thread.
      QCoreApplication::processEvents();
      console->Init();
      // The report reads the views after they took each change, and knows
      // the connection made during Init from the views themselves.
      auto* report = new ConsoleReport(*console);
      report->Report();
      return console;
    }
    case LauncherMode::Main: {
      auto* window = new frmMain(launcherArguments);
      // Qt deletes this window once it is closed, so the returned pointer is not valid after that
      // and must not be deleted a second time.
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->show();
      QCoreApplication::processEvents();
      window->Init();
      return window;
    }
    case LauncherMode::OtherMenu: {
      auto* list = new frmOtherMenu(launcherArguments, programFolder);
      list->show();
      return list;
    }
    case LauncherMode::Config: {
      auto* configuration = new frmConfig;
      configuration->ShowAndInit();
      return configuration;
    }
    case LauncherMode::Install: {
      QString argument = commandLine.ProgramArguments;
      // Only this copy has its dashes turned into slashes, so "-v", "/v" and "-V" all open
      // frmInstall. A package path such as "my-pack.zip" would be damaged by it and is therefore
      // read again from ProgramArguments below.
      argument.replace(QLatin1Char('-'), QLatin1Char('/'));
      if (argument.isEmpty() || Common::CbasGeneral::LowerCaseAscii(argument) == u"/v") {
        auto* window = new frmInstall;
        window->show();
        return window;
      }
      auto* installer = new frmOptionInstall;
      installer->DataSet(nullptr);
      installer->show();
      QCoreApplication::processEvents();
      // Run from the event loop, so that the process ends with the window.
      const QString package = commandLine.ProgramArguments;
      // The lambda holds its own copy of the path, because this function has returned by the time
      // CheckFile runs.
      Common::RunEventHandlerLater(installer, QStringLiteral("frmOptionInstall.CheckFile"),
                                   [installer, package] { installer->CheckFile(package); });
      return installer;
    }
    case LauncherMode::Reproduce: {
      auto* replay = new frmReproduceMain(launcherArguments, nullptr);
      replay->ShowAndInit();
      return replay;
    }
    case LauncherMode::Import: {
      auto* window = new frmImportMain(launcherArguments, Platform::Clock::Current());
      window->ShowAndInit();
      return window;
    }
    case LauncherMode::ExportTimer: {
      auto* window = new frmExportTimer(launcherArguments);
      window->ShowAndInit();
      return window;
    }
    case LauncherMode::Transmitter: {
      auto* window = new frmTransmitterMain(launcherArguments);
      window->ShowAndInit();
      return window;
    }
    case LauncherMode::Menu:
      break;
    default:
      // A mode text missing from the table of WindowMode arrives as Menu and takes the break
      // above, so this message is not printed for it.
      std::fprintf(stderr, "The window of the mode %s is not part of this build yet.\n",
                   qPrintable(commandLine.Mode));
      break;
  }
  auto* menu = new frmMenu(launcherArguments, programFolder);
  menu->show();
  return menu;
}

}  // namespace OrvikMenu2
