#pragma once

#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the R26 family: the R35 layout with the family's log file and without norm
// configuration files in the point folders.
class Vtl15CmgR26DirTreeLayout : public Vtl15CmgR35DirTreeLayout
{
public:
    QString logFileName() const override;
    // The R26 family keeps no norm configuration file in its point folders.
    bool hasNormConfigFile() const override;
};

} // namespace Vtl15
