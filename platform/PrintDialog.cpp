// The printing module (see Printing.h): the printer dialog and the printer.

#include "Printing.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT void sorabanaPrint(QWidget *parent, const sorabana::PrintRequest &request,
                                            const sorabana::PrintPages &printPages)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, request.hasSelection);
    if (request.hasSelection)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printPages(printer, sorabana::PrintChoice{dialog.printRange() == QAbstractPrintDialog::Selection});
}

// Checked at build time against the type the program calls it through.
static_assert(std::is_same_v<decltype(&sorabanaPrint), sorabana::PrintFunction>);
