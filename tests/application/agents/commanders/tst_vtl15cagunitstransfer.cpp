/*
 * Drives the units object through its setters and slots, counts the resulting signals with
 * QSignalSpy and compares descriptors with the unit in use. One object serves all the tests, so
 * init() first puts a default unit back, and a spy created inside a test counts from zero. The
 * comparison tests set a unit from one descriptor and then ask about a second one that differs in
 * chosen fields.
 */
#include "Vtl15CagUnitsTransfer.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Two calls with the same arguments give descriptors with equal fields, so a test that then
// changes one field knows that this field alone decides the result.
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
    // Qt Test runs this before each test function and each data row. Without it a unit left by one
    // test would be the start of the next, where setting an equal unit gives no notice.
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
        // The equal unit is still stored although no signal was sent; skipping the assignment for
        // equal units would lose the new text.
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
        // The descriptor is the one that matched above; only the second constructor argument
        // differs, and that alone turns the answer to false.
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor(QStringLiteral("P00001")), {}));
        QVERIFY(!m_units.isPresentUnit(other));
    }

    // Each of module, medium and serial decides alone; the other fields are not compared.
    void isPresentUnitByEachField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("present");
        QTest::newRow("another board") << 0 << true;
        QTest::newRow("another path") << 1 << true;
        QTest::newRow("another module") << 2 << false;
        QTest::newRow("another serial") << 3 << false;
        QTest::newRow("another medium") << 4 << false;
    }
    void isPresentUnitByEachField()
    {
        QFETCH(int, field);
        QFETCH(bool, present);
        m_units.setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor(QStringLiteral("P00001")), 1));
        Vtl15Imd other = descriptor(QStringLiteral("P00001"));
        // The numbers are the data rows' field column. A new row numbered above 4 would fall into
        // the default and change the medium, so it needs its own case.
        switch (field) {
        case 0: other.setBoard(QStringLiteral("HWg")); break;
        case 1: other.setPath(QStringLiteral("/dev/ttyUSB1")); break;
        case 2: other.setModule(QStringLiteral("OQT-R35B")); break;
        case 3: other.setSerial(QStringLiteral("P00002")); break;
        default: other.setMedium(Vtl15Imd::Medium_Radio); break;
        }
        QCOMPARE(m_units.isPresentUnit(other), present);
    }

    void aScanListsEveryAnalyzerOnce()
    {
        QSignalSpy changed(&m_units, &Vtl15IagUnits::signalAnalyzerListChanged);
        m_units.slotScanBegin();
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00001")));
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00001")));
        m_units.slotAnalyzerFound(descriptor(QStringLiteral("P00002")));
        QCOMPARE(m_units.foundAnalyzers().count(), 2);
        // Four slot calls give four signals, one for the scan's start and three for the reports,
        // while the repeated P00001 leaves the list at two entries.
        QCOMPARE(changed.count(), 4);
        m_units.slotScanBegin();
        QCOMPARE(m_units.foundAnalyzers().count(), 0);
    }

private:
    Vtl15CagUnitsTransfer m_units;
};

// The class with Q_OBJECT is declared in this source file, so the generated .moc must be included
// after it.
VTL_TEST_MAIN_CORE(TstVtl15CagUnitsTransfer)
#include "tst_vtl15cagunitstransfer.moc"
