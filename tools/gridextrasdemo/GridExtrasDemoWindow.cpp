/*
 * Shows the grid controls with sample data: two matrices with the same fields and records, one
 * with records as rows and one as columns, beside a list of classes read from a file. The
 * constructor does the whole set-up; SetUpMatrix runs once for each matrix, and ReadClasses hands
 * back rows of text columns that size and fill the list. Both matrices take their course choices
 * from the one list in courses_.
 */
#include "tools/gridextrasdemo/GridExtrasDemoWindow.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStringDecoder>

#include "gridextras/EditableMatrix.h"
#include "gridextras/MultiColList.h"

namespace GridExtrasDemo {

using namespace GridExtras;

GridExtrasDemoWindow::GridExtrasDemoWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Grid controls"));
  courses_ = std::make_shared<QStringList>(
      QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
  auto* layout = new QGridLayout(this);
  horizontal_ = new EditableMatrix(this);
  vertical_ = new EditableMatrix(this);
  vertical_->SetStyle(emsVertical);
  vertical_->SetFieldNameWidth(1500);
  SetUpMatrix(horizontal_);
  SetUpMatrix(vertical_);
  classes_ = new MultiColList(this);
  layout->addWidget(new QLabel(QStringLiteral("Records as rows"), this), 0, 0);
  layout->addWidget(horizontal_, 1, 0);
  layout->addWidget(new QLabel(QStringLiteral("Records as columns"), this), 2, 0);
  layout->addWidget(vertical_, 3, 0);
  layout->addWidget(new QLabel(QStringLiteral("Classes of the sample event"), this), 0, 1);
  layout->addWidget(classes_, 1, 1, 3, 1);
  horizontal_->setMinimumSize(560, 150);
  vertical_->setMinimumSize(560, 150);
  classes_->setMinimumSize(360, 300);

  const QList<QStringList> lines = ReadClasses(QStringLiteral(ORVIK_DEMO_EVENT_DIR "/Class.dat"));
  classes_->SetCols(3);
  classes_->SetListCount(int(lines.size()));
  classes_->SetTitle(0, QStringLiteral("Class"));
  classes_->SetTitle(1, QStringLiteral("Course"));
  classes_->SetTitle(2, QStringLiteral("Maximum time"));
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList& line = lines.at(i);
    // value() gives an empty string for a column the line lacks, so a short line leaves blanks
    // instead of failing.
    classes_->SetList(i, 0, line.value(0));
    classes_->SetList(i, 1, line.value(1));
    classes_->SetList(i, 2, line.value(5));
    classes_->SetItemData(i, i + 1);
  }
  classes_->SetColWidth(0, 1200);
  classes_->SetColWidth(1, 900);
  classes_->SetColAlignment(1, mcaCenter);
  classes_->SetColAlignment(2, mcaRight);
  classes_->SetColWidth(2, -1);
}

void GridExtrasDemoWindow::SetUpMatrix(EditableMatrix* matrix) {
  matrix->SetFieldCount(5);
  matrix->SetRecordCount(3);
  const struct {
    const char* name;
    EditableMatrixEditConst edit;
    int format;
    int width;
  } fields[] = {
      {"Name", emeTextBox, emtTrim | emtNoDoubleSpace, 1800},
      {"Lap time", emeTextBox, emtLapTimeFormat, 1050},
      {"Date", emeTextBox, emtDate, 1350},
      {"Course", emeListBox, emtFree, 1050},
      {"Number", emeNone, emtFree, 900},
  };
  // Fields and records count from 1 in the matrix, the arrays here from 0.
  for (int f = 1; f <= 5; ++f) {
    const auto& field = fields[f - 1];
    const auto format = matrix->FieldFormat(f);
    format->SetFieldName(QString::fromLatin1(field.name));
    format->SetEditType(field.edit);
    format->SetTextFormat(field.format);
    format->SetFieldWidth(field.width);
    if (field.edit == emeListBox) format->SetChoises(courses_);
  }
  matrix->FieldFormat(5)->SetAlign(emaRight);
  matrix->FieldFormat(5)->SetBackColor(0xE0E0E0u);
  matrix->FieldFormat(5)->SetSkipFocus(true);
  const char* names[] = {"Anna Berg", "Jon Lind", "Eva Ström"};
  const char* laps[] = {"0:12:34", "0:13:05", "0:11:58"};
  for (int r = 1; r <= 3; ++r) {
    matrix->SetMatrixValue(r, 1, QString::fromUtf8(names[r - 1]));
    matrix->SetMatrixValue(r, 2, QString::fromLatin1(laps[r - 1]));
    matrix->SetMatrixValue(r, 3, QStringLiteral("2012/07/0%1").arg(r));
    // Record 3 takes index 2, which is C; courses_ needs at least as many entries as there are
    // records, as at() allows no index past the end.
    matrix->SetMatrixValue(r, 4, courses_->at(r - 1));
    matrix->SetMatrixValue(r, 5, QString::number(100 + r));
  }
}

QList<QStringList> GridExtrasDemoWindow::ReadClasses(const QString& path) {
  QList<QStringList> lines;
  QFile file(path);
  // A file that cannot be opened gives no rows, and the class list then stays empty.
  if (!file.open(QIODevice::ReadOnly)) return lines;
  const QByteArray bytes = file.read(4 * 1024 * 1024);
  // The bytes FF FE at the start mark UTF-16 little endian; a file without them is read as UTF-8.
  QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  const QStringList rows = text.split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
  // Row 0 is passed over, so a file with one row or none gives an empty result.
  for (int i = 1; i < rows.size(); ++i) {
    QString row = rows.at(i);
    if (row.startsWith(QChar(0xFEFF))) row.remove(0, 1);
    // Cuts at every comma, quoted or not, and keeps empty fields so that later columns hold their
    // index: "a,,b" gives three fields with b at index 2.
    lines.append(row.split(QLatin1Char(',')));
  }
  return lines;
}

}  // namespace GridExtrasDemo
