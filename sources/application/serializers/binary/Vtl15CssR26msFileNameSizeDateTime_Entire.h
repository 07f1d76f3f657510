#pragma once

#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of one R26 directory entry in 19 bytes: the 8.3 file name (11), then the size and
// modification time (8).
class Vtl15CssR26msFileNameSizeDateTime_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 19;
    static constexpr int kSizeDateTimeOffset = 11;

    // record must outlive the codec.
    explicit Vtl15CssR26msFileNameSizeDateTime_Entire(Vtl15CmsR26FileNameSizeDateTime* record);
    ~Vtl15CssR26msFileNameSizeDateTime_Entire() override;

    // The first failing part's status, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 19 bytes, else Status_SizeInvalid; a failing part leaves the record unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26FileNameSizeDateTime* m_record = nullptr;
};

} // namespace Vtl15
