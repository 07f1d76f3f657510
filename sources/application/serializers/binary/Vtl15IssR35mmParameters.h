#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35Parameters;

// Base of the request and answer codecs of the live parameters telegram, bound to its record.
class Vtl15IssR35mmParameters : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35mmParameters() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35mmParameters(Vtl15CmmR35Parameters* record);

    Vtl15CmmR35Parameters* record() const { return m_record; }

private:
    Vtl15CmmR35Parameters* m_record = nullptr;
};

} // namespace Vtl15
