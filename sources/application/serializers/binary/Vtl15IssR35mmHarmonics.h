#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35Harmonics;

// Base of the request and answer codecs of the live harmonics telegram, bound to its record.
class Vtl15IssR35mmHarmonics : public Vtl15IssR35Serializer
{
public:
    ~Vtl15IssR35mmHarmonics() override;

protected:
    // record must outlive the codec.
    explicit Vtl15IssR35mmHarmonics(Vtl15CmmR35Harmonics* record);

    Vtl15CmmR35Harmonics* record() const { return m_record; }

private:
    Vtl15CmmR35Harmonics* m_record = nullptr;
};

} // namespace Vtl15
