#pragma once

#include "Vtl15IssR35moTelegramList.h"

namespace Vtl15 {

// The answer frames of the members of a telegram list (the payload of the transport container), in order.
class Vtl15CssR35moTelegramList_Answer final : public Vtl15IssR35moTelegramList
{
public:
    explicit Vtl15CssR35moTelegramList_Answer(Vtl15CmoR35TelegramList* record);
    ~Vtl15CssR35moTelegramList_Answer() override;

    // A missing member gives Status_ArgumentInvalid; a member whose build fails ends it with
    // its status and output is unchanged.
    Status serialize(QByteArray& output) override;
    // Each member takes its frame from the running offset, retried once with the real size when
    // its expected size was wrong;
    // the input must be used up exactly, else Status_SizeInvalid.
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
