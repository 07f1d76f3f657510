#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// What a download controller of the R18 to R82 models collected of its analyzer for the
// data-retrieval screen: the memory size, per measurement point its used bytes, presence, quota
// and fill percent, and the progress, total and start time of the running transfer. A plain
// copyable record; the analysis adapter copies it into the import presentation model.
class Vtl15CmdRnxCollectedData
{
public:
    Vtl15CmdRnxCollectedData() = default;
    Vtl15CmdRnxCollectedData(const Vtl15CmdRnxCollectedData&) = default;
    Vtl15CmdRnxCollectedData& operator=(const Vtl15CmdRnxCollectedData&) = default;
    virtual ~Vtl15CmdRnxCollectedData() = default;

    // Bytes of the analyzer's memory.
    quint64 diskSize() const { return m_diskSize; }
    void setDiskSize(quint64 bytes) { m_diskSize = bytes; }

    // Per point: the stored value, or false / 0 for a point never set. The setters insert or
    // replace.
    bool isPointPresent(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointPresent(const Vtl15CmgMeasurementPointNumber& point, bool present);
    // Share of the memory assigned to the point, in percent.
    float pointQuota(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointQuota(const Vtl15CmgMeasurementPointNumber& point, float percent);
    // Used bytes of the point's space, in percent.
    float pointFill(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointFill(const Vtl15CmgMeasurementPointNumber& point, float percent);
    quint64 pointUsedBytes(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointUsedBytes(const Vtl15CmgMeasurementPointNumber& point, quint64 bytes);

    // Progress percent, total units and start of the running transfer.
    float progress() const { return m_progress; }
    void setProgress(float percent) { m_progress = percent; }
    quint64 total() const { return m_total; }
    void setTotal(quint64 units) { m_total = units; }
    const QDateTime& startTime() const { return m_startTime; }
    void setStartTime(const QDateTime& time) { m_startTime = time; }

    QVector<QString> texts() const { return m_texts; }

    // Clears the progress, the total and the start time; the memory figures stay.
    void reset();

private:
    quint64 m_diskSize = 0;
    Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, quint64> m_usedBytes;
    Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, bool> m_present;
    Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, float> m_quota;
    Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, float> m_fill;
    float m_progress = 0.0f;
    quint64 m_total = 0;
    QDateTime m_startTime;
    QVector<QString> m_texts;
    QVector<int> m_numbers;
    QVector<Vtl15CmtDateTimeRange> m_ranges;
};

} // namespace Vtl15
