#pragma once

#include "ReportAdditionalData.h"

namespace Reports {

// Completes a report header record before a report of a recording is built; the analysis views
// hand an owning pointer of one to the report code.
class ReportsModelIntAdditionalDataAdapter
{
public:
    virtual ~ReportsModelIntAdditionalDataAdapter() = default;

    // The completed copy of the record.
    virtual ReportAdditionalData apply(const ReportAdditionalData& data) const = 0;
    virtual ReportAdditionalData applyTo(ReportAdditionalData data) const = 0;
    // Whether recordings of the analyzer type carry a GPS position.
    virtual bool hasGpsLocation(int analyzerType) const = 0;
};

} // namespace Reports
