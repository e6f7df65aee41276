#include "common/CbasCabinet.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#include <libgcab.h>
#pragma pop_macro("signals")

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"

namespace Common::CbasCabinet {

namespace {

// Owns a GObject reference (or another GLib allocation) for the scope.
template <class T>
struct GPointer {
  T* object = nullptr;
  ~GPointer() {
    if (object) g_object_unref(object);
  }
};

struct GErrorHolder {
  GError* error = nullptr;
  ~GErrorHolder() { g_clear_error(&error); }
};

QRegularExpression PatternToRegex(QString pattern) {
  // "*.*" means every name, with or without a dot, as on the design's platform.
  if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                            QRegularExpression::CaseInsensitiveOption);
}

QStringList SplitNames(const QString& names) {
  return QProcess::splitCommand(names);
}

// A member's path below the target folder: each part of the stored name, split
// at separators of either kind, made one safe path component; empty and "."
// parts are dropped. None for a name that climbs (".."), starts at a root or
// names a drive: such a member is refused, not renamed into the target.
std::optional<QString> MemberPath(const QString& name) {
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')) ||
      drive.match(name).hasMatch())
    return std::nullopt;
  QStringList parts;
  for (const QString& part :
       name.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
    if (part == QLatin1String("..")) return std::nullopt;
    if (part != QLatin1String(".")) parts << CbasGeneral::ToSinglePathComponent(part);
  }
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QLatin1Char('/'));
}

struct ExtractState {
  QList<QRegularExpression> patterns;
  // Absolute and clean, without a trailing separator.
  QString target;
  bool refused = false;
};

// A pattern matches the member's file name, wherever the member is stored.
bool IsChosen(const QList<QRegularExpression>& patterns, GCabFile* file) {
  const QString name = CbasGeneral::GetFileName(QString::fromUtf8(gcab_file_get_name(file)));
  for (const QRegularExpression& pattern : patterns)
    if (pattern.match(name).hasMatch()) return true;
  return false;
}

gboolean ChooseMember(GCabFile* file, gpointer data) {
  auto* state = static_cast<ExtractState*>(data);
  if (!IsChosen(state->patterns, file)) return FALSE;
  const QString name = QString::fromUtf8(gcab_file_get_name(file));
  const std::optional<QString> relative = MemberPath(name);
  const QString path =
      relative ? QDir::cleanPath(state->target + QLatin1Char('/') + *relative) : QString();
  if (!relative || !path.startsWith(state->target + QLatin1Char('/'))) {
    state->refused = true;
    return FALSE;
  }
  gcab_file_set_extract_name(file, relative->toUtf8().constData());
  return TRUE;
}

QStringList ExpandFiles(const QString& files) {
  QStringList paths;
  for (const QString& item : SplitNames(files)) {
    const QString path = CbasGeneral::ToPlatformSeparators(item);
    const QString name = CbasGeneral::GetFileName(path);
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
      paths << path;
      continue;
    }
    const QString folder = CbasGeneral::GetFolderPart(path);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QRegularExpression pattern = PatternToRegex(name);
    for (const QString& entry : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
      if (pattern.match(entry).hasMatch()) paths << dir.filePath(entry);
  }
  return paths;
}

// Reads the archive's directory; the stream stays open for the extraction.
bool LoadArchive(const QString& cabinet, GPointer<GFileInputStream>& input,
                 GPointer<GCabCabinet>& archive) {
  GErrorHolder error;
  GPointer<GFile> source{g_file_new_for_path(QFile::encodeName(cabinet).constData())};
  input.object = g_file_read(source.object, nullptr, &error.error);
  if (!input.object) return false;
  archive.object = gcab_cabinet_new();
  return gcab_cabinet_load(archive.object, G_INPUT_STREAM(input.object), nullptr, &error.error);
}

// Calls `visit` with every member of the loaded archive, in its order.
template <class Visit>
void ForEachMember(GCabCabinet* archive, Visit visit) {
  GPtrArray* folders = gcab_cabinet_get_folders(archive);
  for (guint index = 0; index < folders->len; ++index) {
    GSList* files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, index)));
    for (GSList* item = files; item != nullptr; item = item->next) visit(GCAB_FILE(item->data));
    g_slist_free(files);
  }
}

