/*
 * Implements the fake desktop by recording each call in a public list or counter and answering
 * from the scripted fields. A test sets those fields before acting and reads the lists afterwards.
 * The two callbacks run after their call has been recorded, and printing renders through a real
 * QPrinter into a PDF.
 */
#include "FakePlatform.h"

#include <QPrinter>
#include <QTemporaryFile>

namespace sorabana::test {

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const ShownMessage &shown : messages)
        texts << shown.message.text;
    return texts;
}

QStringList FakePlatform::openedAddresses() const
{
    QStringList addresses;
    for (const QUrl &url : openedUrls)
        addresses << url.toString();
    return addresses;
}

MessageAnswer FakePlatform::runMessageBox(QWidget *parent, const Message &message)
{
    messages.append({message, parent});
    if (onMessage)
        onMessage(message);
    // A box with only an OK button answers Ok whatever messageAnswer says.
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return messageAnswer;
}

void FakePlatform::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    if (onOpenUrl)
        onOpenUrl(url);
}

QString FakePlatform::readSetting(const QString &section, const QString &key)
{
    // A key that was never written reads as an empty string.
    return settings.value(section + QLatin1Char('/') + key);
}

void FakePlatform::writeSetting(const QString &section, const QString &key, const QString &value)
{
    settings.insert(section + QLatin1Char('/') + key, value);
    ++settingWrites;
}

bool FakePlatform::acquireInstanceLock()
{
    return instanceLockFree;
}

QDateTime FakePlatform::now()
{
    return clock;
}

void FakePlatform::seedRandom(quint64 seed)
{
    seeds.append(seed);
}

double FakePlatform::nextRandom()
{
    // Values are used up in order: {0.5} gives 0.5, then 0.0 on every later call.
    return randomValues.isEmpty() ? 0.0 : randomValues.takeFirst();
}

std::optional<QString> FakePlatform::runSaveDialog(QWidget *, const SaveFileRequest &request)
{
    saveRequests.append(request);
    return saveFileName;
}

void FakePlatform::endRun()
{
    ++runsEnded;
}

void FakePlatform::runPrintDialog(QWidget *, const PrintRequest &request, const PrintPages &printPages)
{
    printRequests.append(request);
    // The request is recorded even when the user cancels.
    if (!printChoice)
        return;
    // The printer the desktop would give, printing to a PDF file instead.
    QTemporaryFile scratch;
    // A scratch file is opened only when no PDF path is scripted; if it cannot be opened, nothing
    // is printed.
    if (printToPdf.isEmpty() && !scratch.open())
        return;
    // The printer is declared after scratch, so it is destroyed first and its output is finished
    // before the scratch file is removed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf.isEmpty() ? scratch.fileName() : printToPdf);
    printPages(printer, *printChoice);
}

} // namespace sorabana::test
