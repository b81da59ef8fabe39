#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// Reads RTF files back the way a real word processor sees them, so tests can
// check what the RTF writer produces against an independent reader.

struct ReadRun {
    QString text;
    bool bold = false;
    QColor colour;  // invalid for the reader's automatic colour

    friend bool operator==(const ReadRun &, const ReadRun &) = default;
};

// Converts the file with LibreOffice (headless, throw-away profile) to flat ODF
// and returns its formatted runs, merged where adjacent runs share bold and
// colour; paragraphs are separated by "\n", which belongs to the run before it.
// Returns nullopt when soffice is missing, fails, or takes longer than two minutes.
std::optional<QList<ReadRun>> readRtfWithLibreOffice(const QString &rtfPath);

// The runs of a flat ODF text document (.fodt), as above; nullopt when the XML
// is malformed.
std::optional<QList<ReadRun>> readFlatOdt(const QByteArray &flatOdt);

QString plainText(const QList<ReadRun> &runs);
