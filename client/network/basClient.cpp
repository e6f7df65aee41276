#include "client/network/basClient.h"

#include <QStringList>

#include "platform/Prompt.h"

namespace OrvikClient2::basClient {

namespace {

// "Text files|*.txt|All|*.*" in the dialog's own form: "Text files (*.txt);;All (*.*)".
// Several patterns of one pair are separated by ";" in both forms. A
// description that already ends in its patterns ("CSV (*.csv)|*.csv", the
// usual form of such filters) shows them once.
QString ToDialogFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList pairs;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString shown = QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    if (description.endsWith(shown)) description.chop(shown.size());
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    pairs << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return pairs.join(QStringLiteral(";;"));
}

QString AskOneFile(Platform::Prompt::FileDialog kind, const QString& title, const QString& filter,
                   const QString& fileName, const QString& folder, bool confirmOverwrite = true) {
  Platform::Prompt::FileRequest request;
  request.kind = kind;
  request.title = title;
  request.filter = ToDialogFilter(filter);
  request.fileName = fileName;
  request.folder = folder;
  request.confirmOverwrite = confirmOverwrite;
  const QStringList chosen = Platform::Prompt::Current().AskFiles(request);
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

QString ShowOpenDialog(const QString& TitleValue, const QString& FilterValue,
                       const QString& DefaultFileName, const QString& DefaultFolder) {
  return AskOneFile(Platform::Prompt::FileDialog::Open, TitleValue, FilterValue, DefaultFileName,
                    DefaultFolder);
}

QString ShowSaveDialog(const QString& TitleValue, const QString& FilterValue,
                       const QString& DefaultFileName, const QString& DefaultFolder,
                       bool NoCaution) {
  return AskOneFile(Platform::Prompt::FileDialog::Save, TitleValue, FilterValue, DefaultFileName,
                    DefaultFolder, !NoCaution);
}

}  // namespace OrvikClient2::basClient
