#pragma once

#include "Vtl15IdfAnalysisColorTable.h"

namespace Vtl15 {

// The colours of an energy: the average value of the three phases and their total. GUI thread.
class Vtl15CdfAnalysisColorTableEnergy : public Vtl15IdfAnalysisColorTable
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTableEnergy(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTableEnergy() override = default;
};

} // namespace Vtl15
