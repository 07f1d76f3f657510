#pragma once

#include "Vtl15IaaSettings.h"

namespace Vtl15 {

class Vtl15IasAnalyzerLookup;

// The settings adapter of the R35 family: R35 frame checksum, the R35 point layouts and the R35
// converters, with the family's firmware versions of each feature. The adapters of the family's
// other models derive from it.
class Vtl15CaaR35Settings : public Vtl15IaaSettings
{
public:
    // lookup finds the analyzer model a read general section is meant for (not owned; null
    // leaves read sections without an analyzer).
    explicit Vtl15CaaR35Settings(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CaaR35Settings() override;

    QString controlSignalsVersion() const override;
    QString dataLayoutVersion() const override;
    QString dcMeasuresVersion() const override;
    QString levelAVersion() const override;
    QString levelBVersion() const override;
    QString supportedVersion() const override;

    // Logs "invalid CRC" on a mismatch.
    Status checkCrc(const QByteArray& image) const override;
    QString moduleName() const override;

protected:
    Status convertGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                          const QString& firmware) const override;
    Status convertAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image) const override;
    Status convertEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status convertMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                   const QString& firmware) const override;

    const Vtl15IasAnalyzerLookup* lookup() const { return m_lookup; }

private:
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
