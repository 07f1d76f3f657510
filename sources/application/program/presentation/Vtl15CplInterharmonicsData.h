#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

// The live interharmonics values of one wire: six lists of 51 floats (absolute, percent of RMS,
// percent of the fundamental, for voltage and current) and the TID values, NaN until the analyzer
// gives them. Every setter emits signalDataChanged() only on a change; a list of another length
// than 51 is refused with "Invalid vector size".
class Vtl15CplInterharmonicsData : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kUnitAbsolute = 0;
    static constexpr int kUnitPercent = 1;
    static constexpr int kBaseFundamental = 0;
    static constexpr int kBaseRms = 1;

    explicit Vtl15CplInterharmonicsData(QObject* parent = nullptr);
    Vtl15CplInterharmonicsData(const Vtl15CplInterharmonicsData& other);
    ~Vtl15CplInterharmonicsData() override = default;

    // Copies every value without a signal.
    Vtl15CplInterharmonicsData& operator=(const Vtl15CplInterharmonicsData& other);

    // Every list and value to NaN; signalDataChanged().
    void clear();

    // The selection of the harmonics data: unit 0 absolute; unit 1 percent of the fundamental
    // (base 0) or of the RMS value (base 1); otherwise "Invalid argument" and an empty list.
    QVector<float> voltageInterharmonics(int unit, int base) const;
    QVector<float> currentInterharmonics(int unit, int base) const;
    // TID in percent of the fundamental (0) or the RMS value (1); another base logs "Invalid
    // argument" and gives 0.
    float tidU(int base) const;
    float tidI(int base) const;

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

    void setVoltageTidRms(float value) { setValue(m_voltageTidRms, value); }
    void setVoltageTidFundamental(float value) { setValue(m_voltageTidFundamental, value); }
    void setCurrentTidRms(float value) { setValue(m_currentTidRms, value); }
    void setCurrentTidFundamental(float value) { setValue(m_currentTidFundamental, value); }

private:
    enum List {
        VoltageValues,
        VoltagePercentOfRms,
        VoltagePercentOfFundamental,
        CurrentValues,
        CurrentPercentOfRms,
        CurrentPercentOfFundamental,
        ListCount
    };

    QVector<float> select(List absolute, List ofFundamental, List ofRms, int unit, int base) const;
    void setList(List list, const QVector<float>& values);
    void setValue(float& field, float value);

    std::array<QVector<float>, ListCount> m_lists;
    float m_voltageTidRms;
    float m_voltageTidFundamental;
    float m_currentTidRms;
    float m_currentTidFundamental;
};

} // namespace Vtl15
