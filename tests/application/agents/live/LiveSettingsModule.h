#pragma once

#include "FakeModule.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"

#include <QtTest/QtTest>

// The present analyzer as a model with an open link, whose settings controller estimates the
// memory a point uses, and the analyzer's settings read with the given memory plan: what the
// status adapters need for the remaining recording time. Undone on destruction.
class LiveSettingsModule
{
public:
    LiveSettingsModule()
        : m_module(QStringLiteral("LIVE-TIME"), QStringLiteral("LT"))
    {
        m_transport =
            m_module.store().addTransport(QStringLiteral("usb"), Vtl15::Vtl15Imd::Medium_Usb);
        Vtl15::Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl15::Vtl15Imd analyzer =
            m_module.analyzer(QStringLiteral("01"), Vtl15::Vtl15Imd::Medium_Usb);
        m_transport->acceptSerial(analyzer.serial());
        m_opened = m_module.store().open(analyzer, QVariant()) == Vtl15::Status_Ok;
        m_previousUnit = Vtl15::Vtl15CagUnitsTransfer::instance()->presentUnit();
        Vtl15::Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15::Vtl15CmgAnalyzerUnit(analyzer, QVariant()));
    }
    ~LiveSettingsModule()
    {
        settings().setLoaded(false);
        Vtl15::Vtl15CagUnitsTransfer::instance()->setPresentUnit(m_previousUnit);
        m_module.store().close(false);
        Vtl15::Vtl15CagModuleFactory::instance()->removeModule(&m_module);
    }

    bool isOpen() const { return m_opened; }

    // Settings read from the analyzer: the point's share of the card in percent and the card
    // size in MiB; the controller's estimate in bytes per second.
    void plan(int point, double sharePercent, qint64 cardMiB, double usage)
    {
        settings().memory().setSize(Vtl15::Vtl15CmgMeasurementPointNumber::fromNumber(point),
                                    sharePercent);
        settings().memory().setDiskSize(cardMiB);
        settings().setLoaded(true);
        m_transport->spooler().setMemoryUsage(usage);
    }

private:
    static Vtl15::Vtl15Cps& settings()
    {
        return Vtl15::Vtl15CagPresenterSettings::instance()->settings(
            Vtl15::Vtl15CagPresenterSettings::SettingsSource_Remote);
    }

    VtlTest::FakeModule m_module;
    VtlTest::FakeTransport* m_transport = nullptr;
    Vtl15::Vtl15CmgAnalyzerUnit m_previousUnit;
    bool m_opened = false;
};
