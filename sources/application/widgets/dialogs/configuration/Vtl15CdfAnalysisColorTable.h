#pragma once

#include "Vtl15CdfAnalysisColorTable4Phase.h"

namespace Vtl15 {

// The colours of a quantity of the three phases and the neutral (voltages, currents, harmonics):
// the four-column table with its fourth column headed "N". GUI thread.
class Vtl15CdfAnalysisColorTable : public Vtl15CdfAnalysisColorTable4Phase
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTable(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTable() override = default;
};

} // namespace Vtl15
