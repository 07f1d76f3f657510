#pragma once

#include "NormParameters.h"
#include "NormTolerancesData.h"

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

class Norm;

// Observable limits part of a norm (tolerances, frequency intervals, odd-harmonics intervals,
// control signals, tan phi quadrants, harmonic, current-harmonic, interharmonic and odd/even
// limits). Every setter stores a value only when it differs and lies within its range, bounds
// included, and then emits signalDataChanged; other values are ignored. The part held by a Norm
// works on that norm's data; a standalone object holds its own, filled with the defaults of a new
// norm.
class NormTolerances final : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit NormTolerances(QObject* parent = nullptr);
    NormTolerances(const NormTolerances&) = delete;
    ~NormTolerances() override = default;

    // Copies the other's values; emits signalDataChanged when they changed.
    NormTolerances& operator=(const NormTolerances& other);
    Vtl15Ipg& operator=(const Vtl15Ipg& other) override;

    // Sign 0 plus (upper), 1 minus (lower, stored not above 0).
    double tolerance(int type, int sign) const { return m_data->tolerance(type, sign); }
    void setTolerance(int type, int sign, double value);
    DiscreteRange range(int type, int sign) const
    {
        return Norms::NormTolerancesData::range(type, sign);
    }

    // Frequency thresholds in hertz of the interval types 0 to 4.
    static QList<int> frequencyIntervalTypes()
    {
        return Norms::NormTolerancesData::frequencyIntervalTypes();
    }
    double frequencyIntervalTolerance(int type) const { return m_data->frequencyInterval(type); }
    void setFrequencyIntervalTolerance(int type, double value);
    DiscreteRange frequencyIntervalRange(int type) const
    {
        return m_data->frequencyIntervalRange(type);
    }

    // Control signals at 0.1, 0.5, 1, 10 and 100 kHz (index 0 to 4).
    double controlSignalTolerance(int index) const { return m_data->controlSignalLimit(index); }
    void setControlSignalTolerance(int index, double value);
    DiscreteRange controlSignalRange() const
    {
        return Norms::NormTolerancesData::controlSignalRange();
    }

    // Tan phi quadrants 0 L+, 1 L-, 2 C+, 3 C-.
    double tangentTolerance(int index) const { return m_data->tangentLimit(index); }
    void setTangentTolerance(int index, double value);
    DiscreteRange tangentRangeInductive() const
    {
        return Norms::NormTolerancesData::tangentRangeInductive();
    }
    DiscreteRange tangentRangeCapacitive() const
    {
        return Norms::NormTolerancesData::tangentRangeCapacitive();
    }

    // Odd-harmonics interval boundaries; the five-type list serves the IEEE 519 tables up to
    // 161 kV and the micro-installation table, the three-type list IEEE 519 above 161 kV.
    static QList<int> oddIntervalTypes()
    {
        return Norms::NormTolerancesData::oddHarmonicsIntervalTypes();
    }
    static QList<int> smallOddIntervalTypes()
    {
        return Norms::NormTolerancesData::smallOddHarmonicsIntervalTypes();
    }
    double oddIntervalLimit(int type) const { return m_data->oddHarmonicsInterval(type); }
    void setOddIntervalLimit(int type, double value);
    DiscreteRange oddIntervalRange(int type) const
    {
        return m_data->oddHarmonicsIntervalRange(type);
    }

    // Voltage-harmonic limits of the table HarmonicsPartial (12) or HarmonicsWeek (20).
    double harmonicTolerance(int order, int type = Norms::NormParameters::HarmonicsPartial) const
    {
        return m_data->harmonicLimit(order, type);
    }
    void setHarmonicTolerance(int order, double value,
                              int type = Norms::NormParameters::HarmonicsPartial);
    DiscreteRange harmonicRange() const { return Norms::NormTolerancesData::harmonicRange(); }
    int maxHarmonicOrder() const { return m_data->maxHarmonicOrder(); }

    // Current-harmonic limits of the table CurrentHarmonicsPartial (28) or
    // CurrentHarmonicsWeek (40).
    double currentHarmonicTolerance(int order,
                                    int type = Norms::NormParameters::CurrentHarmonicsPartial) const
    {
        return m_data->currentHarmonicLimit(order, type);
    }
    void setCurrentHarmonicTolerance(int order, double value,
                                     int type = Norms::NormParameters::CurrentHarmonicsPartial);
    DiscreteRange currentHarmonicRange() const
    {
        return Norms::NormTolerancesData::currentHarmonicRange();
    }

    // Odd and even current limit tables by cell index 10 * row + column + 1.
    double oddHarmonicLimit(int index) const { return m_data->oddHarmonicLimit(index); }
    void setOddHarmonicLimit(int index, double value);
    double evenHarmonicLimit(int index) const { return m_data->evenHarmonicLimit(index); }
    void setEvenHarmonicLimit(int index, double value);
    DiscreteRange oddEvenLimitRange() const
    {
        return Norms::NormTolerancesData::oddEvenLimitRange();
    }

    double interharmonicTolerance(int order) const { return m_data->interharmonicLimit(order); }
    void setInterharmonicTolerance(int order, double value);
    DiscreteRange interharmonicRange() const
    {
        return Norms::NormTolerancesData::interharmonicRange();
    }

    const Norms::NormTolerancesData& data() const { return *m_data; }

private:
    friend class Norm;
    NormTolerances(Norms::NormTolerancesData* data, QObject* parent);

    void changed(bool stored);

    Norms::NormTolerancesData m_own;
    Norms::NormTolerancesData* m_data = &m_own;
};

} // namespace Vtl15
