#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace OrvikClientCtrl2 {

// What the small bar controls of the shell (search box, counter label) share:
// a height of 330 twips and a background colour that the host keeps with its
// design, light grey unless the host stored another.
class BarControl : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kDefaultBackColor = 0xC0C0C0;

  QColor BackColor() const { return backColor_; }
  // A new colour is painted at once and reported as a changed property.
  void setBackColor(const QColor& color);

 signals:
  // A property the host keeps with its design changed ("BackColor").
  void PropertyChanged(const QString& propertyName);

 protected:
  explicit BarControl(QWidget* parent);

 private:
  QColor backColor_{kDefaultBackColor};
};

}  // namespace OrvikClientCtrl2
