#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QMap>

class QDebug;

namespace Vtl15 {

// What a data removal acts on: the measurement points to remove from the analyzer, each with its
// norm flag. Data only.
class Vtl15CmdRemoveConfig
{
public:
    Vtl15CmdRemoveConfig() = default;
    Vtl15CmdRemoveConfig(const Vtl15CmdRemoveConfig&) = default;
    Vtl15CmdRemoveConfig& operator=(const Vtl15CmdRemoveConfig&) = default;
    virtual ~Vtl15CmdRemoveConfig() = default;

    // As the download configuration's: a repeated index changes only the flag.
    void setPoint(const Vtl15CmgMeasurementPointNumber& point, bool norm);
    QList<Vtl15CmgMeasurementPointNumber> pointNumbers() const { return m_points.keys(); }
    bool isNorm(const Vtl15CmgMeasurementPointNumber& point) const;

    // At least one point, whatever its flag.
    bool isValid() const { return !m_points.isEmpty(); }

    bool operator==(const Vtl15CmdRemoveConfig& other) const { return m_points == other.m_points; }
    bool operator!=(const Vtl15CmdRemoveConfig& other) const { return !(*this == other); }

    const QMap<Vtl15CmgMeasurementPointNumber, bool>& points() const { return m_points; }

private:
    QMap<Vtl15CmgMeasurementPointNumber, bool> m_points;
};

QDebug operator<<(QDebug debug, const Vtl15CmdRemoveConfig& config);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmdRemoveConfig)
