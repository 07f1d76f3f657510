#pragma once

#include "Vtl15IdfAnalysisColorTable.h"

namespace Vtl15 {

// The colours of an unbalance quantity: one column for the quantity as a whole. GUI thread.
class Vtl15CdfAnalysisColorTableAsymmetry : public Vtl15IdfAnalysisColorTable
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTableAsymmetry(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTableAsymmetry() override = default;
};

} // namespace Vtl15
