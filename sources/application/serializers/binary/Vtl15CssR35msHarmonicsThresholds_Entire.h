#pragma once

#include "R35GroupBytes.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35HarmonicsThresholds;

// Codec of the harmonics thresholds of an R35 group as 49 float slots (the older point images).
class Vtl15CssR35msHarmonicsThresholds_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSlotCount = 49;

    // record must outlive the codec.
    explicit Vtl15CssR35msHarmonicsThresholds_Entire(Vtl15CmsR35HarmonicsThresholds* record);
    ~Vtl15CssR35msHarmonicsThresholds_Entire() override;

    // One value per slot: a vector of another length gives Status_SizeInvalid. The later layouts
    // write the values, then 0.0 in every further slot; more values than slots gives
    // Status_SizeInvalid there.
    Status serialize(QByteArray& output) override;
    // Exactly four bytes per slot, else Status_SizeInvalid; reads as many floats as the record
    // holds, from the start. The record is only changed on success.
    Status deserialize(const QByteArray& input) override;

    int slotCount() const { return m_slotCount; }

protected:
    Vtl15CssR35msHarmonicsThresholds_Entire(Vtl15CmsR35HarmonicsThresholds* record, int slotCount,
                                            R35GroupBytes::SlotFill fill);

private:
    Vtl15CmsR35HarmonicsThresholds* m_record = nullptr;
    int m_slotCount = kSlotCount;
    R35GroupBytes::SlotFill m_fill = R35GroupBytes::SlotFill::Exact;
};

} // namespace Vtl15
