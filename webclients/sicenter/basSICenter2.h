#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace OrvikSICenter2::basSICenter2 {

// The script beside the program that performs the upload.
inline const QString kScriptName = QStringLiteral("upload_si_center.cmd");
inline const QString kResultFileName = QStringLiteral("orvik2-si-center-result.txt");
inline const QString kCheckFileName = QStringLiteral("orvik2-si-center-check.txt");
// The token file an earlier installation left in "Orvik2/Config" of the
// application-data folder.
inline const QString kTokenFileName = QStringLiteral("OrvikSICenter2.dat");
// The key word of that file's scrambling.
inline const QString kScrambleKeyWord = QStringLiteral("OrvikSICenter2");

// The three arguments of the command line; `valid` unless argument 1 or 3
// is empty or the event identity is 0.
struct UploadArguments {
  QString first;
  qint32 eventId = 0;
  QString third;
  bool IsValid() const { return !first.isEmpty() && eventId != 0 && !third.isEmpty(); }
};
// `arguments`: the program's, each as it received it (quotes around one are dropped).
UploadArguments ParseArguments(const QStringList& arguments);

// The token as it is sent: trimmed, without any CR or LF.
QString CleanAccessToken(const QString& typed);

// The five key numbers of the scrambling, from the key word and the
// computer's name.
std::array<int, 5> ScrambleKey(const QString& computerName, const QString& keyWord = kScrambleKeyWord);
// Four upper-case hexadecimal digits per character of the token.
QString ScrambleAccessToken(const QString& token, const QString& computerName);
QString UnscrambleAccessToken(const QString& text, const QString& computerName);

// The access token, kept in the user's secret store; a token file of an
// earlier installation is read once, moved into the store and removed.
// Empty when there is none.
QString LoadAccessToken();
// Where the store keeps it only until the program ends, the user is told once.
void SaveAccessToken(const QString& token);

// What the script's result file says: the status of its last status line
// (none without one) and the service's error fields, one a line.
struct UploadResult {
  std::optional<int> status;
  QString errorText;
};
UploadResult ReadUploadResult(const QStringList& lines);

}  // namespace OrvikSICenter2::basSICenter2
