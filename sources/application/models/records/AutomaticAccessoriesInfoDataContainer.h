#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl {

// The accessories (current clamps) an analyzer detected by itself: one identifier and one ADC
// reading per accessory position. Both vectors keep their size of eight.
class AutomaticAccessoriesInfoDataContainer : public Vtl15::Vtl15ImsR35
{
public:
    static constexpr int kPositionCount = 8;
    // Wire form: the eight identifiers, then the eight ADC values as little-endian 16-bit words.
    static constexpr int kWireBytes = kPositionCount * 3;

    AutomaticAccessoriesInfoDataContainer();
    AutomaticAccessoriesInfoDataContainer(const AutomaticAccessoriesInfoDataContainer&) = default;
    AutomaticAccessoriesInfoDataContainer&
    operator=(const AutomaticAccessoriesInfoDataContainer&) = default;
    ~AutomaticAccessoriesInfoDataContainer() override;

    // Positions outside 0..7 read as 0 and are not stored.
    quint8 accessoryId(int index) const;
    void setAccessoryId(int index, quint8 id);
    quint16 adcValue(int index) const;
    void setAdcValue(int index, quint16 value);
    int accessoryCount() const { return m_accessoryIds.size(); }
    int adcValueCount() const { return m_adcValues.size(); }

    // The name of the accessory at the position: "K-12A" ..., "?" for 0, "Unknown accessory"
    // for an identifier the table lacks.
    QString accessoryName(int index) const;
    static QString nameOfAccessory(quint8 id);

    friend bool operator==(const AutomaticAccessoriesInfoDataContainer& a,
                           const AutomaticAccessoriesInfoDataContainer& b)
    {
        return a.m_accessoryIds == b.m_accessoryIds && a.m_adcValues == b.m_adcValues;
    }
    friend bool operator!=(const AutomaticAccessoriesInfoDataContainer& a,
                           const AutomaticAccessoriesInfoDataContainer& b)
    {
        return !(a == b);
    }

private:
    static bool isPosition(int index) { return index >= 0 && index < kPositionCount; }

    QVector<quint8> m_accessoryIds;
    QVector<quint16> m_adcValues;
};

} // namespace Vtl
