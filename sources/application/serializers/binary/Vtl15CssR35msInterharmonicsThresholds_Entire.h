#pragma once

#include "R35GroupBytes.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35InterharmonicsThresholds;

// Codec of the interharmonics thresholds of an R35 group as 51 float slots (the older point
// images).
class Vtl15CssR35msInterharmonicsThresholds_Entire : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSlotCount = 51;

    // record must outlive the codec.
    explicit Vtl15CssR35msInterharmonicsThresholds_Entire(
        Vtl15CmsR35InterharmonicsThresholds* record);
    ~Vtl15CssR35msInterharmonicsThresholds_Entire() override;

    // One value per slot: a vector of another length gives Status_SizeInvalid. The later layouts
    // write the values, then 0.0 in every further slot; more values than slots gives
    // Status_SizeInvalid there.
    Status serialize(QByteArray& output) override;
    // Exactly four bytes per slot, else Status_SizeInvalid; reads as many floats as the record
    // holds, from the start. The record is only changed on success.
    Status deserialize(const QByteArray& input) override;

    int slotCount() const { return m_slotCount; }

protected:
    Vtl15CssR35msInterharmonicsThresholds_Entire(Vtl15CmsR35InterharmonicsThresholds* record,
                                                 int slotCount, R35GroupBytes::SlotFill fill);

private:
    Vtl15CmsR35InterharmonicsThresholds* m_record = nullptr;
    int m_slotCount = kSlotCount;
    R35GroupBytes::SlotFill m_fill = R35GroupBytes::SlotFill::Exact;
};

} // namespace Vtl15
