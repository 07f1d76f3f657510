/*
 * Gives the network links a settable picture of units, filter, scanned media and present unit.
 * Constructing the object installs it and destroying it withdraws it, so it must outlive the
 * threads that read it. Every getter and setter takes the same mutex, and getters return values
 * rather than references, so a reader keeps its own result when a test changes the settings.
 */
#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IcgNetworkUnits.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace VtlTest {

// The registered analyzers, media flags and present unit the TCP links see in a test; installed
// for the links while it lives. Thread-safe: the links read it from their scan threads.
class FakeNetworkUnits final : public Vtl15::Vtl15IcgNetworkUnits
{
public:
    FakeNetworkUnits() { install(this); }
    ~FakeNetworkUnits() override
    {
        // A later instance may have installed itself in the meantime; it must stay installed when
        // this one goes.
        if (installed() == this)
            install(nullptr);
    }
    FakeNetworkUnits(const FakeNetworkUnits&) = delete;
    FakeNetworkUnits& operator=(const FakeNetworkUnits&) = delete;

    // A registered analyzer of module with serial, reached over GSM at host:port.
    static Vtl15::Vtl15CmgAnalyzerUnit gsmUnit(const QString& module, const QString& serial,
                                               const QString& host, quint16 port,
                                               const QVariant& code = QVariant())
    {
        Vtl15::Vtl15Imd descriptor(QStringLiteral("Meter"), serial, QString(), QString(), module,
                                   QString(), Vtl15::Vtl15Imd::Medium_GSM);
        Vtl15::Vtl15CmgAnalyzerUnit unit(descriptor, code);
        // Address and port go into the unit's additional info as text, so port 4000 is stored as
        // "4000".
        unit.additionalInfo().setItem(QStringLiteral("ip"), host, false);
        unit.additionalInfo().setItem(QStringLiteral("port"), QString::number(port), false);
        return unit;
    }

    QList<Vtl15::Vtl15CmgAnalyzerUnit> registeredUnits() const override
    {
        QMutexLocker locker(&m_mutex);
        // The copy is made while the lock is still held.
        return m_units;
    }
    QString connectionFilter() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_filter;
    }
    bool isMediumScanned(Vtl15::Vtl15Imd::Medium medium) const override
    {
        QMutexLocker locker(&m_mutex);
        // Any medium other than GSM gets the Wi-Fi flag.
        return medium == Vtl15::Vtl15Imd::Medium_GSM ? m_gsm : m_wifi;
    }
    Vtl15::Vtl15CmgAnalyzerUnit presentUnit() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_present;
    }

    void setUnits(const QList<Vtl15::Vtl15CmgAnalyzerUnit>& units)
    {
        QMutexLocker locker(&m_mutex);
        m_units = units;
    }
    void setFilter(const QString& serial)
    {
        QMutexLocker locker(&m_mutex);
        m_filter = serial;
    }
    void setScanned(bool gsm, bool wifi)
    {
        // Both flags change under one lock, but a reader that asks for the two media in separate
        // calls can still see the change fall between them.
        QMutexLocker locker(&m_mutex);
        m_gsm = gsm;
        m_wifi = wifi;
    }
    void setPresentUnit(const Vtl15::Vtl15CmgAnalyzerUnit& unit)
    {
        QMutexLocker locker(&m_mutex);
        m_present = unit;
    }

private:
    // Mutable because the const getters lock it too.
    mutable QMutex m_mutex;
    QList<Vtl15::Vtl15CmgAnalyzerUnit> m_units;
    QString m_filter;
    // Both media count as scanned until a test says otherwise.
    bool m_gsm = true;
    bool m_wifi = true;
    Vtl15::Vtl15CmgAnalyzerUnit m_present;
};

} // namespace VtlTest
