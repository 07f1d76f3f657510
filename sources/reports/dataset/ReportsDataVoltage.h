#pragma once

#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>

#include <array>

namespace Reports {

// The supply-voltage evaluation of a norm report (phase or phase-to-phase voltages): per check
// kind (0-3) and power class the norm's tolerance range and whether the check is required; per
// check kind, phase (the total shares the slot of L1) and class the values, a channel-enabled
// and a no-data mark; the nominal voltage.
class ReportsDataVoltage
{
public:
    static constexpr int kCheckKinds = 4;
    static constexpr int kValueSlots = 4;
    static constexpr int kPhaseSlots = 3;

    ReportsDataVoltage();
    virtual ~ReportsDataVoltage() = default;

    // Values NaN, no check required, every channel enabled and without data.
    void reset();

    double nominalVoltage() const { return m_nominalVoltage; }
    void setNominalVoltage(double value) { m_nominalVoltage = value; }
    // A refused key warns; the getters answer the default range, NaN or false and the setters
    // change nothing.
    CommonRepresentations::ToleranceRange tolerance(int checkKind, int powerClass) const;
    void setTolerance(int checkKind, const CommonRepresentations::ToleranceRange& range,
                      int powerClass);
    double value(int checkKind, int valueType, int phase, int powerClass) const;
    void setValue(double value, int checkKind, int valueType, int phase, int powerClass);
    bool isCompliant(int checkKind, int valueType, int phase, int powerClass) const;
    // False once a phase with a value fails a required check.
    bool isCompliantAll(int checkKind, int valueType, const QList<int>& phases,
                        int powerClass) const;
    bool isCheckRequired(int checkKind, int powerClass) const;
    void setCheckRequired(bool required, int checkKind, int powerClass);
    bool isChannelEnabled(int checkKind, int phase, int powerClass) const;
    void setChannelEnabled(bool enabled, int checkKind, int phase, int powerClass);
    bool hasNoData(int checkKind, int phase, int powerClass) const;
    void setNoData(bool noData, int checkKind, int phase, int powerClass);

private:
    template <typename T>
    using PhaseTable =
        std::array<std::array<std::array<T, kPowerClassSlots>, kPhaseSlots>, kCheckKinds>;

    // The slots of a key, or false after the warning of the first failing check.
    bool kindSlots(int checkKind, int powerClass, const char* kindMessage, int& kind,
                   int& powerSlot) const;
    bool phaseSlot(int phase, int& slot) const;
    // The cell of a flag table for a key, or null after the warning of the first failing check.
    const bool* flagCell(const PhaseTable<bool>& table, int checkKind, int phase,
                         int powerClass) const;
    bool* flagCell(PhaseTable<bool>& table, int checkKind, int phase, int powerClass) const;

    QMap<int, int> m_checkKindSlots;
    QMap<int, int> m_phaseSlots;
    QMap<int, int> m_valueSlots;
    std::array<std::array<CommonRepresentations::ToleranceRange, kPowerClassSlots>, kCheckKinds>
        m_tolerances;
    std::array<PhaseTable<double>, kValueSlots> m_values{};
    std::array<std::array<bool, kPowerClassSlots>, kCheckKinds> m_checkRequired{};
    PhaseTable<bool> m_channelEnabled{};
    PhaseTable<bool> m_noData{};
    double m_nominalVoltage = 0.0;
};

} // namespace Reports
