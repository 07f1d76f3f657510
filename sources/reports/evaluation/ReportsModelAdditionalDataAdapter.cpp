#include "ReportsModelAdditionalDataAdapter.h"

#include "GpsLocationParser.h"
#include "GpsLocationReader.h"

#include <QtCore/QStringList>

#include <memory>

namespace Reports {

ReportsModelAdditionalDataAdapter::ReportsModelAdditionalDataAdapter(
    quint8 pointNumber, int analyzerType, const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
    const QString& gpsEntryName)
    : m_pointNumber(pointNumber)
    , m_analyzerType(analyzerType)
    , m_archive(archive)
    , m_gpsEntryName(gpsEntryName)
{
}

ReportAdditionalData
ReportsModelAdditionalDataAdapter::apply(const ReportAdditionalData& data) const
{
    return applyTo(data);
}

ReportAdditionalData ReportsModelAdditionalDataAdapter::applyTo(ReportAdditionalData data) const
{
    if (!hasGpsLocation(m_analyzerType))
        return data;
    const QString location = gpsLocationText();
    // A header that already lists the position on one of its lines keeps it once: a header
    // completed for one report and completed again for the next must not repeat the position.
    const QStringList lines = data.gpsCoordinate().split(QStringLiteral("\r\n"));
    if (!lines.contains(location))
        data.appendGpsCoordinate(location);
    return data;
}

bool ReportsModelAdditionalDataAdapter::hasGpsLocation(int analyzerType) const
{
    return analyzerType != kR18AnalyzerType && analyzerType != kR26AnalyzerType;
}

QString ReportsModelAdditionalDataAdapter::gpsLocationText() const
{
    const GpsLocationReader reader(std::make_unique<GpsLocationParser>(), m_gpsEntryName);
    const QString location = reader.locationText(m_archive, quint8(m_pointNumber - 1));
    // A point the entry has no line for has no position either: an empty text would put an
    // empty line into the header's coordinates.
    return location.isEmpty() ? QStringLiteral("---") : location;
}

} // namespace Reports
