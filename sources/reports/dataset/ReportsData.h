#pragma once

#include "ReportAdditionalData.h"

#include <memory>
#include <mutex>

namespace Reports {

class ReportsDataSet;

// The long-lived holder of the current report data set and of the two header records the user
// typed: one for the standard (norm) and energy-cost reports, one for the user report. Lives in
// the report presenter for the whole run; GUI thread. The data set is shared: a norm report window
// keeps the set it was generated with while a later generation makes another one current.
class ReportsData
{
public:
    // Starts with two default header records; the default data set is made at its first need.
    ReportsData();
    virtual ~ReportsData();
    ReportsData(const ReportsData&) = delete;
    ReportsData& operator=(const ReportsData&) = delete;

    // The current data set, never null. A setDataSet may free it (when nothing else shares it):
    // read it again afterwards.
    ReportsDataSet* dataSet() const
    {
        std::call_once(m_defaultMade, [this] { makeDefaultSet(); });
        return m_dataSet.get();
    }
    // The current data set, shared with the caller; never null.
    std::shared_ptr<ReportsDataSet> sharedDataSet() const
    {
        std::call_once(m_defaultMade, [this] { makeDefaultSet(); });
        return m_dataSet;
    }
    // Makes the set of a finished generation the current one and lets go of the previous one; a
    // null set is refused with a warning and the current one stays.
    void setDataSet(std::shared_ptr<ReportsDataSet> dataSet);

    ReportAdditionalData standardReportAdditionalData() const { return m_standard; }
    // The stored record, for the program configuration that keeps it.
    ReportAdditionalData* standardReportAdditionalDataPtr() { return &m_standard; }
    void setStandardReportAdditionalData(const ReportAdditionalData& data) { m_standard = data; }
    ReportAdditionalData userReportAdditionalData() const { return m_user; }
    // The stored record, for the CSV settings and plot printing.
    ReportAdditionalData* userReportAdditionalDataPtr() { return &m_user; }
    void setUserReportAdditionalData(const ReportAdditionalData& data) { m_user = data; }

private:
    // The default set in place of none: a start that makes no report never fills one, and its
    // tables are large.
    void makeDefaultSet() const;

    mutable std::once_flag m_defaultMade;
    mutable std::shared_ptr<ReportsDataSet> m_dataSet;
    ReportAdditionalData m_standard;
    ReportAdditionalData m_user;
};

// Whether a mains type has a neutral conductor (1, 2, 3, 8, 10 and 14); an invalid code (0, 13,
// above 15) warns "invalid mains type" with the code and answers false.
bool mainsTypeHasNeutral(int mainsType);

} // namespace Reports
