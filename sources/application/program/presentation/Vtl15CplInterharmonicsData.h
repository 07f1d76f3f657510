#pragma once

#include "Vtl15CplOrdersData.h"

namespace Vtl15 {

// The live interharmonics values of one wire: six lists of 51 floats (absolute, percent of RMS,
// percent of the fundamental, for voltage and current) and the TID values, NaN until the analyzer
// gives them. Every setter emits signalDataChanged() only on a change; a list of another length
// than 51 is refused with "Invalid vector size".
class Vtl15CplInterharmonicsData : public Vtl15CplOrdersData
{
    Q_OBJECT

public:
    explicit Vtl15CplInterharmonicsData(QObject* parent = nullptr);
    Vtl15CplInterharmonicsData(const Vtl15CplInterharmonicsData& other);
    ~Vtl15CplInterharmonicsData() override = default;

    // Copies every value without a signal.
    Vtl15CplInterharmonicsData& operator=(const Vtl15CplInterharmonicsData& other);

    // The selection of the harmonics data: unit 0 absolute; unit 1 percent of the fundamental
    // (base 0) or of the RMS value (base 1); otherwise "Invalid argument" and an empty list.
    QVector<float> voltageInterharmonics(int unit, int base) const
    {
        return voltageSelection(unit, base);
    }
    QVector<float> currentInterharmonics(int unit, int base) const
    {
        return currentSelection(unit, base);
    }
    // TID in percent of the fundamental (0) or the RMS value (1); another base logs "Invalid
    // argument" and gives 0.
    float tidU(int base) const { return voltageDistortion(base); }
    float tidI(int base) const { return currentDistortion(base); }

    void setVoltageTidRms(float value) { setValue(VoltageDistortionRms, value); }
    void setVoltageTidFundamental(float value) { setValue(VoltageDistortionFundamental, value); }
    void setCurrentTidRms(float value) { setValue(CurrentDistortionRms, value); }
    void setCurrentTidFundamental(float value) { setValue(CurrentDistortionFundamental, value); }
};

} // namespace Vtl15
