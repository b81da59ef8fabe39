#pragma once

namespace sorabana {

// Runs the start-up sequence: single-instance check, random seed, update
// reminder, main window. Returns false when the run ended already (another
// instance is running) and true when the main window stands on the screen.
bool StartUp();

} // namespace sorabana
