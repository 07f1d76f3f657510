#pragma once

#include <QtCore/QList>

namespace Vtl15 {

// One line of the measurements history band: its line key and the measure-type codes of the
// line's group that the archive holds, in group order.
class Vtl15CmaHistoryProjectionMeasurementsLine
{
public:
    Vtl15CmaHistoryProjectionMeasurementsLine() = default;
    Vtl15CmaHistoryProjectionMeasurementsLine(int key, const QList<quint8>& codes);
    virtual ~Vtl15CmaHistoryProjectionMeasurementsLine() = default;

    Vtl15CmaHistoryProjectionMeasurementsLine(const Vtl15CmaHistoryProjectionMeasurementsLine&) =
        default;
    Vtl15CmaHistoryProjectionMeasurementsLine&
    operator=(const Vtl15CmaHistoryProjectionMeasurementsLine&) = default;

    int key() const { return m_key; }
    const QList<quint8>& codes() const { return m_codes; }

private:
    int m_key = 0;
    QList<quint8> m_codes;
};

} // namespace Vtl15
