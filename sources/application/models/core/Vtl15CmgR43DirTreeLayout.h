#pragma once

#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the OQT-R43: the R35 layout with the model's own log file.
class Vtl15CmgR43DirTreeLayout : public Vtl15CmgR35DirTreeLayout
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
