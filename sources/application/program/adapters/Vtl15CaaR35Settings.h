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
    QString generalFlagVersion() const override;
    QString secondMeasuresVersion() const override;
    QString eventFlagVersion() const override;
    QString eventGroupVersion() const override;
    QString supportedVersion() const override;

    // Logs "invalid CRC" on a mismatch.
    Status checkCrc(const QByteArray& image) const override;
    QString moduleName() const override;

protected:
    Status decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                         const QString& firmware) const override;
    Status decodeAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image) const override;
    Status decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                  const QString& firmware) const override;

    const Vtl15IasAnalyzerLookup* lookup() const { return m_lookup; }

private:
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
