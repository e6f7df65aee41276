/*
 * Supplies synthetic keyboard and mouse input and a fixture that builds a shown matrix and logs
 * its signals as text. A test calls Make first, then opens an editor by moving the selection,
 * sends input to it and compares the log. The input helpers use sendEvent, which delivers at once,
 * so the results can be checked on return without running the event loop. Tests steer the matrix
 * through the two refusal members, which are looked up when a check is raised and so may be set
 * after Make.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QStringList>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>
#include <memory>

#include "gridextras/EditableMatrix.h"
#include "gridextras/FlexGrid.h"

namespace GridExtrasTest {

// A key pressed and released on the widget, as the keyboard sends it.
inline void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                     const QString& text = QString()) {
  QString sent = text;
  // A line edit inserts the text of the event, not its key, so a Space without text would enter
  // nothing.
  if (sent.isEmpty() && key == Qt::Key_Space) sent = QStringLiteral(" ");
  QKeyEvent press(QEvent::KeyPress, key, modifiers, sent);
  QApplication::sendEvent(widget, &press);
  // Goes to the same widget as the press, even if the press moved the selection and another editor
  // is open by now.
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, sent);
  QApplication::sendEvent(widget, &release);
}

// Each character typed in turn.
inline void KeyClicks(QWidget* widget, const QString& text) {
  for (QChar character : text) {
    const ushort u = character.unicode();
    // Characters without a case below, such as a full-width digit, keep this key; what is entered
    // then depends on the text alone.
    Qt::Key key = Qt::Key_unknown;
    // Both cases of a letter share one key: "c" gives Key_A + 2, which is Key_C. No Shift is sent
    // for capitals, so the case travels in the text.
    if (u >= 'a' && u <= 'z') key = Qt::Key(Qt::Key_A + (u - 'a'));
    else if (u >= 'A' && u <= 'Z') key = Qt::Key(Qt::Key_A + (u - 'A'));
    else if (u >= '0' && u <= '9') key = Qt::Key(Qt::Key_0 + (u - '0'));
    else if (u == ' ') key = Qt::Key_Space;
    KeyClick(widget, key, {}, QString(character));
  }
}

// Clicks with the left button at a point in the widget's own coordinates. As Qt defines it, the
// button state includes the button during the press and no longer does at the release.
inline void MouseClick(QWidget* widget, const QPoint& at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(widget, &release);
}

// A shown matrix of `fields` text-box fields by `records` records, with every
// event it raises written down.
class MatrixFixture : public ::testing::Test {
 protected:
  // The order matters: a changed field count replaces the formats, so the edit types are set after
  // it. The signals are connected after that, which keeps the configuration out of the log.
  void Make(int fields, int records, GridExtras::EditableMatrixStyleConst style = GridExtras::emsHorizontal,
            GridExtras::EditableMatrixEditConst edit = GridExtras::emeTextBox) {
    using namespace GridExtras;
    // Calling Make again destroys the previous matrix, so pointers to its editors must not be kept
    // across calls.
    matrix = std::make_unique<EditableMatrix>();
    matrix->resize(600, 300);
    matrix->SetStyle(style);
    matrix->SetFieldCount(fields);
    matrix->SetRecordCount(records);
    for (int f = 1; f <= fields; ++f) matrix->FieldFormat(f)->SetEditType(edit);
    QObject::connect(matrix.get(), &EditableMatrix::SelectionChanged, [this](int r, int f) {
      events << QStringLiteral("Selection %1,%2").arg(r).arg(f);
    });
    // The value is logged before the decision, so a refused value appears as a Check entry too.
    // Setting invalid is how a host refuses it.
    QObject::connect(matrix.get(), &EditableMatrix::MatrixValidityCheck,
                     [this](int r, int f, QString& value, bool& invalid) {
                       events << QStringLiteral("Check %1,%2 %3").arg(r).arg(f).arg(value);
                       if (refuseValue && value == *refuseValue) invalid = true;
                     });
    QObject::connect(matrix.get(), &EditableMatrix::MatrixValueChanged,
                     [this](int r, int f, const QString& value) {
                       events << QStringLiteral("Changed %1,%2 %3").arg(r).arg(f).arg(value);
                     });
    QObject::connect(matrix.get(), &EditableMatrix::Click, [this](int r, int f) {
      events << QStringLiteral("Click %1,%2").arg(r).arg(f);
    });
    // Key and shift come by reference and could be altered by a host; here they are merely logged.
    QObject::connect(matrix.get(), &EditableMatrix::KeyDown, [this](int r, int f, int& key, int& shift) {
      events << QStringLiteral("KeyDown %1,%2 %3 %4").arg(r).arg(f).arg(key).arg(shift);
    });
    // The two growth checks are answered from the same flag and leave no entry in the log.
    QObject::connect(matrix.get(), &EditableMatrix::RecordIncreaseValidityCheck, [this](bool& invalid) {
      if (refuseGrowth) invalid = true;
    });
    QObject::connect(matrix.get(), &EditableMatrix::RecordIncreased,
                     [this] { events << QStringLiteral("RecordIncreased"); });
    QObject::connect(matrix.get(), &EditableMatrix::FieldIncreaseValidityCheck, [this](bool& invalid) {
      if (refuseGrowth) invalid = true;
    });
    matrix->show();
    QApplication::processEvents();
    // Drops whatever showing the matrix has raised, so a test starts with an empty log.
    events.clear();
  }

  // The editor widget that is shown, or null.
  QWidget* OpenEditor() const {
    // isHidden tells about the editor's own state, whereas isVisible would also depend on its
    // parents being shown.
    for (QWidget* editor : {static_cast<QWidget*>(matrix->TxtEdit()), static_cast<QWidget*>(matrix->CboEdit()),
                            static_cast<QWidget*>(matrix->LstEdit()), static_cast<QWidget*>(matrix->NonEdit())})
      if (!editor->isHidden()) return editor;
    return nullptr;
  }

  // Where the key goes: the line of an editable combo box, else the editor.
  QWidget* KeyTarget(QWidget* editor) const {
    // The inner line edit holds the caret and the text, so a key sent there acts on what a test
    // has prepared.
    if (editor == matrix->CboEdit()) return matrix->CboEdit()->lineEdit();
    return editor;
  }

  // Replaces the content of the text box, since the first character overwrites the selection. The
  // text stays in the editor and is not committed by this.
  void Type(const QString& text) {
    matrix->TxtEdit()->selectAll();
    KeyClicks(matrix->TxtEdit(), text);
  }

  std::unique_ptr<GridExtras::EditableMatrix> matrix;
  QStringList events;
  // Compared with the complete value; while it is unset no value is refused.
  std::optional<QString> refuseValue;
  bool refuseGrowth = false;
};

}  // namespace GridExtrasTest
