// orvik-gridextras-demo [SETTINGS-FILE]: shows the grid and list controls; on
// closing, the controls' saved properties are written to the file
// ("gridextras-demo.ini" in the working folder by default).
#include <QApplication>
#include <QSettings>

#include "gridextras/EditableMatrix.h"
#include "gridextras/MultiColList.h"
#include "tools/gridextrasdemo/GridExtrasDemoWindow.h"
#include "tools/gridextrasdemo/SettingsPropertyBag.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString path =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gridextras-demo.ini");
  QSettings settings(path, QSettings::IniFormat);
  GridExtrasDemo::GridExtrasDemoWindow window;
  window.show();
  const int result = app.exec();
  GridExtrasDemo::SettingsPropertyBag horizontalBag(settings, QStringLiteral("MatrixHorizontal"));
  GridExtrasDemo::SettingsPropertyBag verticalBag(settings, QStringLiteral("MatrixVertical"));
  window.Horizontal()->WriteProperties(horizontalBag);
  window.Vertical()->WriteProperties(verticalBag);
  GridExtrasDemo::SettingsPropertyBag listBag(settings, QStringLiteral("MultiColList"));
  window.Classes()->WriteProperties(listBag);
  return result;
}
