#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// What one link of one model allows. Only the medium is declared here, which the device stores
// compare with their scan filter; the full record of the link capabilities replaces this
// declaration.
class Vtl15ImtcCapabilities
{
public:
    virtual ~Vtl15ImtcCapabilities() = default;

    // The medium of the link.
    virtual Vtl15Imd::Medium medium() const = 0;
};

} // namespace Vtl15
