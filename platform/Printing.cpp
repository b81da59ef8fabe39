#include "Printing.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace sorabana {

PrintingModule loadPrintingModule(const QString &applicationDir)
{
    // Set by the build: the module's file name and its installed folder
    // relative to the program's.
    const QString fileName = QStringLiteral(SORABANA_PRINTING_FILE);
    const QString installed = QDir::cleanPath(applicationDir + QLatin1Char('/')
                                              + QStringLiteral(SORABANA_PRINTING_DIR) + QLatin1Char('/')
                                              + fileName);
    for (const QString &path : {installed, applicationDir + QLatin1Char('/') + fileName}) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the printer dialog's code must stay for the run.
        QLibrary library(path);
        if (auto print = reinterpret_cast<PrintFunction>(library.resolve(kPrintFunctionName)))
            return {print, {}};
        return {nullptr, library.errorString()};
    }
    return {nullptr, QStringLiteral("%1 is missing.").arg(QDir::toNativeSeparators(installed))};
}

} // namespace sorabana
