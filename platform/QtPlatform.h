#pragma once

#include "InstanceLock.h"
#include "Platform.h"

#include <random>

namespace sorabana {

// The real desktop: QMessageBox, QDesktopServices, QSettings, a file lock,
// the system clock, a Mersenne twister, QFileDialog and, through the printing
// module (Printing.h), QPrintDialog.
class QtPlatform final : public Platform {
public:
    void openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    bool acquireInstanceLock() override;
    QDateTime now() override;
    void seedRandom(quint64 seed) override;
    double nextRandom() override;
    void endRun() override;

    // Where the instance lock lives: one file per user and display; empty
    // when there is no usable folder for it. Without a runtime folder it is
    // a private folder in the temporary folder, which this makes if need be.
    static QString instanceLockPath();

protected:
    MessageAnswer runMessageBox(QWidget *parent, const Message &message) override;
    std::optional<QString> runSaveDialog(QWidget *parent, const SaveFileRequest &request) override;
    void runPrintDialog(QWidget *parent, const PrintRequest &request, const PrintPages &printPages) override;

private:
    InstanceLock instanceLock_;
    std::mt19937_64 random_{0};
};

} // namespace sorabana
