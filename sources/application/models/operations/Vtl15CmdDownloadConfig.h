#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTimeRangeSet.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// What a data download acts on: the measurement points, each with its norm flag (true: the norm
// evaluation data too), the date-time ranges and the folder the data go to. Data only.
class Vtl15CmdDownloadConfig
{
public:
    Vtl15CmdDownloadConfig() = default;
    Vtl15CmdDownloadConfig(const Vtl15CmdDownloadConfig&) = default;
    Vtl15CmdDownloadConfig& operator=(const Vtl15CmdDownloadConfig&) = default;
    virtual ~Vtl15CmdDownloadConfig() = default;

    // Adds the point, or changes only the flag of the point with the same index. A point that
    // addresses none of the four is logged and not stored.
    void setPoint(const Vtl15CmgMeasurementPointNumber& point, bool norm);
    // Ascending by index.
    QList<Vtl15CmgMeasurementPointNumber> pointNumbers() const { return m_points.keys(); }
    // False for a point that was never set.
    bool isNorm(const Vtl15CmgMeasurementPointNumber& point) const;

    const Vtl15CmtDateTimeRangeSet& dateTimeRangeSet() const { return m_dateTimeRangeSet; }
    void setDateTimeRangeSet(const Vtl15CmtDateTimeRangeSet& rangeSet)
    {
        m_dateTimeRangeSet = rangeSet;
    }
    const QString& destinationPath() const { return m_destinationPath; }
    void setDestinationPath(const QString& path) { m_destinationPath = path; }

    // At least one point, at least one range and a destination path.
    bool isValid() const;

    // Points by index and flag (their numbers and names do not take part), ranges one by one,
    // and the path.
    bool operator==(const Vtl15CmdDownloadConfig& other) const;
    bool operator!=(const Vtl15CmdDownloadConfig& other) const { return !(*this == other); }

    const QMap<Vtl15CmgMeasurementPointNumber, bool>& points() const { return m_points; }

private:
    QMap<Vtl15CmgMeasurementPointNumber, bool> m_points;
    Vtl15CmtDateTimeRangeSet m_dateTimeRangeSet;
    QString m_destinationPath;
};

QDebug operator<<(QDebug debug, const Vtl15CmdDownloadConfig& config);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmdDownloadConfig)
