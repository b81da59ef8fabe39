// The printing module (see Printing.h): the printer dialog and the printer.

#include "Printing.h"

#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

namespace {

// The printer dialog for the report, which prints whole or as its selection:
// it offers no choice of pages. Qt turns the page-range rows back on for CUPS
// printers whenever the dialog shows, whatever its options say, so they are
// hidden once it has.
class ReportPrintDialog final : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (visible)
            hidePageChoices();
    }

private:
    // Hides the rows ("Pages from … to …", "Pages") of the print range that
    // choose pages, each row with every control in it.
    void hidePageChoices()
    {
        for (const char *name : {"printRange", "pagesRadioButton"}) {
            auto *choice = findChild<QWidget *>(QLatin1String(name));
            if (!choice)
                continue;
            choice->hide();
            for (QLayout *row : choice->parentWidget()->findChildren<QLayout *>()) {
                if (row->indexOf(choice) < 0)
                    continue;
                for (int index = 0; index < row->count(); ++index) {
                    if (QWidget *control = row->itemAt(index)->widget())
                        control->hide();
                }
            }
        }
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void sorabanaPrint(QWidget *parent, const sorabana::PrintRequest &request,
                                            const sorabana::PrintPages &printPages)
{
    QPrinter printer(QPrinter::HighResolution);
    ReportPrintDialog dialog(&printer, parent);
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
