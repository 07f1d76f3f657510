#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <atomic>
#include <memory>

class QThread;
class QWidget;

namespace Vtl {

// The update checks of the start-up, run on a worker thread so that a missing or slow update
// server never delays the start: the version list (a newer program version is announced with
// signalNewVersionAvailable) and, when asked for, the firmware check (announced versions raised
// from the built-in, local and server lists, the firmware database completed and saved, raised
// keys registered, firmware of the automatic-download models fetched). Every download has its
// time-out; stop (and the destructor) cancels what still runs.
class StartupUpdateCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned long kStopWaitMs = 3000;

    explicit StartupUpdateCheck(QObject* parent = nullptr);
    ~StartupUpdateCheck() override;

    // Starts the worker and returns at once. ignoredVersion: the version the user chose to skip
    // ("0.0.0" or empty for none); only a version above it and above the running program is
    // announced.
    void start(const QString& ignoredVersion, bool programCheck, bool firmwareCheck);
    bool isRunning() const;
    // Cancels the running downloads and waits for the worker, at most kStopWaitMs. The program
    // calls it when it is about to quit, so that no download outlives the application object.
    void stop();

    // The firmware part on the calling thread (blocking, bounded by the downloads' time-outs).
    // With a window (GUI thread only) every automatic download shows its progress in a dialog
    // over it, titled "DOWNLOADING_FIRMWARE". False when the firmware store could not be saved
    // (its folder cannot be made: "Cannot access firmware directory"); the check then stops
    // without further downloads.
    static bool checkFirmware(QWidget* progressParent = nullptr);

    // The user's own "On-line update" asks the server and offers what it finds: from then on the
    // check announces no new version (one already on its way to the GUI thread included, which
    // its receiver asks isOfferWithdrawn about), so that one version is not offered twice. The
    // firmware part goes on. Any thread.
    void withdrawOffer() { m_offerWithdrawn.store(true); }
    bool isOfferWithdrawn() const { return m_offerWithdrawn.load(); }

signals:
    // Queued to the object's thread.
    void signalNewVersionAvailable(QString version, QUrl installerUrl, QByteArray installerMd5);
    void signalFinished();

private:
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_offerWithdrawn{false};
};

} // namespace Vtl
