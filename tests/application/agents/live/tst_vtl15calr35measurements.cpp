// ctest-labels: unit
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmlR35.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using Data = Vtl15CplMeasurementsData;

namespace {

// (measure, column, value); NaN: no value expected.
struct Expected
{
    int measure;
    int column;
    float value;
};

const float kNone = std::nanf("");

Vtl15CmmR35Parameters parameters()
{
    Vtl15CmmR35Parameters record;
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int i = 0; i < wires.size(); ++i) {
        Vtl15CmmR35PhaseValues values;
        values.setVoltage(Vtl15CmmR35PhaseValues::VoltageType_Rms, 231.0f + float(i));
        values.setVoltage(Vtl15CmmR35PhaseValues::VoltageType_RmsPhaseToPhase, 400.0f + float(i));
        values.setCurrent(Vtl15CmmR35PhaseValues::CurrentType_Rms, 5.0f + float(i));
        values.setPower(Vtl15CmmR35PhaseValues::PowerType_Reactive, 100.0f + float(i));
        record.setPhaseValues(wires.at(i), values);
    }
    Vtl15CmmR35AggregateValues aggregate;
    aggregate.setCoefficient(Vtl15CmmR35AggregateValues::CoefficientType_Frequency, 50.0f);
    aggregate.setPower(Vtl15CmmR35AggregateValues::PowerType_Active, 900.0f);
    record.setAggregateValues(aggregate);
    record.setTemperature(25.0f);
    return record;
}

} // namespace

Q_DECLARE_METATYPE(QList<Expected>)

class TstVtl15CalR35Measurements : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

    Vtl15CpsGeneral& general()
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
            .general();
    }
    Data& table()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
    }

private slots:
    void cellsFollowTheMainsSystem_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<QList<Expected>>("cells");
        QTest::newRow("single phase: the total column repeats L1")
            << 1 << 0 << QList<Expected>{{0, 0, 231.0f}, {0, 7, 231.0f}, {3, 7, 5.0f},
                                         {0, 1, kNone},  {2, 0, 50.0f},  {63, 7, 25.0f}};
        QTest::newRow("split phase: totals from the aggregate")
            << 2 << 0 << QList<Expected>{{0, 1, 232.0f}, {0, 2, kNone}, {0, 4, 400.0f},
                                         {0, 7, kNone},  {2, 7, 50.0f}, {5, 7, 900.0f}};
        QTest::newRow("wye with N: line voltages of every phase")
            << 3 << 0
            << QList<Expected>{{0, 2, 233.0f}, {0, 5, 401.0f}, {0, 6, 402.0f}, {3, 1, 6.0f}};
        QTest::newRow("delta: voltages between phases, currents per phase")
            << 4 << 0
            << QList<Expected>{
                   {0, 4, 231.0f}, {0, 0, kNone}, {3, 0, 5.0f}, {3, 4, kNone}, {2, 7, 50.0f}};
        QTest::newRow("Aron: only the total column")
            << 6 << 0 << QList<Expected>{{0, 4, kNone}, {3, 0, kNone}, {2, 7, 50.0f}};
        QTest::newRow("Budeanu reactive power to Q_B")
            << 3 << 0 << QList<Expected>{{7, 0, 100.0f}, {6, 0, kNone}};
        QTest::newRow("norm reactive power to Q_1")
            << 3 << 1 << QList<Expected>{{6, 0, 100.0f}, {7, 0, kNone}};
    }
    void cellsFollowTheMainsSystem()
    {
        QFETCH(int, mains);
        QFETCH(int, powerMethod);
        QFETCH(QList<Expected>, cells);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        general().setPassivePowerMethod(powerMethod);
        QVERIFY(general().isClampsTypeAllowed());
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        if (mains == 6)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Value not handled in switch"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        for (const Expected& cell : cells) {
            const float value = table().value(cell.measure, cell.column);
            const QString where = QStringLiteral("%1/%2").arg(cell.measure).arg(cell.column);
            if (std::isnan(cell.value))
                QVERIFY2(std::isnan(value), qPrintable(where));
            else
                QVERIFY2(value == cell.value,
                         qPrintable(where + QStringLiteral(": ") + QString::number(value)));
        }
    }

    void unknownMainsLeavesTheTableCleared()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(3);
        Vtl15CmlR35 data;
        data.setParameters(parameters());
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_Ok);
        QVERIFY(!std::isnan(table().value(0, 0)));
        general().setMainsType(14);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid mains type identifier"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Measurements, data),
                 Status_ArgumentInvalid);
        QVERIFY(std::isnan(table().value(0, 0)));
    }

    void timePlotAppendsOnePairPerWire()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        Vtl15CmlR35 data;
        Vtl15CmmR35TimePlot record;
        record.setValue(Wire_L1, 0, 230.0f);
        record.setValue(Wire_N, 1, 0.5f);
        data.setTimePlot(record);
        Vtl15CplTimePlot& plot = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
        const int before = plot.data(Wire_N).count();
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Timeplot, data),
                 Status_Ok);
        QCOMPARE(plot.data(Wire_N).count(), before + 1);
        QCOMPARE(plot.data(Wire_L1).voltageSamples().last(), 230.0f);
        QCOMPARE(plot.data(Wire_N).currentSamples().last(), 0.5f);
    }

    void kindsWithoutAnAdapterAreRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no live adapter for operation"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Phasor, Vtl15CmlR35()),
                 Status_NotSupported);
    }
};

QTEST_MAIN(TstVtl15CalR35Measurements)
#include "tst_vtl15calr35measurements.moc"
