#pragma once

#include "Vtl15CmgR43DirTreeSpecs.h"

namespace Vtl15 {

// The card layout of the OQT-R69 (and of its simulator): the R43 layout with the model's own log file.
class Vtl15CmgR69DirTreeSpecs : public Vtl15CmgR43DirTreeSpecs
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
