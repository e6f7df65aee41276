#include "webclients/sicenter/basSICenter2.h"

#include <QFile>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "platform/ComputerName.h"
#include "platform/SecretStore.h"
#include "platform/SpecialFolders.h"

namespace OrvikSICenter2::basSICenter2 {

namespace {

const QString kSecretName = QStringLiteral("SICenterAccessToken");
constexpr int kCodeRange = 0x10000;

QString TokenFilePath() {
  return Platform::SpecialFolders::ApplicationData() + QStringLiteral("/Orvik2/Config/") +
         kTokenFileName;
}

// The fields of a JSON error body line, or nothing for another line.
QStringList ErrorFields(const QString& line) {
  QString taken;
  if (line.size() >= 15 && line.startsWith(QStringLiteral("{\"errors\":[{")) &&
      line.endsWith(QStringLiteral("}]}"))) {
    taken = line.mid(12, line.size() - 15);
  } else if (line.startsWith(QStringLiteral("{\"error\":\"")) &&
             line.endsWith(QStringLiteral("\"}")) && line.size() >= 11) {
    taken = line.mid(9, line.size() - 10);
  } else {
    return {};
  }
  QStringList fields;
  for (const QVariant& field : Common::CbasGeneral::SplitQuoted(taken, u',', true))
    fields << field.toString();
  return fields;
}

}  // namespace

UploadArguments ParseArguments(const QStringList& arguments) {
  using Common::CbasGeneral::RemoveQuotes;
  UploadArguments upload;
  upload.first = RemoveQuotes(arguments.value(0).trimmed());
  bool isNumber = false;
  const qint32 eventId = arguments.value(1).trimmed().toInt(&isNumber);
  upload.eventId = isNumber ? eventId : 0;
  upload.third = RemoveQuotes(arguments.value(2).trimmed());
  return upload;
}

QString CleanAccessToken(const QString& typed) {
  QString token = typed.trimmed();
  token.remove(u'\r');
  token.remove(u'\n');
  return token;
}

std::array<int, 5> ScrambleKey(const QString& computerName, const QString& keyWord) {
  const QString keyText = Common::CbasGeneral::UpperCaseAscii(keyWord + computerName);
  const auto code = [&](int position) {
    return position <= keyText.size() ? keyText.at(position - 1).unicode() : 0;
  };
  std::array<int, 5> key{};
  for (int j = 0; j < 5; ++j) key[j] = 2 * code(j + 6) + code(j + 1);
  return key;
}

// Values beyond four hexadecimal digits wrap, so every UTF-16 unit goes
// there and back.
QString ScrambleAccessToken(const QString& token, const QString& computerName) {
  const std::array<int, 5> key = ScrambleKey(computerName);
  QString scrambled;
  for (int i = 1; i <= token.size(); ++i) {
    const int value = (token.at(i - 1).unicode() + key[i % 5] + i) % kCodeRange;
    scrambled += QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
  }
  return scrambled;
}

QString UnscrambleAccessToken(const QString& text, const QString& computerName) {
  const std::array<int, 5> key = ScrambleKey(computerName);
  QString token;
  for (int i = 1; i <= text.size() / 4; ++i) {
    bool isHex = false;
    const int group = text.mid((i - 1) * 4, 4).toInt(&isHex, 16);
    if (!isHex) break;
    const int value = ((group - key[i % 5] - i) % kCodeRange + kCodeRange) % kCodeRange;
    if (value == 9) break;
    token += QChar(static_cast<char16_t>(value));
  }
  return token;
}

QString LoadAccessToken() {
  Platform::SecretStore store;
  if (const std::optional<QString> token = store.Get(kSecretName)) return *token;
  // The earlier installation's file could be read back by anyone who reads
  // it: its token moves into the store, and the file goes.
  const std::optional<QStringList> lines = Common::CbasGeneral::ReadTextLines(TokenFilePath());
  if (!lines || lines->isEmpty()) return QString();
  const QString token =
      UnscrambleAccessToken(lines->first().trimmed(), Platform::ComputerName().left(15));
  if (!token.isEmpty() && store.Set(kSecretName, token)) QFile::remove(TokenFilePath());
  return token;
}

void SaveAccessToken(const QString& token) {
  Platform::SecretStore store;
  store.TellWhenKeptUntilExit(store.Keep(kSecretName, token), QStringLiteral("The access token"));
}

UploadResult ReadUploadResult(const QStringList& lines) {
  UploadResult result;
  QStringList errors;
  for (const QString& line : lines) {
    if (line.size() > 11 && line.startsWith(QStringLiteral("HTTP/"))) {
      bool isNumber = false;
      const int status = line.split(u' ').value(1).toInt(&isNumber);
      result.status = isNumber ? std::optional<int>(status) : std::nullopt;
    }
    errors << ErrorFields(line);
  }
  result.errorText = errors.join(QStringLiteral("\r\n"));
  return result;
}

}  // namespace OrvikSICenter2::basSICenter2
