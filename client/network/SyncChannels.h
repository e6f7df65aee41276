#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// Every synchronised data that some reader reads, with the way it reads it:
// where the data's lines end, how a line splits into the fields the reader
// takes and how long each field may be. The line rule that judges a change
// before it is stored and every reader of the data ask the same entry, so
// the two cannot drift apart; a data no entry names has no reader, and the
// rule refuses it.
namespace OrvikClient2::SyncChannels {

// How the lines of a data are laid out.
enum class Form {
  kRecord,        // a change record: stamp, key, class, command, fields
  kTable,         // a table file's row, cells split at tabs or commas, quotes honoured
  kPlainTable,    // a row of a table read without quoting
  kSetting,       // "key = value"
  kPersonal,      // "computer::item = value"
  kFieldList,     // comma-separated fields, each a text
  kChat,          // stamp, from, to, author, message, colour
  kOperationLog,  // stamp, type, node, computer, object ids, description
  kNodeLog,       // stamp, node, event word, values
  kLock,          // time, kind, node, lock id, object id
  kDocument,      // a document of its own form (the multi-day XML)
};

// A list the system writes of names it knows: the runners of a card, the
// object ids of an operation log entry, a node's reply functions, a log
// description made of several texts.
inline constexpr qsizetype kMaxListLength = 4 * 1024;

struct Channel {
  const char* dataName;
  Form form;
  // The file the root keeps it in; empty for the lock table, which lives in
  // memory only.
  const char* fileName;
  // Every node of the event registers it; the others are registered by the
  // program that reads them (the forked-relay viewer), and judged and relayed
  // by every node.
  bool isEventChannel;
  // Loaded when the folder opens.
  bool isLoad;
  bool isXmlFile;

  QString DataName() const { return QString::fromLatin1(dataName); }
  QString FileName() const { return QString::fromLatin1(fileName); }
};

// Every channel, the event's own in the order the root reads their files.
std::span<const Channel> All();
// The channel of the data, found without regard to letter case as the folder
// finds its data; nullptr when no reader reads it.
const Channel* Find(const QString& dataName);
// The channel of a data its reader names; a name without an entry is a
// programming fault and raises std::logic_error.
const Channel& Of(const QString& dataName);

// The lines of the data as its readers read them, from the elements it
// holds (each element one line of a change, or of the file): a line end
// inside an element (CR LF, CR CR LF, LF or CR, as a file read cuts its
// lines) ends a line there too, so a node that holds a change whole reads
// the lines a root reading its file reads. A change record and a document
// stay as they are: a record holds no line end, a document is one text.
QStringList Lines(const Channel& channel, const QStringList& elements);
// The same for the lines of one text, such as a file read whole.
QStringList CutAtLineEnds(const QStringList& elements);
// How the reader of a data keeps the field at one place of a line.
struct Place {
  // The most characters, as a person counts them, of the field as kept.
  qsizetype maxLength;
  // The reader takes each comma escape of the field for the comma it stands
  // for; other fields of a comma-separated line are kept as they came.
  bool isUnescaped;
};

// The places of one line's fields, told once for the line: an operation
// log entry's type, a cloud record's key and a change record's data class
// and command choose the layout of the rest. A change record's fields have
// the bounds the journal's line rule gives them (a card's data holds more).
class FieldPlaces {
 public:
  // `fields` as Fields gives them, or as the line splits before that.
  FieldPlaces(const Channel& channel, const QStringList& fields);
  Place At(qsizetype position) const;

 private:
  std::span<const Place> places_;
  // The place of every field after those.
  Place rest_;
};

// The fields of one line as the data's reader keeps them: table cells,
// a setting's key and value (the key alone when the line has no "="),
// comma-separated fields trimmed of spaces, each comma escape a comma in the
// places that read it so; a document's text whole.
QStringList Fields(const Channel& channel, const QString& line);
// The most characters a chat message may hold: the bound of its field.
qsizetype MaxChatMessageLength();

// A text a document's reader would keep longer than its bound.
struct TextOverBound {
  QString text;
  qsizetype maxLength = 0;
  // The line of the document that holds it, counted from 1.
  int line = 0;
};
// A document's reading by its own reader: the first text it would keep over
// its bound, none when it keeps every text within it.
using DocumentReading = std::optional<TextOverBound> (*)(const QString& document);
// A document's reader stands above the network, so the line rule cannot
// call it: the reader installs its reading as its library loads (true, so
// that it can do so while initialising a constant).
bool InstallDocumentReading(const QString& dataName, DocumentReading reading);
// The reading its reader installed for the document channel; nullptr when none did.
DocumentReading DocumentReadingOf(const Channel& channel);

}  // namespace OrvikClient2::SyncChannels
