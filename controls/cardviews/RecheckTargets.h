#pragma once

#include <QStringList>

class QListWidget;

namespace OrvikClient2 {
class clsCardData;
}

namespace OrvikClientCtrl2::RecheckTargets {

// The cards of `cardObjectIds` that have card data, ordered by their read
// time, earliest first; a card read at the same moment as ones before it in
// the list goes before them.
QStringList OrderedByReadTime(const OrvikClient2::clsCardData* cards,
                              const QStringList& cardObjectIds);

// Puts the lines into the list; a run redraws after every card and changes
// one line, so with the same number of lines only changed texts are set.
void ShowLines(QListWidget& list, const QStringList& lines);

}  // namespace OrvikClientCtrl2::RecheckTargets
