#pragma once

#include "Platform.h"

#include <QLockFile>

#include <memory>
#include <random>

namespace sorabana {

// The real desktop: QMessageBox, QDesktopServices, QSettings, QLockFile,
// the system clock, a Mersenne twister, QFileDialog and QPrintDialog.
class QtPlatform final : public Platform {
public:
    MessageAnswer showMessage(QWidget *parent, const Message &message) override;
    void openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    bool acquireInstanceLock() override;
    QDateTime now() override;
    void seedRandom(quint64 seed) override;
    double nextRandom() override;
    std::optional<QString> askSaveFileName(QWidget *parent, const SaveFileRequest &request) override;
    void endRun() override;
    std::optional<PrintChoice> askPrinter(QWidget *parent, QPrinter &printer,
                                          const PrintRequest &request) override;

    // Where the instance lock lives: one file per user and display.
    static QString instanceLockPath();

private:
    std::unique_ptr<QLockFile> instanceLock_;
    std::mt19937_64 random_{0};
};

} // namespace sorabana