// The archive's members and the sizes its directory gives for the chosen
// ones keep within the bounds. Extraction writes each chosen member's size
// and no more, so these sizes bound what lands on the disk.
bool WithinBounds(GCabCabinet* archive, const QList<QRegularExpression>& patterns) {
  qint64 members = 0;
  qint64 total = 0;
  bool memberTooLarge = false;
  ForEachMember(archive, [&](GCabFile* file) {
    ++members;
    if (!IsChosen(patterns, file)) return;
    const qint64 size = gcab_file_get_size(file);
    memberTooLarge = memberTooLarge || size > kMaxMemberBytes;
    total += size;
  });
  return members <= kMaxArchiveMembers && !memberTooLarge && total <= kMaxExtractedBytes;
}

}  // namespace

int ExtractCabinet(qintptr /*owner*/, const QString& cabinetPath, const QString& targetFolder,
                   const QString& fileNames, const QString& /*options*/) {
  const QString cabinet = CbasGeneral::ToPlatformSeparators(CbasGeneral::RemoveQuotes(cabinetPath));
  QString folder = CbasGeneral::ToPlatformSeparators(CbasGeneral::RemoveQuotes(targetFolder));
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();

  ExtractState state;
  state.target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  for (const QString& pattern : SplitNames(fileNames)) state.patterns << PatternToRegex(pattern);

  GPointer<GFileInputStream> input;
  GPointer<GCabCabinet> archive;
  if (!LoadArchive(cabinet, input, archive)) return kArchiveError;
  if (!WithinBounds(archive.object, state.patterns)) return kArchiveTooLarge;
  CbasGeneral::CreateFolders(folder);
  GErrorHolder error;
  GPointer<GFile> target{g_file_new_for_path(QFile::encodeName(folder).constData())};
  if (!gcab_cabinet_extract_simple(archive.object, target.object, ChooseMember, &state, nullptr,
                                   &error.error))
    return kArchiveError;
  return state.refused ? kMemberRefused : kSuccess;
}

std::optional<QStringList> ListCabinet(const QString& cabinetPath) {
  GPointer<GFileInputStream> input;
  GPointer<GCabCabinet> archive;
  if (!LoadArchive(CbasGeneral::ToPlatformSeparators(CbasGeneral::RemoveQuotes(cabinetPath)), input,
                   archive))
    return std::nullopt;
  QStringList names;
  ForEachMember(archive.object,
                [&names](GCabFile* file) { names << QString::fromUtf8(gcab_file_get_name(file)); });
  return names;
}

int CreateCabinet(qintptr /*owner*/, const QString& cabinetPath, const QString& files,
                  const QString& /*options*/) {
  return CreateCabinetOf(cabinetPath, ExpandFiles(files));
}

int CreateCabinetOf(const QString& cabinetPath, const QStringList& paths) {
  const QString cabinet = CbasGeneral::ToPlatformSeparators(CbasGeneral::RemoveQuotes(cabinetPath));
  GErrorHolder error;
  GPointer<GCabCabinet> archive{gcab_cabinet_new()};
  GPointer<GCabFolder> folder{gcab_folder_new(GCAB_COMPRESSION_MSZIP)};
  for (const QString& path : paths) {
    if (!QFileInfo(path).isFile()) return kArchiveError;
    GPointer<GFile> file{g_file_new_for_path(QFile::encodeName(path).constData())};
    GPointer<GCabFile> member{
        gcab_file_new_with_file(CbasGeneral::GetFileName(path).toUtf8().constData(), file.object)};
    if (!gcab_folder_add_file(folder.object, member.object, FALSE, nullptr, &error.error))
      return kArchiveError;
  }
  if (!gcab_cabinet_add_folder(archive.object, folder.object, &error.error)) return kArchiveError;
  GPointer<GFile> target{g_file_new_for_path(QFile::encodeName(cabinet).constData())};
  GPointer<GFileOutputStream> output{
      g_file_replace(target.object, nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error.error)};
  if (!output.object) return kArchiveError;
  const bool written = gcab_cabinet_write_simple(archive.object, G_OUTPUT_STREAM(output.object),
                                                 nullptr, nullptr, nullptr, &error.error);
  const bool closed = g_output_stream_close(G_OUTPUT_STREAM(output.object), nullptr, nullptr);
  return written && closed ? kSuccess : kArchiveError;
}

}  // namespace Common::CbasCabinet
