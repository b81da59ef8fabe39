#pragma once

// Printing lives in a module of its own, loaded the first time the user
// prints: Qt's print support is a library the program would otherwise map
// and relocate at every start, for a command most runs never use.

#include "Platform.h"

#include <QString>

namespace sorabana {

// The module's entry point: the printer dialog and the print job (see
// Platform::print).
using PrintFunction = void (*)(QWidget *parent, const PrintRequest &request, const PrintPages &printPages);
inline constexpr char kPrintFunctionName[] = "sorabanaPrint";

struct PrintingModule {
    PrintFunction print = nullptr;  // null when the module could not be loaded
    QString error;                  // why, when it could not
};

// Loads the printing module of the program in `applicationDir`: installed,
// it lies in the library folder beside the program's folder; in a build
// folder, next to the program.
PrintingModule loadPrintingModule(const QString &applicationDir);

} // namespace sorabana
