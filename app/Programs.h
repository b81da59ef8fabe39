#pragma once

namespace sorabana {

// Tells the main window how to open each program of this build.
void RegisterPrograms();

} // namespace sorabana
