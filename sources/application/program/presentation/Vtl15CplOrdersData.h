#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Base of the live per-order values of one wire (harmonics, interharmonics): lists of 51 floats
// and single values, NaN (the no-value marker) until the analyzer gives them. The six voltage and
// current lists and the four distortion values (voltage and current, of the RMS value and of the
// fundamental) are common; a derived class adds its own lists and values after them. Every setter
// emits signalDataChanged() only on a change; a list of another length than 51 is refused with
// "Invalid vector size".
class Vtl15CplOrdersData : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Arguments of the selecting getters.
    static constexpr int kUnitAbsolute = 0;
    static constexpr int kUnitPercent = 1;
    static constexpr int kBaseFundamental = 0;
    static constexpr int kBaseRms = 1;

    ~Vtl15CplOrdersData() override = default;

    // Every list and value to NaN; signalDataChanged().
    void clear();

    void setVoltageValues(const QVector<float>& values) { setList(VoltageValues, values); }
    void setVoltagePercentOfRms(const QVector<float>& values)
    {
        setList(VoltagePercentOfRms, values);
    }
    void setVoltagePercentOfFundamental(const QVector<float>& values)
    {
        setList(VoltagePercentOfFundamental, values);
    }
    void setCurrentValues(const QVector<float>& values) { setList(CurrentValues, values); }
    void setCurrentPercentOfRms(const QVector<float>& values)
    {
        setList(CurrentPercentOfRms, values);
    }
    void setCurrentPercentOfFundamental(const QVector<float>& values)
    {
        setList(CurrentPercentOfFundamental, values);
    }

protected:
    enum CommonList {
        VoltageValues,
        VoltagePercentOfRms,
        VoltagePercentOfFundamental,
        CurrentValues,
        CurrentPercentOfRms,
        CurrentPercentOfFundamental,
        CommonListCount
    };
    enum CommonValue {
        VoltageDistortionRms,
        VoltageDistortionFundamental,
        CurrentDistortionRms,
        CurrentDistortionFundamental,
        CommonValueCount
    };

    // listCount and valueCount include the common ones.
    Vtl15CplOrdersData(int listCount, int valueCount, QObject* parent);

    // Copies every value without a signal.
    void assignValuesFrom(const Vtl15CplOrdersData& other);

    // Unit 0: the absolute values (the base plays no part); unit 1: percent of the fundamental
    // (base 0) or of the RMS value (base 1). Any other combination logs "Invalid argument" and
    // gives an empty list.
    QVector<float> voltageSelection(int unit, int base) const;
    QVector<float> currentSelection(int unit, int base) const;
    // Distortion in percent of the fundamental (base 0) or of the RMS value (base 1); another
    // base logs "Invalid argument" and gives 0.
    float voltageDistortion(int base) const;
    float currentDistortion(int base) const;

    QVector<float> list(int index) const { return m_lists.at(index); }
    float value(int index) const { return m_values.at(index); }
    void setList(int index, const QVector<float>& values);
    void setValue(int index, float value);

private:
    QVector<float> select(int absolute, int ofFundamental, int ofRms, int unit, int base) const;
    float distortion(int ofFundamental, int ofRms, int base) const;

    QVector<QVector<float>> m_lists;
    QVector<float> m_values;
};

} // namespace Vtl15
