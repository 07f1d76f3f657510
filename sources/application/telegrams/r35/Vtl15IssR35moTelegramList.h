#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmoR35TelegramList;

// Base of the codecs that concatenate the frames of a telegram list (the payload of the transport container).
class Vtl15IssR35moTelegramList : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35moTelegramList() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35moTelegramList(Vtl15CmoR35TelegramList* record);

    Vtl15CmoR35TelegramList* record() const { return m_record; }

private:
    Vtl15CmoR35TelegramList* m_record = nullptr;
};

} // namespace Vtl15
