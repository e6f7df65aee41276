#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

// The one message frame of the LAN protocol: command, option and data joined
// by the option delimiter and closed by the command end token, sent as
// UTF-16LE bytes without byte-order mark or length prefix.
namespace OrvikClient2::LanMessageFrame {

struct Message {
  QString command;
  QString option;
  QString data;
};

// Bytes a frame adds to its three texts: two option delimiters and the end
// token, two bytes per code unit.
inline constexpr qint64 kOverheadBytes = 42;

// True when one of the tokens occurs in the text or would form across one of
// its edges, where a delimiter beside it lends the missing slash (every token
// starts and ends with a slash).
bool FormsToken(QStringView text, std::initializer_list<QStringView> tokens);

// True when the text cannot cut, forge or end a frame wherever it stands in
// one: it holds none of the frame's own tokens (option delimiter, command end,
// durable header delimiter), not even across its edges.
bool CanCarryInFrame(QStringView text);

// True when the line can travel as one of the lines that a change or a load
// joins by the line token inside a frame: it neither cuts the frame nor,
// not even across its edges, forms the line token, which would cut it into
// other lines than it is.
bool CanCarryAsLine(QStringView line);

// CanCarryInFrame for a text given a piece at a time, so that no single step
// of the check takes long and the text never needs to be joined.
class CarryCheck {
 public:
  // Checks the next piece, and the tokens that would run into it from the
  // pieces before; false once a token was found.
  bool Add(QStringView piece);
  // After the last piece: true when the whole text can be carried.
  bool Finish();

 private:
  // The first characters of the text and the last ones seen, enough to hold
  // any token but its last character.
  QString head_;
  QString tail_;
  qsizetype size_ = 0;
  bool failed_ = false;
};

// True when the three texts may go into one frame. Command and option are
// single values and must hold no delimiter token at all; the data may carry
// line and request delimiters of its structured content but none of the
// frame's own tokens.
bool CanCarry(const QString& command, const QString& option, const QString& data);

// The frame text: command "/ov2od/" option "/ov2od/" data "/ov2cd/".
QString Build(const QString& command, const QString& option, const QString& data);

// One frame without its end token, read back into its three texts; nullopt
// when it has fewer than three fields. Fields after the third are dropped.
// A body handed over whole (moved in) lends its text to the data uncopied.
std::optional<Message> Parse(QString body);

// The text as it travels: UTF-16LE code units, low byte first.
QByteArray ToWireBytes(const QString& text);

}  // namespace OrvikClient2::LanMessageFrame
