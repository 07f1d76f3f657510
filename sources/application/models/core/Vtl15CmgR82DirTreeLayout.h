#pragma once

#include "Vtl15CmgR69DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the OQT-R82: the R69 layout with the model's own log file.
class Vtl15CmgR82DirTreeLayout : public Vtl15CmgR69DirTreeLayout
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
