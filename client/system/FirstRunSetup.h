#pragma once

class QString;

namespace OrvikClient2 {

// The first-run set-up as the start of every program of the system runs it:
// whichever program starts first after an installation, an update or a
// change of language runs it, before it reads any setting or style, and the
// programs started after it find it done.
namespace FirstRunSetup {

// The stored version or language is not the running one, or the default
// style folder lacks its print styles.
bool IsNeeded();

// Loads the program settings and the language texts, then, when IsNeeded(),
// runs the set-up in its window from the installation folder and returns once
// it ended.
void PrepareProgramStart();

}  // namespace FirstRunSetup

}  // namespace OrvikClient2
