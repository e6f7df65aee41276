#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace OrvikClient2 {

// A text that grows at its end by many small pieces, kept in blocks of a
// fixed size: an append never copies what is there, and new memory is taken
// a block at a time instead of a doubling of the whole text. A listening node
// keeps its journal joined this way for the clients that join later, and the
// journal grows by every change. Reading the whole text joins the blocks
// once, into the first block, which appends then follow.
class BlockJoinedText {
 public:
  static constexpr qsizetype kBlockChars = 64 * 1024;

  void Append(QStringView piece);
  QString Text() const;
  // The text in the blocks it is kept in, shared rather than joined: what a
  // reader that takes the text a piece at a time needs, at no copy.
  QStringList Blocks() const { return QStringList(blocks_.begin(), blocks_.end()); }
  void Set(const QString& text);
  void Clear() { blocks_.clear(); }

 private:
  mutable std::vector<QString> blocks_;
};

}  // namespace OrvikClient2
