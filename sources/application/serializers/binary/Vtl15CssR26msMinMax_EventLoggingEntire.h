#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26MinMax;

// Codec of an R26 min/max record as the group word with the averaging selection and logging, then
// the minimum and the maximum (10 bytes).
class Vtl15CssR26msMinMax_EventLoggingEntire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 10;

    // record must outlive the codec.
    explicit Vtl15CssR26msMinMax_EventLoggingEntire(Vtl15CmsR26MinMax* record);
    ~Vtl15CssR26msMinMax_EventLoggingEntire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 10 bytes, else Status_SizeInvalid and the record unchanged. The group is read into
    // a new group, so the fields the word does not carry take their defaults.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26MinMax* m_record = nullptr;
};

} // namespace Vtl15
