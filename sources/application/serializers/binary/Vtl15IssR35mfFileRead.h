#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmfR35FileRead;

// Base of the request and answer codecs of the R35 file read, bound to its record.
class Vtl15IssR35mfFileRead : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35mfFileRead() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35mfFileRead(Vtl15CmfR35FileRead* record);

    Vtl15CmfR35FileRead* record() const { return m_record; }

private:
    Vtl15CmfR35FileRead* m_record = nullptr;
};

} // namespace Vtl15
