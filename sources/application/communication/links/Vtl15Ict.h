#pragma once

#include "Vtl15IctUsage.h"

#include "ScanRefusal.h"
#include "Vtl15Imd.h"
#include "Vtl15Status.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <atomic>
#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15ImtcCapabilities;
class Vtl15Icp;
class Vtl15IctTaskSpooler;
// The root of the telegrams of both protocol families; a transport moves them without looking
// inside here.
class Vtl15Itg;

// Base of every transport (serial USB, radio, TCP, memory card): searches its medium for
// analyzers, opens and closes the link to one of them and runs telegram exchanges on the calling
// thread. Created on the GUI thread and owned by its device store for the life of the program.
//
// The search, open and close run through the guarded public operations (analyzers, open, close),
// which mark the transport busy for their duration. requestTerminate, from any thread, makes a
// running guarded operation stop at its next check (Status_Terminated); it is ignored while the
// transport is not busy, and every guarded operation clears it before and after it runs.
class Vtl15Ict : public QObject, public Vtl15IctUsage
{
    Q_OBJECT

public:
    // name: the model key of the installing store, used in the log lines.
    explicit Vtl15Ict(const QString& name, QObject* parent = nullptr);
    ~Vtl15Ict() override = default;

    QString name() const { return m_name; }

    // The link's capabilities record, owned by the transport; never null.
    virtual const Vtl15ImtcCapabilities* capabilities() const = 0;
    // setTerminated with true.
    void requestTerminate() override;
    // Closes the open link when the analyzer no longer answers; true while the link is alive.
    virtual bool closeIfLost();
    // One telegram exchange on the open link.
    virtual Status processTelegram(Vtl15Itg* telegram, bool retry) = 0;
    // This transport serves the described analyzer.
    virtual bool accepts(const Vtl15Imd& descriptor) const = 0;
    // The model's task spooler bound to this transport; owned by it.
    virtual Vtl15IctTaskSpooler* taskSpooler() const = 0;
    // The upload handler bound to this transport, or null.
    virtual Vtl15Icp* uploadHandler() const;
    virtual bool isBusy() const;
    // Stores the flag only while busy; returns the flag stored, false when not busy.
    virtual bool setTerminated(bool terminated);
    bool isTerminated() const { return m_terminated.load(); }

    // The guarded search: the analyzers found, newly allocated, owned by the caller.
    std::vector<std::unique_ptr<Vtl15Imd>> analyzers();
    // The guarded open of the link to the analyzer; options: the unit's access code. On success
    // descriptor becomes what the analyzer reported of itself on the open link.
    Status open(Vtl15Imd& descriptor, const QVariant& options);
    // The guarded close; abort closes the link without ending the session.
    Status close(bool abort);

signals:
    // Fraction 0.0 to 1.0 of a search; a search ends with 1.0.
    void signalScanningProgress(float fProgress, Vtl15::Vtl15Ict* pSource);
    void signalFound(const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15Ict* pSource);
    // What a search found but does not offer, and why; emitted on every search that finds it
    // (the transfer commander tells each one once).
    void signalRefused(const Vtl15::ScanRefusal refusal, Vtl15::Vtl15Ict* pSource);
    // Fraction 0.0 to 1.0 of opening a link.
    void signalEstablishmentProgress(const Vtl15::Vtl15Ict* pSource, float fProgress);

protected:
    // The work of the guarded operations, each run with the transport marked busy.
    virtual std::vector<std::unique_ptr<Vtl15Imd>> deviceList() = 0;
    virtual Status openDevice(Vtl15Imd& descriptor, const QVariant& options) = 0;
    virtual Status closeDevice(bool abort) = 0;

private:
    class Guard;

    const QString m_name;
    // Orders the busy and terminated transitions against setTerminated from other threads.
    mutable QMutex m_flagMutex;
    int m_busyDepth = 0;
    std::atomic<bool> m_terminated{false};
};

} // namespace Vtl15
