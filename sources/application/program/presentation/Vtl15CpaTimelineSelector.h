#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace Vtl15 {

// The import time line of an analyzer's raw recording: one Vtl15CpaTimelinePoint per measurement
// point (index 0 to 3). A change of any point is relayed as signalDataChanged().
class Vtl15CpaTimelineSelector : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;

    explicit Vtl15CpaTimelineSelector(QObject* parent = nullptr);
    ~Vtl15CpaTimelineSelector() override = default;

    // The point of an index; an index outside 0 to 3 logs "invalid point" and gives point 0.
    Vtl15CpaTimelinePoint& point(int index);
    const Vtl15CpaTimelinePoint& point(int index) const;

    // Per point, by the point number's index (a point that addresses none is logged and ignored).
    void setPeriods(const Vtl15CmgMeasurementPointNumber& point, const RecordingPeriods& periods);
    void setEnabled(const Vtl15CmgMeasurementPointNumber& point, bool enabled);
    void setPointName(const Vtl15CmgMeasurementPointNumber& point, const QString& name);
    void setSupportState(const Vtl15CmgMeasurementPointNumber& point, int state);
    void setPointNumber(const Vtl15CmgMeasurementPointNumber& point);

    // The support state (data mode) of a point's settings: see dataModeKey.
    static int supportState(const QString& modelName, bool versionSupported, bool en50160);

    // The indexes of the points that are available and have recording periods, ascending.
    QList<int> availableIndexes() const;
    // From the earliest begin of a first period to the latest end of a last period of those
    // points (time stamps of 0 left out); both ends invalid when there is none.
    Vtl15CmtDateTimeRange range() const;

private:
    static bool isPointIndex(int index);

    std::array<Vtl15CpaTimelinePoint, kPointCount> m_points;
};

} // namespace Vtl15
