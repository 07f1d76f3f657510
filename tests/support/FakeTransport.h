#pragma once

#include "FakeCapabilities.h"
#include "FakeSpooler.h"

#include "Vtl15Ict.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>

#include <atomic>
#include <functional>

namespace VtlTest {

// A transport with scripted search, open and close results. Its search reports the progress
// fractions and the analyzers it was given; with holdSearch it then waits until it is terminated
// (or, with ignoreTerminate, until release). It accepts the descriptors of the analyzers it was
// given (equal descriptors) and every descriptor whose serial it was told to accept.
class FakeTransport final : public Vtl15::Vtl15Ict
{
    Q_OBJECT

public:
    FakeTransport(const QString& name, Vtl15::Vtl15Imd::Medium medium);
    ~FakeTransport() override;

    const Vtl15::Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    Vtl15::Status processTelegram(Vtl15::Vtl15Itg* telegram, bool retry) override;
    bool accepts(const Vtl15::Vtl15Imd& descriptor) const override;
    Vtl15::Vtl15IctTaskSpooler* taskSpooler() const override;

    // Set before the transport is in use.
    void setAllowsOnlineWork(bool allows) { m_capabilities.setAllowsOnlineWork(allows); }
    FakeSpooler& spooler() { return m_spooler; }
    void setHasSpooler(bool has) { m_hasSpooler = has; }
    void setProgressSteps(const QList<float>& steps);
    void addAnalyzer(const Vtl15::Vtl15Imd& analyzer);
    void clearAnalyzers();
    // What every search then reports as refused, after the analyzers.
    void setRefusals(const QList<Vtl15::ScanRefusal>& refusals);
    void acceptSerial(const QString& serial);
    void setOpenStatus(Vtl15::Status status) { m_openStatus.store(status); }
    // Runs inside every open, on the opening thread (the transfer commander's).
    void setOpenHook(std::function<void()> hook);
    // What a successful open hands back as the analyzer's own identity; a null name: the
    // caller's descriptor stays as given.
    void setOpenedDescriptor(const Vtl15::Vtl15Imd& descriptor);
    void setHoldSearch(bool hold, bool ignoreTerminate);
    // Ends a held search that ignores termination.
    void release() { m_released.release(); }

    int searches() const { return m_searches.load(); }
    int opens() const { return m_opens.load(); }
    int closes() const { return m_closes.load(); }
    bool lastCloseLost() const { return m_lastCloseLost.load(); }

protected:
    std::vector<std::unique_ptr<Vtl15::Vtl15Imd>> deviceList() override;
    Vtl15::Status openDevice(Vtl15::Vtl15Imd& descriptor, const QVariant& options) override;
    Vtl15::Status closeDevice(bool abort) override;

private:
    FakeCapabilities m_capabilities;
    mutable FakeSpooler m_spooler;
    bool m_hasSpooler = true;
    mutable QMutex m_mutex;
    QList<float> m_steps{1.0f};
    QList<Vtl15::Vtl15Imd> m_analyzers;
    QList<Vtl15::ScanRefusal> m_refusals;
    QStringList m_acceptedSerials;
    std::atomic<int> m_openStatus{Vtl15::Status_Ok};
    std::function<void()> m_openHook;
    Vtl15::Vtl15Imd m_opened;
    bool m_holdSearch = false;
    bool m_ignoreTerminate = false;
    QSemaphore m_released{0};
    std::atomic<int> m_searches{0};
    std::atomic<int> m_opens{0};
    std::atomic<int> m_closes{0};
    std::atomic<bool> m_lastCloseLost{false};
};

} // namespace VtlTest
