#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Group;

// Codec of an R26 group as the 2-byte group word carrying the averaging selection, logging (bit 0),
// a harmonics base other than RMS (bit 2) and the value type (bit 3).
class Vtl15CssR26msGroup_EventHarmonicsBaseThreshold final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;

    // record must outlive the codec.
    explicit Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(Vtl15CmsR26Group* record);
    ~Vtl15CssR26msGroup_EventHarmonicsBaseThreshold() override;

    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid. Replaces the averaging selection and sets the
    // carried flags; the other fields of the group keep their values.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Group* m_record = nullptr;
};

} // namespace Vtl15
