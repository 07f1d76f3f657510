#pragma once

#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <array>

namespace Reports {

// Result of one voltage-unbalance check of a norm report: per check kind (0-5; any other kind
// uses slot 5) and power class the norm's range, the share within it, the maximum, the required
// share and whether data were present; per check kind whether it applies to the mains system.
class ReportsDataAsymmetry
{
public:
    static constexpr int kCheckKinds = 6;
    static constexpr int kValueSlots = 3;

    ReportsDataAsymmetry();
    virtual ~ReportsDataAsymmetry() = default;

    CommonRepresentations::ToleranceRange range(int checkKind, int powerClass) const;
    void setRange(const CommonRepresentations::ToleranceRange& range, int checkKind,
                  int powerClass);
    bool isApplicable(int checkKind) const;
    void setApplicable(int checkKind, bool applicable);
    bool hasNoData(int checkKind, int powerClass) const;
    void setNoData(bool noData, int checkKind, int powerClass);
    // Minimum has no slot: warns "Index out of range", NaN and no change.
    double value(int valueType, int checkKind, int powerClass) const;
    void setValue(double value, int valueType, int checkKind, int powerClass);
    // Maximum within the range's upper limit; the share at least the required share; Time always.
    bool isValid(int valueType, int checkKind, int powerClass) const;

private:
    static int checkSlot(int checkKind);

    std::array<std::array<CommonRepresentations::ToleranceRange, kPowerClassSlots>, kCheckKinds>
        m_ranges;
    std::array<std::array<std::array<double, kPowerClassSlots>, kCheckKinds>, kValueSlots> m_values;
    std::array<bool, kCheckKinds> m_applicable;
    std::array<std::array<bool, kPowerClassSlots>, kCheckKinds> m_noData;
};

} // namespace Reports
