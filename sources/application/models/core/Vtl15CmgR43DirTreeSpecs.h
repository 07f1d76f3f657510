#pragma once

#include "Vtl15CmgR35DirTreeSpecs.h"

namespace Vtl15 {

// The card layout of the OQT-R43: the R35 layout with the model's own log file.
class Vtl15CmgR43DirTreeSpecs : public Vtl15CmgR35DirTreeSpecs
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
