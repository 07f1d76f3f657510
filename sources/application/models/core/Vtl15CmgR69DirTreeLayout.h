#pragma once

#include "Vtl15CmgR43DirTreeLayout.h"

namespace Vtl15 {

// The card layout of the OQT-R69 (and of its simulator): the R43 layout with the model's own log file.
class Vtl15CmgR69DirTreeLayout : public Vtl15CmgR43DirTreeLayout
{
public:
    QString logFileName() const override;
};

} // namespace Vtl15
