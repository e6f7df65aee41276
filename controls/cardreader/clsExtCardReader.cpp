/*
 * Opens the external reader window for an implementation supplied by an outside program. Start
 * checks its preconditions, loads settings and texts, hands the implementation to the window and
 * then initialises it. The socket and history choices are read during Start, so they must be set
 * before it.
 */
#include "controls/cardreader/clsExtCardReader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "controls/cardreader/frmExtCardReader.h"
#include "controls/shell/basCommonFunctionControls.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

clsExtCardReader::clsExtCardReader(QObject* parent) : QObject(parent) {}

double clsExtCardReader::Orvik2Version() const {
  return basCommonFunction::VersionTextToNumber(Common::basCommonFunction::GetVersionText());
}

void clsExtCardReader::Start(QObject* aCardReaderImpl) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    throw Platform::RuntimeError(
        Platform::ErrorCode::ObjectNotSet,
        QStringLiteral("clsExtCardReader.Start needs the program's QApplication, made before it is called"));
  if (aCardReaderImpl == nullptr)
    throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet,
                                 QStringLiteral("clsExtCardReader.Start needs a reader implementation"));
  Common::basCommonFunction::LoadCommonSettings();
  Common::basCommonFunction::LoadResourceTexts();
  // Events processed after show() can close and delete the window; the guarded pointer then turns
  // null and Init is skipped instead of running on a dead object.
  QPointer<frmExtCardReader> window = new frmExtCardReader;
  window->setCardReaderImpl(aCardReaderImpl);
  window->show();
  QCoreApplication::processEvents();
  if (window) window->Init(useWinsock_, supportHistory_);
}

}  // namespace OrvikClientCtrl2
