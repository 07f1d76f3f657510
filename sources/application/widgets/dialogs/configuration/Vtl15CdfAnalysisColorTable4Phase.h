#pragma once

#include "Vtl15IdfAnalysisColorTable.h"

namespace Vtl15 {

// The colours of a quantity of the three phases and their total (the powers): four kinds of
// value per column. GUI thread.
class Vtl15CdfAnalysisColorTable4Phase : public Vtl15IdfAnalysisColorTable
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTable4Phase(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTable4Phase() override = default;
    // The header of a colour column, translated in this class's context.
    void setColumnTitle(int column, const char* text);
};

} // namespace Vtl15
