#pragma once

namespace OrvikClient2 {

class clsDataSystem;
class clsStyleData;

// Once the event's data are loaded, each style's selection lists start from
// the selection defaults of its definition: "all" selects every class,
// course, relay class, category or club of the event, "nothing" none, an
// empty default unsets the list (which selects everything), and any other
// word leaves the list as the windows set it.
void ApplySelectionDefaults(clsStyleData& styleData, const clsDataSystem& dataSystem);

}  // namespace OrvikClient2
