#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26MinMax;

// Codec of an R26 min/max record as the group word with the current flag and logging, then the
// maximum alone (6 bytes); reading sets the minimum equal to the maximum.
class Vtl15CssR26msMinMax_EnergySEntire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 6;

    // record must outlive the codec.
    explicit Vtl15CssR26msMinMax_EnergySEntire(Vtl15CmsR26MinMax* record);
    ~Vtl15CssR26msMinMax_EnergySEntire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 6 bytes, else Status_SizeInvalid and the record unchanged. The group is read into
    // a new group, so the fields the word does not carry take their defaults.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26MinMax* m_record = nullptr;
};

} // namespace Vtl15
