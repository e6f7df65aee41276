#pragma once

class QFileDevice;

namespace Platform {

// Waits until what was written to the open file is on its storage, so that
// a power cut cannot take it back: the file's data and its size, not
// necessarily its times. Write and flush first. True also where the file's
// system cannot sync (nothing more can be done there); false when the sync
// failed.
bool SyncFileData(QFileDevice& file);

}  // namespace Platform
