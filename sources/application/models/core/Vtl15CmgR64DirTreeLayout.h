#pragma once

#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the OQT-R64: the R35 layout with the model's own log file.
class Vtl15CmgR64DirTreeLayout : public Vtl15CmgR35DirTreeLayout
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
