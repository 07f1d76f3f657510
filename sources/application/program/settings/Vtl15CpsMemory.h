#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ipg.h"

#include <QtCore/QtGlobal>

#include <array>

namespace Vtl15 {

// The division of the analyzer's memory card among the four measurement points.
// A point whose index is outside 0-3 is logged; its readers answer NaN (0 for sizes) and its
// writers change nothing.
class Vtl15CpsMemory : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;
    static constexpr double kDefaultSizePercent = 25.0;
    static constexpr qint64 kDefaultDiskSizeMiB = 1024;

    explicit Vtl15CpsMemory(QObject* parent = nullptr);
    Vtl15CpsMemory(const Vtl15CpsMemory&) = delete;
    ~Vtl15CpsMemory() override = default;

    // Copies every value without a signal.
    Vtl15CpsMemory& operator=(const Vtl15CpsMemory& other);

    // Share of the card allocated to the point, in percent; signals on a change (NaN never
    // equals NaN, so writing NaN always signals).
    double size(const Vtl15CmgMeasurementPointNumber& point) const;
    void setSize(const Vtl15CmgMeasurementPointNumber& point, double percent);

    // As the analyzer reports them: stored on a change, never signalled.
    double usage(const Vtl15CmgMeasurementPointNumber& point) const;
    void setUsage(const Vtl15CmgMeasurementPointNumber& point, double percent);
    qint64 usedSize(const Vtl15CmgMeasurementPointNumber& point) const;
    void setUsedSize(const Vtl15CmgMeasurementPointNumber& point, qint64 mib);
    // The same used space in bytes, as exact as the analyzer gave it: setting the bytes sets the
    // whole MiB too, and setting the MiB sets the bytes to that many whole MiB.
    qint64 usedBytes(const Vtl15CmgMeasurementPointNumber& point) const;
    void setUsedBytes(const Vtl15CmgMeasurementPointNumber& point, qint64 bytes);

    // Capacity of the card in MiB; signals on a change.
    qint64 diskSize() const { return m_diskSizeMiB; }
    void setDiskSize(qint64 mib);

private:
    // The array slot of the point, or -1 (logged) for a point outside 0-3.
    static int slotOf(const Vtl15CmgMeasurementPointNumber& point);

    std::array<double, kPointCount> m_sizePercent{
        {kDefaultSizePercent, kDefaultSizePercent, kDefaultSizePercent, kDefaultSizePercent}};
    std::array<double, kPointCount> m_usagePercent{{0.0, 0.0, 0.0, 0.0}};
    std::array<qint64, kPointCount> m_usedSizeMiB{{0, 0, 0, 0}};
    std::array<qint64, kPointCount> m_usedBytes{{0, 0, 0, 0}};
    qint64 m_diskSizeMiB = kDefaultDiskSizeMiB;
};

} // namespace Vtl15
