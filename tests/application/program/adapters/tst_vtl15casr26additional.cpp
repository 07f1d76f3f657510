/*
 * Checks the adapter between the additional section of a measurement point and the R26 record in
 * both directions. Going out, the section's single hysteresis fills two record fields; coming
 * back, the two must agree or the section keeps the value it had. Each section is built on a
 * general section, which is declared first so that it outlives the sections pointing to it.
 */
#include "VtlTest.h"

#include "Vtl15CasR26Additional.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

#include <cmath>

using namespace Vtl15;

class TstVtl15CasR26Additional : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsFields()
    {
        Vtl15CpsGeneral general;
        Vtl15CpsAdditional source(&general);
        source.setPointName(QStringLiteral("Feeder 2"));
        source.setStartMode(1);
        source.setHysteresis(2.5);

        Vtl15CmsR26MeasurementPoint record;
        Vtl15CasR26Additional().write(record, source);
        QCOMPARE(record.uvHysteresis(), 2.5f);
        QCOMPARE(record.eventsHysteresis(), 2.5f);
        QCOMPARE(record.name(), QStringLiteral("Feeder 2"));

        // The point number travels in the numbered wrapper, so this way back goes through
        // readNumbered and not read.
        Vtl15CmsR26MeasurementPointNumbered numbered;
        numbered.setMeasurementPoint(record);
        numbered.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(3));
        Vtl15CpsAdditional target(&general);
        Vtl15CasR26Additional().readNumbered(target, numbered);
        QCOMPARE(target.pointName(), QStringLiteral("Feeder 2"));
        QCOMPARE(int(target.startMode()), 1);
        // 2.5 has an exact float form, so the trip through the record's float fields loses
        // nothing.
        QCOMPARE(target.hysteresis(), 2.5);
        QCOMPARE(target.thdCalculationStored(), source.thdCalculationStored());
        QCOMPARE(target.pointNumber(), 3);
    }

    void differentHysteresisKeepsSection_data()
    {
        QTest::addColumn<float>("voltage");
        QTest::addColumn<float>("events");
        QTest::newRow("2 and 3") << 2.0f << 3.0f;
        QTest::newRow("NaN in one") << std::nanf("") << 3.0f;
        // NaN is unequal even to itself, so two NaN fields count as differing and are refused too.
        QTest::newRow("NaN in both") << std::nanf("") << std::nanf("");
    }

    void differentHysteresisKeepsSection()
    {
        QFETCH(float, voltage);
        QFETCH(float, events);
        Vtl15CpsGeneral general;
        Vtl15CpsAdditional section(&general);
        section.setHysteresis(1.5);
        Vtl15CmsR26MeasurementPoint record;
        record.setUvHysteresis(voltage);
        record.setEventsHysteresis(events);
        // Has to be announced before the read; the test also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "invalid hysteresis");
        Vtl15CasR26Additional().read(section, record);
        QCOMPARE(section.hysteresis(), 1.5);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26Additional)
#include "tst_vtl15casr26additional.moc"
