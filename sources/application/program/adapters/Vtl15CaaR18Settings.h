#pragma once

#include "Vtl15IaaSettings.h"

namespace Vtl15 {

class Vtl15IasAnalyzerLookup;

// The settings adapter of the R18 analyzer: the R18 keeps its measurement points in the R35
// point layouts with the R35 frame checksum, and its own converters translate them. The R18 has
// no control signals and no data-layout flag (closed for every firmware) and its firmware is
// never marked as supported; DC measures come with "1.04", levels A and B with "1.10".
// Stateless; one object may serve any thread.
class Vtl15CaaR18Settings : public Vtl15IaaSettings
{
public:
    // lookup finds the R18 model for a read general section (not owned; null leaves read
    // sections without an analyzer).
    explicit Vtl15CaaR18Settings(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CaaR18Settings() override;

    QString secondMeasuresVersion() const override;
    QString eventFlagVersion() const override;
    QString eventGroupVersion() const override;

    // Logs "invalid CRC" on a mismatch.
    Status checkCrc(const QByteArray& image) const override;

protected:
    Status decodeGeneral(Vtl15CpsGeneral& general, const QByteArray& image,
                         const QString& firmware) const override;
    Status decodeAggregate(Vtl15CpsAggregate& aggregate, const QByteArray& image) const override;
    Status decodeEvent(Vtl15CpsEvent& event, const QByteArray& image) const override;
    Status decodeMeasurementPoint(Vtl15CpsMeasurementPoint& point, const QByteArray& image,
                                  const QString& firmware) const override;

private:
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
