#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmfR35FileWrite;

// Base of the request codec of the R35 file write, bound to its record.
class Vtl15IssR35mfFileWrite : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35mfFileWrite() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35mfFileWrite(Vtl15CmfR35FileWrite* record);

    Vtl15CmfR35FileWrite* record() const { return m_record; }

private:
    Vtl15CmfR35FileWrite* m_record = nullptr;
};

} // namespace Vtl15
