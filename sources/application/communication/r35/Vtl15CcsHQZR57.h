#pragma once

#include "Vtl15CcsR35.h"

namespace Vtl15 {

// The session of the HQZ-R57: the R35 session with the HQZ-R57 settings converter and its single
// measurement point, whose settings are that point alone. Runs on the transfer commander's thread.
class Vtl15CcsHQZR57 final : public Vtl15CcsR35
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsHQZR57(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                            QObject* parent = nullptr);
    ~Vtl15CcsHQZR57() override;
    // The single point: index 0, number 1.
    QList<Vtl15CmgMeasurementPointNumber> measurementPoints() const override;
    // A quiet NaN: the analyzer's recordings give no estimate of their memory.
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;

protected:
    // False: the settings carry the point alone, no disk quota, disk information, GPS
    // configuration or norm files.
    bool hasDiskGpsAndNormSettings() const override { return false; }
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                            const Vtl15IasAnalyzerLookup* lookup) const override;
};

} // namespace Vtl15
