// ctest-labels: unit
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using Data = Vtl15CplMeasurementsData;

namespace {

struct Expected
{
    int measure;
    int column;
    float value;
};

const float kNone = std::nanf("");

Vtl15CclR26DataCluster cluster()
{
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    for (int i = 0; i < wires.size(); ++i) {
        Vtl15CmmR26InstantaneousValues values;
        values.setQuantity(0, 231.0f + float(i));
        values.setQuantity(1, 400.0f + float(i));
        values.setQuantity(3, 5.0f + float(i));
        values.setCoefficient(9, 0.9f);
        phase.setValues(wires.at(i), values);
    }
    Vtl15CmmR26TotalValues totals;
    totals.setQuantity(5, 50.0f);
    totals.setIngredient(4, 1.5f);
    totals.setCoefficient(9, 0.8f);
    phase.setTotalValues(totals);
    Vtl15CclR26DataCluster data;
    data.updatePhase(phase);
    Vtl15CmmR26Shared shared;
    shared.setValue(Wire_L1, 1, 229.0f);
    shared.setValue(Wire_L1, 5, 4.0f);
    data.setShared(shared);
    return data;
}

} // namespace

Q_DECLARE_METATYPE(QList<Expected>)

class TstVtl15CalR26Measurements : public QObject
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
    const Data& table()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
    }

private slots:
    void cellsFollowTheMainsSystem_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<Expected>>("cells");
        QTest::newRow("single phase: the total column repeats L1")
            << 1 << QList<Expected>{{0, 0, 231.0f}, {0, 7, 231.0f}, {2, 7, 50.0f}, {0, 1, kNone}};
        QTest::newRow("wye with N: components and cos phi in the total column")
            << 3
            << QList<Expected>{
                   {0, 2, 233.0f}, {0, 5, 401.0f}, {56, 7, 1.5f}, {34, 7, 0.8f}, {34, 0, 0.9f}};
        QTest::newRow("delta: no cos phi in the total column")
            << 4 << QList<Expected>{{0, 4, 231.0f}, {3, 0, 5.0f}, {34, 7, kNone}, {56, 7, 1.5f}};
    }
    void cellsFollowTheMainsSystem()
    {
        QFETCH(int, mains);
        QFETCH(QList<Expected>, cells);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        QVERIFY(general().isClampsTypeAllowed());
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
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

    void typesAboveSevenAreRefused_data()
    {
        QTest::addColumn<int>("mains");
        for (int mains = 8; mains <= 12; ++mains)
            QTest::addRow("mains %d", mains) << mains;
    }
    void typesAboveSevenAreRefused()
    {
        QFETCH(int, mains);
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("Invalid mains type identifier: +%1").arg(mains)));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
                 Status_ArgumentInvalid);
        QVERIFY(std::isnan(table().value(0, 0)));
    }

    // Delta and wye without neutral fill the same cells; their Aron forms have no wire of their
    // own, so only the total column is filled.
    void threeWireTypesShareOneMethod()
    {
        general().setAnalyzer(&m_analyzer);
        QList<QVector<float>> tables;
        for (int mains : {4, 5, 6, 7}) {
            general().setMainsType(quint8(mains));
            if (mains >= 6)
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("Value not handled in switch: "));
            QCOMPARE(
                Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Measurements, cluster()),
                Status_Ok);
            QVector<float> cells;
            for (int measure = 0; measure < 64; ++measure) {
                for (int column = 0; column < 8; ++column)
                    cells << table().value(measure, column);
            }
            tables << cells;
        }
        const auto same = [](float a, float b) {
            return a == b || (std::isnan(a) && std::isnan(b));
        };
        for (int i = 0; i < tables.at(0).size(); ++i)
            QVERIFY2(same(tables.at(0).at(i), tables.at(1).at(i)), qPrintable(QString::number(i)));
        for (int aron : {2, 3}) {
            for (int i = 0; i < tables.at(aron).size(); ++i) {
                const bool total = i % 8 == Data::Phase_Total;
                if (!total)
                    QVERIFY2(std::isnan(tables.at(aron).at(i)), qPrintable(QString::number(i)));
                else
                    QVERIFY2(same(tables.at(aron).at(i), tables.at(0).at(i)),
                             qPrintable(QString::number(i)));
            }
            QCOMPARE(tables.at(aron).at(2 * 8 + Data::Phase_Total), 50.0f);
        }
    }

    void timePlotAppendsOnePairPerMainsWire()
    {
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(1);
        Vtl15CplTimePlot& plot = Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
        const int l1 = plot.data(Wire_L1).count();
        const int n = plot.data(Wire_N).count();
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Timeplot, cluster()),
                 Status_Ok);
        QCOMPARE(plot.data(Wire_L1).count(), l1 + 1);
        QCOMPARE(plot.data(Wire_N).count(), n);
        QCOMPARE(plot.data(Wire_L1).voltageSamples().last(), 229.0f);
        QCOMPARE(plot.data(Wire_L1).currentSamples().last(), 4.0f);
    }

    void interharmonicsAreNotAnR26View()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unsupported operation identifier"));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Interharmonics,
                                                      Vtl15CclR26DataCluster()),
                 Status_ArgumentInvalid);
    }
};

QTEST_MAIN(TstVtl15CalR26Measurements)
#include "tst_vtl15calr26measurements.moc"
