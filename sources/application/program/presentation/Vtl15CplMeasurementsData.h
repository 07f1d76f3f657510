#pragma once

#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

// The values of the live measurements table: 64 measures by 8 phase columns of floats, NaN (the
// no-value marker) where the analyzer gave none.
class Vtl15CplMeasurementsData : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Rows, as the live measurements table labels them.
    enum Measure {
        Measure_U = 0,
        Measure_UDC = 1,
        Measure_Frequency = 2,
        Measure_I = 3,
        Measure_IDC = 4,
        Measure_P = 5,
        Measure_Q1 = 6,
        Measure_QB = 7,
        Measure_S = 8,
        Measure_D = 9,
        Measure_SN = 10,
        // Energies since the reset.
        Measure_EPPlusReset = 11,
        Measure_EPMinusReset = 12,
        Measure_EQPlusReset = 13,
        Measure_EQMinusReset = 14,
        Measure_EQBPlusReset = 15,
        Measure_EQBMinusReset = 16,
        Measure_EQLPlus = 17,
        Measure_EQCMinus = 18,
        Measure_EQLMinus = 19,
        Measure_EQCPlus = 20,
        Measure_EQBLPlus = 21,
        Measure_EQBCMinus = 22,
        Measure_EQBLMinus = 23,
        Measure_EQBCPlus = 24,
        Measure_ESReset = 25,
        Measure_EPPlus = 26,
        Measure_EPMinus = 27,
        Measure_EQPlus = 28,
        Measure_EQMinus = 29,
        Measure_EQBPlus = 30,
        Measure_EQBMinus = 31,
        Measure_ES = 32,
        Measure_PF = 33,
        Measure_CosPhi = 34,
        Measure_TanPhi = 35,
        Measure_TanPhiLPlus = 36,
        Measure_TanPhiCMinus = 37,
        Measure_TanPhiLMinus = 38,
        Measure_TanPhiCPlus = 39,
        Measure_THDU = 40,
        Measure_THDI = 41,
        Measure_THDUSecond = 42,
        Measure_THDISecond = 43,
        Measure_TIDU = 44,
        Measure_TIDI = 45,
        Measure_TIDUSecond = 46,
        Measure_TIDISecond = 47,
        Measure_CFU = 48,
        Measure_CFI = 49,
        Measure_Pst = 50,
        Measure_Plt = 51,
        Measure_K = 52,
        Measure_U0 = 53,
        Measure_U1 = 54,
        Measure_U2 = 55,
        Measure_U2U1 = 56,
        Measure_U0U1 = 57,
        Measure_I0 = 58,
        Measure_I1 = 59,
        Measure_I2 = 60,
        Measure_I2I1 = 61,
        Measure_I0I1 = 62,
        Measure_Temperature = 63
    };

    // Columns.
    enum Phase {
        Phase_L1 = 0,
        Phase_L2 = 1,
        Phase_L3 = 2,
        Phase_N = 3,
        Phase_L1L2 = 4,
        Phase_L2L3 = 5,
        Phase_L3L1 = 6,
        Phase_Total = 7
    };

    static constexpr int kMeasureCount = 64;
    static constexpr int kPhaseCount = 8;

    // Every value NaN.
    explicit Vtl15CplMeasurementsData(QObject* parent = nullptr);
    Vtl15CplMeasurementsData(const Vtl15CplMeasurementsData& other);
    ~Vtl15CplMeasurementsData() override = default;

    // Copies the values without a signal.
    Vtl15CplMeasurementsData& operator=(const Vtl15CplMeasurementsData& other);

    // Every value to NaN; signalDataChanged().
    void clear();
    void reset() { clear(); }

    // The value at (measure, phase); outside 0-63 x 0-7 "Wrong position" is logged and 0 read.
    float value(int measure, int phase) const;
    // Stores the value and emits signalDataChanged() when it differs (a NaN equals a NaN);
    // outside the table "Wrong position" is logged and nothing stored.
    void setValue(int measure, int phase, float value);

private:
    static bool isPosition(int measure, int phase);

    std::array<float, kMeasureCount * kPhaseCount> m_values;
};

} // namespace Vtl15
