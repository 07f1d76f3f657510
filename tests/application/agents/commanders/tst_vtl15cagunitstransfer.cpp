#include "Vtl15CagUnitsTransfer.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

Vtl15Imd descriptor(const QString& serial, Vtl15Imd::Medium medium = Vtl15Imd::Medium_Usb)
{
    return Vtl15Imd(QStringLiteral("OQT-R35"), serial, QStringLiteral(""), QStringLiteral("1.20"),
                    QStringLiteral("OQT-R35"), QStringLiteral("/dev/ttyUSB0"), medium);
}

} // namespace

class TstVtl15CagUnitsTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_units.setPresentUnit(Vtl15CmgAnalyzerUnit()); }

    void presentUnitChangesAreAnnouncedOnce()
    {
        QSignalSpy changed(&m_units, &Vtl15IagUnits::signalUnitPresentChanged);
        Vtl15CmgAnalyzerUnit unit(descriptor(QStringLiteral("P00001")), 1);
        m_units.setPresentUnit(unit);
        QCOMPARE(changed.count(), 1);
        // Only other additional information: equal units, no notice unless forced.
        unit.additionalInfo().setItem(QStringLiteral("ip"), QStringLiteral("10.0.0.1"), false);
        m_units.setPresentUnit(unit);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_units.presentUnit().additionalInfo().text(QStringLiteral("ip")),
                 QStringLiteral("10.0.0.1"));
        m_units.slotUnitPresentChanged();
        QCOMPARE(changed.count(), 2);
    }

    void isPresentUnitComparesModuleMediumAndSerial()
    {
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor(QStringLiteral("P00001")), 1));
        Vtl15Imd other = descriptor(QStringLiteral("P00001"));
        other.setName(QStringLiteral("other name"));
        other.setFirmware(QStringLiteral("2.00"));
        QVERIFY(m_units.isPresentUnit(other));
        QVERIFY(!m_units.isPresentUnit(descriptor(QStringLiteral("P00002"))));
        QVERIFY(!m_units.isPresentUnit(descriptor(QStringLiteral("P00001"), Vtl15Imd::Medium_GSM)));
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor(QStringLiteral("P00001")), {}));
        QVERIFY(!m_units.isPresentUnit(other));
    }

    void aScanListsEveryAnalyzerOnce()
    {
        QSignalSpy changed(&m_units, &Vtl15IagUnits::signalAnalyzerListChanged);
        m_units.slotScanBegin();
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00001")));
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00001")));
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00002")));
        QCOMPARE(m_units.foundAnalyzers().count(), 2);
        QCOMPARE(changed.count(), 4);
        m_units.slotScanBegin();
        QCOMPARE(m_units.foundAnalyzers().count(), 0);
    }

private:
    Vtl15CagUnitsTransfer m_units;
};

VTL_TEST_MAIN_CORE(TstVtl15CagUnitsTransfer)
#include "tst_vtl15cagunitstransfer.moc"
