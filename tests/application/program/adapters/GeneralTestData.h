#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15Mains.h"

#include <QtTest/QTest>

// Data rows and section set-ups shared by the general-converter and whole-point tests of every
// model.
namespace GeneralTestData {

// A general section of the analyzer with the given frequency, clamps and mains codes.
inline void prepare(Vtl15::Vtl15CpsGeneral& general,
                    const Vtl15::Vtl15IpsAnalyzerCapabilities* analyzer, quint8 frequency,
                    quint8 clamps, quint8 mains)
{
    general.setAnalyzer(analyzer);
    general.setNominalFrequency(frequency);
    general.setClampsType(clamps);
    general.setMainsType(mains);
}

// A wye section with N away from its defaults: frequency code 1, clamps code 2, 1-minute
// averages with voltages over 200 ms and currents over 1 s, N current and N-PE voltage on,
// power method 1 and a 20000/100 V voltage transducer in use.
inline void prepareWyeAwayFromDefaults(Vtl15::Vtl15CpsGeneral& general,
                                       const Vtl15::Vtl15IpsAnalyzerCapabilities* analyzer)
{
    general.setAnalyzer(analyzer);
    general.setNominalFrequency(1);
    general.setClampsType(2);
    general.setMainsType(Vtl15::Mains_WyeN);
    general.setAveragingTime(Vtl15::Averaging_1min);
    general.setVoltageAveragingTime(Vtl15::Averaging_200ms);
    general.setCurrentAveragingTime(Vtl15::Averaging_1s);
    general.setNCurrentEnabled(true);
    general.setNpeVoltageEnabled(true);
    general.setPassivePowerMethod(1);
    general.voltageTransducer().setPrimary(20000.0);
    general.voltageTransducer().setSecondary(100.0);
    general.voltageTransducer().setChecked(true);
}

// Columns mains, nCurrent, [nCalculated,] recordMains, clampsI2 and clampsN: how each mains
// system reaches a record when the phases have the clamps code clamps. The Aron forms go out in
// their three-clamp form with I2 unconnected; a calculated N current (only where the model has
// one) is clamps code 255.
inline void addMainsAndClampsRows(int clamps, bool calculatedN)
{
    struct Row
    {
        const char* name;
        int mains;
        bool nCurrent;
        bool nCalculated;
        int recordMains;
        bool i2Connected;
        int clampsN;
    };
    const int calculated = 255;
    const Row rows[] = {
        {"delta aron", 6, false, false, 4, false, 0},
        {"wye aron", 7, false, false, 5, false, 0},
        {"transducer 2PT", 12, false, false, 12, false, 0},
        {"delta", 4, false, false, 4, true, 0},
        {"wye N, N measured", 3, true, false, 3, true, clamps},
        {"wye N, N calculated", 3, true, true, 3, true, calculated},
        {"single phase", 1, false, false, 1, true, 0},
    };

    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("nCurrent");
    if (calculatedN)
        QTest::addColumn<bool>("nCalculated");
    QTest::addColumn<int>("recordMains");
    QTest::addColumn<int>("clampsI2");
    QTest::addColumn<int>("clampsN");
    for (const Row& row : rows) {
        if (row.nCalculated && !calculatedN)
            continue;
        QTestData& data = QTest::newRow(row.name) << row.mains << row.nCurrent;
        if (calculatedN)
            data << row.nCalculated;
        data << row.recordMains << (row.i2Connected ? clamps : 0) << row.clampsN;
    }
}

// Columns used, voltagePrimary, voltageSecondary, currentPrimary and currentSecondary: the
// ratings a record carries for the transducers of useTransducers, unused transducers going out
// with equal ratings.
inline void addTransducerRows()
{
    QTest::addColumn<bool>("used");
    QTest::addColumn<float>("voltagePrimary");
    QTest::addColumn<float>("voltageSecondary");
    QTest::addColumn<float>("currentPrimary");
    QTest::addColumn<float>("currentSecondary");
    QTest::newRow("none in use") << false << 100.0f << 100.0f << 1.0f << 1.0f;
    QTest::newRow("both in use") << true << 20000.0f << 100.0f << 500.0f << 5.0f;
}

// A 20000/100 V voltage and a 500/5 A current transducer, both switched on or both off.
inline void useTransducers(Vtl15::Vtl15CpsGeneral& general, bool used)
{
    general.voltageTransducer().setPrimary(20000.0);
    general.voltageTransducer().setSecondary(100.0);
    general.voltageTransducer().setChecked(used);
    general.currentTransducer().setPrimary(500.0);
    general.currentTransducer().setSecondary(5.0);
    general.currentTransducer().setChecked(used);
}

} // namespace GeneralTestData
