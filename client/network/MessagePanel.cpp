/*
 * Covers the window with an opaque grey child frame, sized once at construction.
 */
#include "client/network/MessagePanel.h"

#include <QLabel>

namespace OrvikClient2 {

MessagePanel::MessagePanel(QWidget* window, const QString& message)
    : QFrame(window), lblMessage_(new QLabel(message, this)) {
  setGeometry(window->rect());
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(grey);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  // QLabel's default format guesses rich text, so a message holding tags could lose them.
  lblMessage_->setTextFormat(Qt::PlainText);
  lblMessage_->setWordWrap(true);
}

}  // namespace OrvikClient2
