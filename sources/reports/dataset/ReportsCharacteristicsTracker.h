#pragma once

#include "ReportsAnalyzerCharacteristics.h"

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Reports {

// The measurement uncertainties a norm report prints: one record per measurement class of the
// report form (0 "A", 1 "S") and per analyzer model name (exact, case-sensitive names). The
// records are constants of the program; the tracker only points at them. Filled at
// construction and never changed, so any thread reads it.
class ReportsCharacteristicsTracker
{
public:
    ReportsCharacteristicsTracker();
    virtual ~ReportsCharacteristicsTracker() = default;

    // Null for a class or model without a record.
    const ReportsAnalyzerCharacteristics* characteristicsForClass(int classKey) const;
    const ReportsAnalyzerCharacteristics* characteristicsForModel(const QString& modelName) const;

private:
    void init();

    QMap<int, const ReportsAnalyzerCharacteristics*> m_byClass;
    QMap<QString, const ReportsAnalyzerCharacteristics*> m_byModel;
};

} // namespace Reports
