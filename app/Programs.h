#pragma once

namespace sorabana {

// The programs' numbers, as the main window's ShowProgramWindow takes them.
enum ProgramChoice : int { Astrology = 0, Kanji = 1, Zodiac = 2 };

// Tells the shell of the programs of this build, in the order the main
// window shows them, and of the side windows (About, refer-a-friend).
void RegisterPrograms();

} // namespace sorabana
