#pragma once

#include "Vtl15IeimPQAFragment.h"

namespace Vtl15 {

// A signed 16-bit value in hundredths (tangent φ) stored as a 32-bit float.
class Vtl15CeimPQAFragmentInt16Div100ToFloat final : public Vtl15IeimPQAFragment
{
public:
    using Vtl15IeimPQAFragment::Vtl15IeimPQAFragment;

    void convert(uchar* row, const uchar* payload) override;
    bool isPresent(const uchar*) override { return true; }
};

} // namespace Vtl15
