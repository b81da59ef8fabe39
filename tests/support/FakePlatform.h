#pragma once

// A scripted, recording stand-in for the desktop. Install it for a test
// with `FakePlatform fake;` — it replaces platform() until it goes away.
// Nothing it does ever blocks: message boxes answer at once with the
// scripted answer, dialogs return the scripted choice.

#include "platform/Platform.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

namespace sorabana::test {

struct ShownMessage {
    Message message;
    QWidget *parent = nullptr;
};

class FakePlatform final : public Platform {
public:
    FakePlatform() : scope_(*this) {}

    // Scripted answers.
    MessageAnswer messageAnswer = MessageAnswer::Yes;  // for Yes/No boxes
    bool instanceLockFree = true;
    QDateTime clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    QList<double> randomValues;          // consumed in order; 0.0 when empty
    std::optional<QString> saveFileName;  // nullopt: the user cancels
    std::optional<PrintChoice> printChoice; // nullopt: the user cancels
    QString printToPdf;                   // the PDF the printer writes (else a scratch file)
    std::function<void(const Message &)> onMessage; // runs while a box is "open"
    std::function<void(const QUrl &)> onOpenUrl;    // runs as an address is handed over

    // What happened.
    QList<ShownMessage> messages;
    QList<QUrl> openedUrls;
    QMap<QString, QString> settings;  // "Section/Key" -> value
    int settingWrites = 0;
    QList<quint64> seeds;
    QList<SaveFileRequest> saveRequests;
    QList<PrintRequest> printRequests;
    int runsEnded = 0;

    QStringList messageTexts() const;
    QStringList openedAddresses() const;

    MessageAnswer runMessageBox(QWidget *parent, const Message &message) override;
    void openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    bool acquireInstanceLock() override;
    QDateTime now() override;
    void seedRandom(quint64 seed) override;
    double nextRandom() override;
    std::optional<QString> runSaveDialog(QWidget *parent, const SaveFileRequest &request) override;
    void endRun() override;
    void runPrintDialog(QWidget *parent, const PrintRequest &request, const PrintPages &printPages) override;

private:
    ScopedPlatform scope_;
};

} // namespace sorabana::test
