#pragma once

#include "Vtl15IcsUsage.h"
#include "Vtl15IctTaskSpooler.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>

#include <atomic>
#include <functional>

namespace VtlTest {

// A task spooler with scripted statuses per kind. A batch gets its first batchProcessed members
// processed (each with its kind's status) and the others marked postponed when postponeRest is
// set. A GSM access-point read gets gsmAddress and gsmPort. Safe to ask from the test thread while
// the commander's thread runs it.
class FakeSpooler final : public Vtl15::Vtl15IctTaskSpooler
{
    Q_OBJECT

public:
    FakeSpooler();
    ~FakeSpooler() override = default;

    QSet<Vtl15::Vtl15Imo::Operation> supportedOperations() const override;
    Vtl15::Status process(Vtl15::Vtl15Imo& operation) override;
    Vtl15::Vtl15IcsUsage* settingsController() const override;

    void setSupported(const QSet<Vtl15::Vtl15Imo::Operation>& supported);
    void setStatus(Vtl15::Vtl15Imo::Operation kind, Vtl15::Status status);
    void setHasSettingsController(bool has);
    // What its settings controller estimates as a point's memory usage (bytes per second).
    void setMemoryUsage(double bytesPerSecond) { m_settings.usage = bytesPerSecond; }
    void setBatchScript(int processed, bool postponeRest);
    void setGsmAccess(const QString& address, quint16 port);
    // Runs on the commander's thread before the scripted status is given.
    void setHook(std::function<void(Vtl15::Vtl15Imo&)> hook);

    // The kinds processed so far, in order (a batch as Operation_Batch).
    QList<Vtl15::Vtl15Imo::Operation> processed() const;

private:
    class Settings final : public Vtl15::Vtl15IcsUsage
    {
    public:
        void loadDefaultSettings() override { }
        double estimateMemoryUsage(int, int) override { return usage; }
        std::atomic<double> usage{0.0};
    };

    Vtl15::Status statusOf(Vtl15::Vtl15Imo::Operation kind) const;

    mutable QMutex m_mutex;
    QSet<Vtl15::Vtl15Imo::Operation> m_supported;
    QHash<int, Vtl15::Status> m_statuses;
    bool m_hasSettings = true;
    int m_batchProcessed = -1;
    bool m_postponeRest = false;
    QString m_gsmAddress;
    quint16 m_gsmPort = 0;
    std::function<void(Vtl15::Vtl15Imo&)> m_hook;
    QList<Vtl15::Vtl15Imo::Operation> m_processed;
    mutable Settings m_settings;
};

} // namespace VtlTest
