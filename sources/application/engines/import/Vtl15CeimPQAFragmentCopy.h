#pragma once

#include "Vtl15IeimPQAFragment.h"

namespace Vtl15 {

// Copies a column byte for byte; a column made only of 0xFE and 0xFF bytes is absent.
class Vtl15CeimPQAFragmentCopy final : public Vtl15IeimPQAFragment
{
public:
    Vtl15CeimPQAFragmentCopy(int destinationOffset, int sourceOffset, int length);

    void convert(uchar* row, const uchar* payload) override;
    bool isPresent(const uchar* payload) override;
    int length() const { return m_length; }

private:
    const int m_length;
};

} // namespace Vtl15
