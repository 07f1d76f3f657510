#pragma once

#include "Vtl15CssR35msGroupMax_Entire.h"

namespace Vtl {

class GroupMaxTime;

// Codec of the R35 waveshape group: a maximum group (6 bytes) followed by the low 16 bits of
// its time value.
class GroupMaxTimeSerializer final : public Vtl15::Vtl15CssR35msGroupMax_Entire
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit GroupMaxTimeSerializer(GroupMaxTime* record);
    ~GroupMaxTimeSerializer() override;

    // Output is only replaced when both parts were written.
    Vtl15::Status serialize(QByteArray& output) override;
    // Exactly eight bytes, else Status_SizeInvalid and nothing changes. The time is stored
    // first, then bytes 0-5 are read as a maximum group.
    Vtl15::Status deserialize(const QByteArray& input) override;

private:
    GroupMaxTime* m_record = nullptr;
};

} // namespace Vtl
