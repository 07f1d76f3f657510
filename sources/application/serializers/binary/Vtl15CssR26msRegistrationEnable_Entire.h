#pragma once

#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the recording control of an R26 analyzer ("ZW"), 2 bytes: the point number 1-4, then
// the action (0 change to the point, 1 stop, 3 start; 2 is carried but never sent).
class Vtl15CssR26msRegistrationEnable_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;

    // record must outlive the codec.
    explicit Vtl15CssR26msRegistrationEnable_Entire(Vtl15CmsR26RegistrationEnable* record);
    ~Vtl15CssR26msRegistrationEnable_Entire() override;

    // A point outside 1-4 gives the point codec's status, an action without a code logs "invalid
    // action:" and gives Status_ArgumentInvalid; output is replaced only on success.
    Status serialize(QByteArray& output) override;
    // Another length gives Status_SizeInvalid; a bad point byte the point codec's status; an
    // action byte without meaning logs "invalid action value:" and gives Status_ArgumentInvalid.
    // The record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26RegistrationEnable* m_record = nullptr;
};

} // namespace Vtl15
