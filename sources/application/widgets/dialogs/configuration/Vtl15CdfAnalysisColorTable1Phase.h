#pragma once

#include "Vtl15IdfAnalysisColorTable.h"

namespace Vtl15 {

// The colours of a quantity measured on one conductor (frequency): the four kinds of value of
// column "Phase 1". GUI thread.
class Vtl15CdfAnalysisColorTable1Phase : public Vtl15IdfAnalysisColorTable
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTable1Phase(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTable1Phase() override = default;
};

} // namespace Vtl15
