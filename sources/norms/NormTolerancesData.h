#pragma once

#include "DiscreteRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace Norms {

// The limits of a norm: the tolerances of the base parameters by type and sign (percent; the minus
// tolerance stored as a value not above 0), the frequency-interval thresholds (hertz), the
// odd-harmonics interval boundaries (short-circuit ratios), the control-signal limits, the tan phi
// limits, and the voltage-harmonic, current-harmonic, interharmonic and odd/even current limits.
// Every setter stores a value only when it lies within its range, bounds included, and answers
// whether the stored value changed.
class NormTolerancesData
{
public:
    // Sign of a tolerance.
    enum Sign : int {
        Sign_Plus = 0,
        Sign_Minus = 1
    };

    NormTolerancesData() = default;
    virtual ~NormTolerancesData() = default;
    NormTolerancesData(const NormTolerancesData&) = default;
    NormTolerancesData& operator=(const NormTolerancesData&) = default;

    // The tolerance of a parameter type; another sign logs "wrong sign", a minus tolerance of a
    // type above 6 logs "invalid tolerance sign with voltage type " with the type; those and a
    // tolerance the norm does not hold answer NaN.
    virtual double tolerance(int type, int sign) const;
    bool setTolerance(int type, int sign, double value);
    // The allowed tolerances of a type and sign; a type without tolerances gives an all-zero
    // range, another sign the warning "invalid tolerance sign" and an all-zero range.
    static Vtl15::DiscreteRange range(int type, int sign);
    static bool hasRange(int type, int sign);
    QList<int> toleranceTypes(int sign) const;

    // Frequency intervals 0 to 4 ("Under extreme" ... "Over extreme"); the threshold of type k
    // is the upper bound of interval k. A type not held logs "Invalid frequency interval type:"
    // and answers NaN.
    static QList<int> frequencyIntervalTypes();
    virtual double frequencyInterval(int type) const;
    // Only a held type can be changed; another logs
    // "frequency interval not found in m_frequencyIntervalTolerance".
    bool setFrequencyInterval(int type, double value);
    // From the threshold of the type before (0 for the first or a missing one) to that of the
    // type after (100 for the last or a missing one), step 0.1.
    Vtl15::DiscreteRange frequencyIntervalRange(int type) const;
    QList<int> heldFrequencyIntervalTypes() const { return m_frequencyIntervals.keys(); }

    // Odd-harmonics intervals: five types for the IEEE 519 tables up to 161 kV and the
    // micro-installation table, three for IEEE 519 above 161 kV. A type not held logs
    // "Invalid odd harmonics interval type:" and answers NaN.
    static QList<int> oddHarmonicsIntervalTypes();
    static QList<int> smallOddHarmonicsIntervalTypes();
    virtual double oddHarmonicsInterval(int type) const;
    // Only a held type can be changed; another logs
    // "odd harmonics interval not found in m_oddHarmonicsIntervals".
    bool setOddHarmonicsInterval(int type, double value);
    // From the boundary before (0) to the boundary after (100000), step 0.1.
    Vtl15::DiscreteRange oddHarmonicsIntervalRange(int type) const;
    QList<int> heldOddHarmonicsIntervalTypes() const { return m_oddHarmonicsIntervals.keys(); }

    // Control-signal limits in percent of Unom at 0.1, 0.5, 1, 10 and 100 kHz (index 0 to 4);
    // NaN when the norm holds none.
    virtual double controlSignalLimit(int index) const;
    bool setControlSignalLimit(int index, double value);
    static Vtl15::DiscreteRange controlSignalRange();
    static constexpr int controlSignalCount() { return 5; }

    // Tan phi limits of the four quadrants: 0 L+, 1 L-, 2 C+, 3 C-; NaN when the norm holds none.
    virtual double tangentLimit(int index) const;
    bool setTangentLimit(int index, double value);
    static Vtl15::DiscreteRange tangentRangeInductive();
    static Vtl15::DiscreteRange tangentRangeCapacitive();
    static constexpr int tangentCount() { return 4; }

    // Voltage-harmonic limits in percent by order (2 to 50) of the table HarmonicsPartial (12) or
    // HarmonicsWeek (20). Another table logs "invalid harmonic table type:", a missing order
    // "harmonic not found in m_harmonicsTolerance"; both answer NaN.
    virtual double harmonicLimit(int order, int type) const;
    bool setHarmonicLimit(int order, int type, double value);
    static Vtl15::DiscreteRange harmonicRange();
    QList<int> harmonicOrders(int type) const { return m_harmonics.value(type).keys(); }

    // Current-harmonic limits by order (2 to 50) of the table CurrentHarmonicsPartial (28) or
    // CurrentHarmonicsWeek (40); failures as harmonicLimit.
    virtual double currentHarmonicLimit(int order, int type) const;
    bool setCurrentHarmonicLimit(int order, int type, double value);
    static Vtl15::DiscreteRange currentHarmonicRange();
    QList<int> currentHarmonicOrders(int type) const
    {
        return m_currentHarmonics.value(type).keys();
    }

    // Interharmonic limits in percent by order (1 to 50); a missing order logs
    // "interharmonic not found in m_interharmonicsTolerance" and answers NaN.
    virtual double interharmonicLimit(int order) const;
    bool setInterharmonicLimit(int order, double value);
    static Vtl15::DiscreteRange interharmonicRange();
    QList<int> interharmonicOrders() const { return m_interharmonics.keys(); }

    // The odd and even current limit tables of IEEE 519 and of the micro-installation norm, by
    // cell index 10 * row + column + 1 (1 to 47): column 0 holds the lower short-circuit ratio of
    // the row, the next columns the harmonic ranges, the last the total demand distortion. An
    // index outside logs "invalid odd harmonic number: " (or even), a missing one
    // "odd harmonic not found in m_oddHarmonicLimitsTolerance" (or even); both answer NaN.
    virtual double oddHarmonicLimit(int index) const;
    virtual double evenHarmonicLimit(int index) const;
    bool setOddHarmonicLimit(int index, double value);
    bool setEvenHarmonicLimit(int index, double value);
    static Vtl15::DiscreteRange oddEvenLimitRange();
    QList<int> oddHarmonicIndexes() const { return m_oddHarmonicLimits.keys(); }
    QList<int> evenHarmonicIndexes() const { return m_evenHarmonicLimits.keys(); }

    // The code of the highest harmonic order the norm evaluates: 0, 1, 2 for 25, 40, 50.
    int harmonicMaxNumber() const { return m_harmonicMaxNumber; }
    bool setHarmonicMaxNumber(int code);
    // 25, 40 or 50 by the code; the warning "invalid harmonic max number" and 25 for any other.
    int maxHarmonicOrder() const;
    static int maxHarmonicOrderOfCode(int code);

    bool operator==(const NormTolerancesData& other) const;
    bool operator!=(const NormTolerancesData& other) const { return !(*this == other); }

private:
    friend class NormSerializer;

    QMap<int, double> m_plus;
    QMap<int, double> m_minus;
    QMap<int, double> m_frequencyIntervals;
    QMap<int, double> m_oddHarmonicsIntervals;
    QMap<int, double> m_controlSignals;
    QMap<int, double> m_tangents;
    QMap<int, QMap<int, double>> m_harmonics;
    QMap<int, QMap<int, double>> m_currentHarmonics;
    QMap<int, double> m_interharmonics;
    QMap<int, double> m_oddHarmonicLimits;
    QMap<int, double> m_evenHarmonicLimits;
    int m_harmonicMaxNumber = 0;
};

} // namespace Norms
