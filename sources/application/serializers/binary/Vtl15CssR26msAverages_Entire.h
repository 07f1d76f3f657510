#pragma once

#include "Vtl15CmsR26Averages.h"
#include "Vtl15IssR26Serializer.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Codec of the averaging flags of an R26 group in two bytes: in the first byte bit 7 minimum,
// bit 6 maximum, bit 5 average, bit 4 current; the second byte is 0 and ignored when read.
class Vtl15CssR26msAverages_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;
    static constexpr quint8 kMinimumBit = 0x80;
    static constexpr quint8 kMaximumBit = 0x40;
    static constexpr quint8 kAverageBit = 0x20;
    static constexpr quint8 kCurrentBit = 0x10;

    // averages must outlive the codec.
    explicit Vtl15CssR26msAverages_Entire(Vtl15CmsR26Averages* averages);
    ~Vtl15CssR26msAverages_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid and no change.
    Status deserialize(const QByteArray& input) override;

    // The flag bits of the first byte, and the flags of such a byte (low four bits ignored).
    static quint8 toBits(const Vtl15CmsR26Averages& averages);
    static Vtl15CmsR26Averages fromBits(quint8 bits);

private:
    Vtl15CmsR26Averages* m_averages = nullptr;
};

} // namespace Vtl15
