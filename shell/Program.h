#pragma once

// What the main window knows of a program: enough to offer it (a button with
// its icon, a link on the welcome panel), to open it and to close its windows.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace sorabana {

class ProgramWindow;

struct Program {
    int choice;              // its number for ShowProgramWindow; names its button and link
    QString caption;         // on its button and its welcome link
    QString iconPath;        // the picture beside its button
    QRect welcomeLink;       // its link's designed place on the welcome panel (recentred)
    QColor welcomeLinkColour;
    QStringList windowNames; // its windows, in the order in which they close
    std::function<ProgramWindow *()> openInputWindow;
};

// The programs of this run, in the order the main window shows them (left
// to right, top to bottom). A program registered again under the same choice
// replaces the earlier one. Main windows built later offer them.
void RegisterProgram(Program program);
const QList<Program> &RegisteredPrograms();

} // namespace sorabana
