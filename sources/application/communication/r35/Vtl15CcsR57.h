#pragma once

#include "Vtl15CcsR35.h"

namespace Vtl15 {

// The session of the R57: the R35 session with the R57 settings converter and the R57's single
// measurement point, whose settings are that point alone. Runs on the transfer commander's thread.
class Vtl15CcsR57 : public Vtl15CcsR35
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR57(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR57() override;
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
