#pragma once

#include "Vtl15Ict.h"
#include "Vtl15IctUsage.h"

#include "Vtl15Imd.h"
#include "Vtl15Status.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QVariant>

#include <atomic>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15IcgMainModule;
class Vtl15ImtcCapabilities;
class Vtl15Icp;
class Vtl15IcsUsage;
class Vtl15IctTaskSpooler;

// A model's device store: owns the model's transports (one per way of reaching its analyzers),
// searches them on a thread of its own and keeps the one transport through which the present
// analyzer is connected. The behaviour of every store is here; a model's store only creates its
// transports, in its order, in installTransfers.
//
// Threads: the store and its transports belong to the GUI thread. run and, through direct
// connections, the transports' scan signals run on the store's thread, so the store's scan
// signals reach receivers in other threads queued. open, close, processTelegram and the
// forwarders run on the caller's thread (the transfer commander's); the present transport is
// guarded by a mutex, so a screen asking from the GUI thread sees either the old or the new one.
class Vtl15IctStorage : public QThread, public Vtl15IctUsage
{
    Q_OBJECT

public:
    // module: the model's main module, not owned (it owns the store through its communicator).
    explicit Vtl15IctStorage(Vtl15IcgMainModule* module);
    // Ends a running scan (bounded wait) and deletes the transports.
    ~Vtl15IctStorage() override;

    Vtl15IcgMainModule* mainModule() const { return m_module; }

    // Creates the model's transports (addTransfer) and then connects them (connectTransfers).
    virtual void installTransfers() = 0;
    // Starts a scan of every medium, or of one, on the store's thread; no effect while a scan
    // runs.
    virtual void scan();
    virtual void scan(Vtl15Imd::Medium medium);
    // requestTerminate on every transport.
    virtual void terminateScan();
    void requestTerminate() override { terminateScan(); }
    // Opens the link through the first transport that accepts the descriptor; Status_NotFound
    // without one, or when the opened link has no task spooler or settings controller (the link
    // is closed again); otherwise the transport's status. On success descriptor becomes what the
    // analyzer reported of itself on the open link.
    virtual Status open(Vtl15Imd& descriptor, const QVariant& code);
    // Closes the present link and forgets it; Status_NotFound without one or when its spooler or
    // settings controller is missing (nothing is closed then).
    virtual Status close(bool lost);
    // The present transport's check; false without one.
    virtual bool closeIfLost();
    // Status_NotFound without a present transport.
    virtual Status processTelegram(Vtl15Itg* telegram, bool retry);
    virtual bool accepts(const Vtl15Imd& descriptor) const;
    // Of the present transport; null without one.
    virtual Vtl15IctTaskSpooler* taskSpooler() const;
    virtual Vtl15Icp* uploadHandler() const;
    // The settings controller of the first installed transport's spooler, link open or not.
    virtual Vtl15IcsUsage* settingsController() const;
    // The first transport that accepts the descriptor, or null.
    virtual Vtl15Ict* transferFor(const Vtl15Imd& descriptor) const;
    // That transport's capabilities, or null.
    const Vtl15ImtcCapabilities* capabilitiesFor(const Vtl15Imd& descriptor) const;

    // The transport of the last open (null after a close).
    Vtl15Ict* currentTransfer() const;
    // The installed transports, in installation order.
    QList<Vtl15Ict*> transfers() const;
    Vtl15Imd::Medium mediumFilter() const { return Vtl15Imd::Medium(m_mediumFilter.load()); }

signals:
    // Overall progress 0 to 100 of the running scan.
    void signalScanProgress(uint uiProgress, Vtl15::Vtl15IctStorage* pSource);
    void signalAnalyzerFound(const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15IctStorage* pSource);
    void signalAnalyzerRefused(const Vtl15::ScanRefusal refusal, Vtl15::Vtl15IctStorage* pSource);
    void signalEstablishmentProgress(const Vtl15::Vtl15IctStorage* pSource, float fProgress);

public slots:
    // Relays a transport's fraction as the weighted sum over all installed transports (each
    // 100 / n), truncated toward zero.
    virtual void slotScanProgress(float fProgress, Vtl15::Vtl15Ict* pSource);
    virtual void slotAnalyzerFound(const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15Ict* pSource);
    void slotAnalyzerRefused(const Vtl15::ScanRefusal refusal, Vtl15::Vtl15Ict* pSource);
    virtual void slotEstablishmentProgress(const Vtl15::Vtl15Ict* pSource, float fProgress);

protected:
    void run() override;
    // Takes one transport into the list (owned), in installation order; returns it.
    Vtl15Ict* addTransfer(std::unique_ptr<Vtl15Ict> transfer);
    // The common part of installTransfers: one debug line "  <Storage %1> installing transfer:"
    // per transport, with storageName in place of %1, and the direct connection of its scan
    // signals to the store's slots.
    void connectTransfers(const QString& storageName);

private:
    void setCurrentTransfer(Vtl15Ict* transfer);
    void startScan(Vtl15Imd::Medium medium);

    Vtl15IcgMainModule* const m_module;
    std::vector<std::unique_ptr<Vtl15Ict>> m_transfers;
    // Touched on the store's thread only.
    QMap<Vtl15Ict*, float> m_scanProgress;
    mutable QMutex m_currentMutex;
    Vtl15Ict* m_current = nullptr;
    std::atomic<qint32> m_mediumFilter{Vtl15Imd::Medium_Undefined};
};

} // namespace Vtl15
