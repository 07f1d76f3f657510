#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ipg.h"

#include <QtCore/QtGlobal>

#include <array>

namespace Vtl15 {

// What the import screens know of the analyzer's memory: its total size and, per measurement
// point, the share of the memory assigned to it (quota), how much of it the point uses, its data
// size, whether the analyzer lists the point and whether the user chose it for download.
class Vtl15CpiMemory : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;

    explicit Vtl15CpiMemory(QObject* parent = nullptr);
    Vtl15CpiMemory(const Vtl15CpiMemory& other);
    ~Vtl15CpiMemory() override = default;

    // Copies every value without a signal.
    Vtl15CpiMemory& operator=(const Vtl15CpiMemory& other);

    // Every setter stores its value and emits signalDataChanged() only when it differs (a NaN
    // equals a NaN). The per-point operations take a point number; one that addresses no point
    // logs "invalid point" and reads as 0 (false), and its setter stores nothing.
    quint64 totalSize() const { return m_totalSize; }
    void setTotalSize(quint64 bytes);

    // Percent of the memory assigned to the point.
    float quota(const Vtl15CmgMeasurementPointNumber& point) const;
    void setQuota(const Vtl15CmgMeasurementPointNumber& point, float percent);

    // Percent of the point's space that its data fill.
    double spaceUtilization(const Vtl15CmgMeasurementPointNumber& point) const;
    void setSpaceUtilization(const Vtl15CmgMeasurementPointNumber& point, double percent);
    // The share as a memory bar shows it: whole per cent, truncated, within 0 to 100; a share that
    // is no number (a card that reports no size) reads as empty.
    int spaceUtilizationBarValue(const Vtl15CmgMeasurementPointNumber& point) const;

    // Bytes of the point's data.
    quint64 dataSize(const Vtl15CmgMeasurementPointNumber& point) const;
    void setDataSize(const Vtl15CmgMeasurementPointNumber& point, quint64 bytes);

    bool isPointPresent(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointPresent(const Vtl15CmgMeasurementPointNumber& point, bool present);

    bool isPointSelected(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointSelected(const Vtl15CmgMeasurementPointNumber& point, bool selected);

private:
    struct PointMemory
    {
        float quota = 0.0f;
        float utilization = 0.0f;
        quint64 dataSize = 0;
        bool present = false;
        bool selected = false;
    };

    // The entry of a point, or null (logged) for a point that addresses none.
    PointMemory* entry(const Vtl15CmgMeasurementPointNumber& point);
    const PointMemory* entry(const Vtl15CmgMeasurementPointNumber& point) const;

    quint64 m_totalSize = 0;
    std::array<PointMemory, kPointCount> m_points{};
};

} // namespace Vtl15
