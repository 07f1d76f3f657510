#pragma once

#include "Vtl15CcoR69.h"

namespace Vtl15 {

// The other-operations handler of the R82: the R69 one, Wi-Fi module configuration included.
// Runs on the transfer commander's thread.
class Vtl15CcoR82 : public Vtl15CcoR69
{
    Q_OBJECT

public:
    using Vtl15CcoR69::Vtl15CcoR69;
    ~Vtl15CcoR82() override;
};

} // namespace Vtl15
