#pragma once

#include <memory>

namespace OrvikClient2 {

class ClientSystemHost;
class GeneratedDataWriter;

// The multi-day writer a style of this stage is given: the series of the
// stage's data folder with the stage's own results imported into a temporary
// table and totalled. None when the stage belongs to no series, its results
// cannot be imported, or the import itself asks for the series.
std::unique_ptr<GeneratedDataWriter> MakeStageMultiDayXmlWriter(ClientSystemHost& clientSystem);

}  // namespace OrvikClient2
