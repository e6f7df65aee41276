/*
 * Keeps the text as a list of blocks: Append fills the last one, Text folds them into one when
 * read, and Set replaces them all.
 */
#include "client/network/BlockJoinedText.h"

#include <algorithm>

namespace OrvikClient2 {

void BlockJoinedText::Append(QStringView piece) {
  // A piece is never split: one that would carry the last block past 65536 characters starts a new
  // block, reserved larger if the piece itself is longer.
  if (blocks_.empty() || blocks_.back().size() + piece.size() > kBlockChars) {
    QString block;
    block.reserve(std::max(kBlockChars, piece.size()));
    blocks_.push_back(std::move(block));
  }
  blocks_.back() += piece;
}

QString BlockJoinedText::Text() const {
  if (blocks_.empty()) return QString();
  if (blocks_.size() > 1) {
    qsizetype size = 0;
    for (const QString& block : blocks_) size += block.size();
    QString whole;
    whole.reserve(size);
    for (const QString& block : blocks_) whole += block;
    blocks_.assign(1, std::move(whole));
  }
  return blocks_.front();
}

void BlockJoinedText::Set(const QString& text) {
  blocks_.assign(1, text);
}

}  // namespace OrvikClient2
