#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {

class ClientSystemHost;
class clsStyleItem;

// What the automatic print services share beside their queue: their styles
// in the client settings store, the computer filter and the network tree's
// function log of their jobs.
namespace AutoPrintSettings {

// The settings category of every automatic-print style.
inline constexpr const char* kCategory = "EXPORT";

// A copy of the style whose id the item of the client settings store holds;
// none when the item is empty or the style table of this computer lacks it.
std::shared_ptr<clsStyleItem> ReadStyle(ClientSystemHost* clientSystem, const QString& item);
// Stores the style's id under the item at once; no style stores an empty value.
void WriteStyle(ClientSystemHost* clientSystem, const QString& item, const clsStyleItem* style);

// `names`: computer names separated by "," (blanks kept, ASCII letters
// compared without case). An empty text passes every computer.
bool ComputerPasses(const QString& names, const QString& computerName);

// Sets a job's start flag and, when it changed, writes the function's start or
// stop line to the network tree log. False when the flag already had the value.
bool ChangeStartFlag(ClientSystemHost* clientSystem, bool& flag, bool value,
                     const QString& functionName, int workingIndex);

}  // namespace AutoPrintSettings

}  // namespace OrvikClient2
