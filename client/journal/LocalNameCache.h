#pragma once

#include <QString>
#include <functional>

namespace OrvikClient2 {

struct LocalNameTables;

// The eight cache files with which the name database skips reading its
// orienteer files again. They hold the tables as built (keys of another kind
// as 1-based table indexes, a single name in place of its key) and the name,
// length and last-write time of every "*.csv" file they were built from; the
// cache is valid only for the same files, each of the same length and time
// to the second. Files are UTF-16LE with the byte-order mark and CR LF.
namespace LocalNameCache {

// The cache files in the order they are written.
inline constexpr const char* kFileNames[] = {
    "CacheSize.tmp",  "CacheRunner1.tmp", "CacheRunner2.tmp",      "CacheClub1.tmp",
    "CacheClub2.tmp", "CacheCard.tmp",    "CacheCompetitorId.tmp", "CacheCsv.tmp"};
inline constexpr int kLoadPhases = 7;

// Writes every cache file of `folder`. When one cannot be written the cache
// stays invalid, and the next search builds again.
void Write(const QString& folder, const LocalNameTables& tables);
// Loads the tables from a valid cache. `phase` is called with the number of
// each of the seven phases as it begins (before its file is tested) and
// again as it ends. False, with the tables in any state, when the cache is
// missing, stale, or damaged in any way.
bool Load(const QString& folder, LocalNameTables& tables, const std::function<void(int)>& phase);

// The "*.csv" files of the folder (letter case of the extension ignored,
// hidden files left out), by name.
QStringList CsvFileNames(const QString& folder);

}  // namespace LocalNameCache

}  // namespace OrvikClient2
