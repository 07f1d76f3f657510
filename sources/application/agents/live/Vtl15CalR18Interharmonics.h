#pragma once

#include "Vtl15CalR35Interharmonics.h"

namespace Vtl15 {

// The interharmonics adapter of the R18, which gives no interharmonics: every adaptation is
// refused with Status_NotSupported and touches nothing. GUI thread.
class Vtl15CalR18Interharmonics : public Vtl15CalR35Interharmonics
{
    Q_OBJECT

public:
    Vtl15CalR18Interharmonics() = default;
    ~Vtl15CalR18Interharmonics() override = default;

    Status adapt(const Vtl15CmlR35& data) override;
};

} // namespace Vtl15
