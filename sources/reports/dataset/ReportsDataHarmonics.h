#pragma once

#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <QtCore/QList>

#include <array>
#include <memory>
#include <vector>

namespace Reports {

// The evaluation of the voltage harmonics (or the GOST interharmonics) of a norm report: a
// tolerance range per order slot (0 the THD, n - 1 the harmonic n), the values per value kind,
// order, phase, power class and day of the daily evaluation, and which channels were evaluated
// and which days had no data. The value block (821,250 doubles) is allocated on the first stored
// value; until then every value reads NaN.
class ReportsDataHarmonics
{
public:
    static constexpr int kOrderSlots = 50;
    static constexpr int kValueSlots = 3;
    static constexpr int kPhaseSlots = 3;
    static constexpr int kDays = 365;

    ReportsDataHarmonics();
    virtual ~ReportsDataHarmonics();

    // Code 2 gives 50 order slots, 1 gives 40, any other 25.
    void setOrderRange(unsigned char code) { m_orderRange = code; }
    int orderCount() const;
    CommonRepresentations::ToleranceRange tolerance(int order) const;
    void setTolerance(int order, const CommonRepresentations::ToleranceRange& range);
    void setSkipUnlimitedOrders(bool skip) { m_skipUnlimitedOrders = skip; }
    // With the skip flag set, an order whose upper limit is NaN or 0.
    bool isOrderSkipped(int order) const;
    bool isProvided() const { return m_provided; }
    void setProvided(bool provided) { m_provided = provided; }
    int daysCount() const { return m_daysCount; }
    void setDaysCount(int days) { m_daysCount = days; }

    // A refused key warns: NaN and no change.
    double value(int valueType, int order, int powerClass, int phase, int day) const;
    void setValue(double value, int valueType, int order, int powerClass, int phase, int day);
    // The smallest value of the orders 1 .. n - 1 (n the order count, or limit when smaller and
    // not 0) that are not skipped; the largest double when none has a value.
    double minimumOverOrders(int valueType, int phase, int powerClass, int limit, int day) const;
    bool isCompliant(int valueType, int order, int powerClass, int phase, int day) const;
    bool isCompliantAll(int valueType, const QList<int>& phases, int powerClass, int day) const;
    bool isChannelEnabled(int phase, int powerClass) const;
    void setChannelEnabled(bool enabled, int phase, int powerClass);
    // A day above 364 warns and reads true.
    bool hasNoData(int phase, int powerClass, int day) const;
    void setNoData(bool noData, int phase, int powerClass, int day);

private:
    static constexpr std::size_t kValues =
        std::size_t(kValueSlots) * kOrderSlots * kPhaseSlots * kPowerClassSlots * kDays;

    // The cell of a value, or -1 after a warning.
    long long cell(int valueType, int order, int powerClass, int phase, int day) const;
    static bool phaseSlot(int phase, int& slot);

    std::array<CommonRepresentations::ToleranceRange, kOrderSlots> m_tolerances;
    std::unique_ptr<std::vector<double>> m_values;
    unsigned char m_orderRange = 0;
    std::array<std::array<bool, kPowerClassSlots>, kPhaseSlots> m_channelEnabled{};
    std::vector<bool> m_noData;
    bool m_skipUnlimitedOrders = false;
    bool m_provided = false;
    int m_daysCount = 0;
};

} // namespace Reports
