#pragma once

#include "Vtl15CmsR26ConnectionEnd.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request payload of an R26 connection end ("ZL"): one byte, the end option's code.
class Vtl15CssR26msConnectionEnd_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR26msConnectionEnd_Entire(Vtl15CmsR26ConnectionEnd* record);
    ~Vtl15CssR26msConnectionEnd_Entire() override;

    // An option without a code gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // The first byte is the option: an empty payload gives "Invalid argument size:" and
    // Status_SizeInvalid, a first byte that is no option's code Status_ArgumentInvalid.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26ConnectionEnd* m_record = nullptr;
};

} // namespace Vtl15
