#pragma once

#include <QStringList>

class QListWidget;

namespace OrvikClientCtrl2 {

// Makes the list show exactly `texts`, as emptying it and adding them would:
// no item current or selected, the view at the top. The items it shows
// already at the beginning and at the end stay, since a list of suggestions
// after one more letter is mostly the one before, and thousands of items
// made again would cost more than the look-up that found them. The list is
// laid out a batch of items at a time, between other events.
void ShowListTexts(QListWidget& list, const QStringList& texts);

}  // namespace OrvikClientCtrl2
