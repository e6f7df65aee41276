#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Telvane2 {

// What the readers of text lap files share: the lines of a file or of a text
// handed in, the whole-number reading of a field and the open-error text.
class LapFileText {
 public:
  // A text file larger than this is refused unread: no list of split times
  // comes near it, and reading it whole would only cost memory.
  static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
  // The longest line a reader takes, and so the longest text the model
  // keeps from a text file: a table of every runner of a large event written
  // down its columns stays far below it. The own XML lap file holds its texts
  // to the same bound, which at three UTF-8 bytes a character stays within
  // what the XML parser takes for one attribute (10,000,000 bytes).
  static constexpr qsizetype kMaxLineLength = 3'000'000;

  // The lines of `fileText` split at CR LF when it is not empty; otherwise of
  // the file (a byte-order mark, else UTF-8 but for a few damaged bytes,
  // else the system code page; every line end counts; the lines that held
  // damaged UTF-8 bytes are told the user with the file's path). Nullopt
  // when the file does not exist; a file beyond kMaxFileBytes, one with a
  // line longer than `maxLineLength` or one that cannot be read raises
  // Platform::RuntimeError.
  static std::optional<QStringList> ReadLines(const QString& path, const QString& fileText,
                                              qsizetype maxLineLength = kMaxLineLength);

  // The leading decimal number of the text, rounded halves to even; beyond
  // the 32-bit range raises Platform::RuntimeError(Overflow).
  static int WholeNumber(const QString& text);

  // A date written day first with points ("19.04.2026 14:22", as the split
  // lists of the timing software write it) as "2026/04/19 14:22", read alike
  // whatever the short-date order of the computer; any other text as it is.
  static QString DayFirstDate(const QString& text);

  // A message box of the library (title "Telvane2", an OK button).
  static void ShowMessage(const QString& text);

  // The resource text "RES_MESSAGE_FILE_OPEN_ERROR", CR LF, the routine tag
  // ("clsFileControl.LoadSportIdent"), CR LF and the description.
  static QString OpenErrorText(const QString& routine, const QString& description);
};

}  // namespace Telvane2
