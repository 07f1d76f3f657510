#pragma once

#include "DoubleInterval.h"
#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>

#include <array>
#include <memory>
#include <vector>

namespace Norms {
class NormData;
}

namespace Reports {

// The current harmonics and the total demand distortion (TDD) of one series of a norm report:
// per harmonic index (order - 1), phase (the total shares the slot of L1), check kind (0-5),
// power class and day the statistics with their ranges; per phase and day the TDD statistics;
// the TDD classes and limits, and the two current-limit vectors of the IEEE 519 style norms. The harmonic block
// (6,570,000 doubles) is allocated on the first stored value; until then every value reads NaN.
class ReportsDataCurrentHarmonics
{
public:
    static constexpr int kHarmonics = 50;
    static constexpr int kValueSlots = 3;
    static constexpr int kPhaseSlots = 4;
    static constexpr int kCheckKinds = 6;
    static constexpr int kDays = 365;

    ReportsDataCurrentHarmonics();
    ~ReportsDataCurrentHarmonics();
    ReportsDataCurrentHarmonics(const ReportsDataCurrentHarmonics&) = delete;
    ReportsDataCurrentHarmonics& operator=(const ReportsDataCurrentHarmonics&) = delete;

    // A refused key warns: NaN and no change.
    double harmonicValue(int valueType, int harmonic, int phase, int checkKind, int powerClass,
                         int day) const;
    void setHarmonicValue(double value, int valueType, int harmonic, int phase, int checkKind,
                          int powerClass, int day);
    CommonRepresentations::ToleranceRange harmonicRange(int harmonic, int checkKind) const;
    void setHarmonicRange(int harmonic, const CommonRepresentations::ToleranceRange& range,
                          int checkKind);
    bool isHarmonicValid(int valueType, int harmonic, int phase, int checkKind, int powerClass,
                         int day) const;
    // With the skip flag set, a harmonic whose upper limit (check kind 0) is 0 or NaN.
    bool isHarmonicExcluded(int harmonic) const;
    bool allHarmonicsValid(int checkKind, int valueType, const QList<int>& phases, int powerClass,
                           int day, int firstHarmonic, int endHarmonic) const;
    // The smallest value of the harmonics 1 .. n - 1 (n = count when 1-49, else 50); the
    // largest double when none has a value.
    double minimumHarmonicValue(int valueType, int phase, int harmonicCount, int checkKind,
                                int powerClass, int day) const;
    bool harmonicDayFlag(int phase, int checkKind, int day) const;
    void setHarmonicDayFlag(bool flag, int phase, int checkKind, int day);
    bool tddDayFlag(int phase, int checkKind, int day) const;
    void setTddDayFlag(bool flag, int phase, int checkKind, int day);

    double tddValue(int valueType, int phase, int day) const;
    void setTddValue(double value, int valueType, int phase, int day);
    CommonRepresentations::ToleranceRange tddRange() const { return m_tddRange; }
    void setTddRange(const CommonRepresentations::ToleranceRange& range) { m_tddRange = range; }
    bool isTddValid(int valueType, int phase, int day) const;
    bool allTddValid(int valueType, const QList<int>& phases, int powerClass, int day) const;
    bool isPhaseEvaluated(int phase, int powerClass) const;
    void setPhaseEvaluated(bool evaluated, int phase, int powerClass);

    // The TDD limit of the first class that contains the Isc/IL value (0 when that class has no
    // limit); unchanged when no class does.
    void selectTddLimit(double iscIl);
    // Isc/IL classes from the norm's odd-harmonics interval boundaries b0-b3: [0, b0), [b0, b1),
    // [b1, b2), [b2, b3), [b3, +inf); only when the norm checks the current harmonics.
    void setTddClassesFromNorm(const Norms::NormData& norm);
    // The TDD limit of each class: the norm's odd-harmonic limits 7, 17, 27, 37, 47 (the TDD cell
    // of each class row; 1, 11, 21, ... are the class bounds); only when the norm checks the
    // current harmonics.
    void setTddLimitsFromNorm(const Norms::NormData& norm);
    // The Isc/IL classes, the odd and even limits per class and harmonic range, and the limit of
    // every harmonic for the two Isc/IL values (a NaN value takes class 0). A value in no class
    // leaves its limit vector all NaN and is logged.
    void setHarmonicLimits(bool oddTable, bool ieee519, bool threeClasses,
                           const Norms::NormData& norm, double firstIscIl, double secondIscIl,
                           double evenFactor);
    // The first class that contains the value; throws std::logic_error
    // "IscILDivisionValue doesnt match any interval" when none does. The record's own operations
    // never call it: setHarmonicLimits looks the classes up without throwing.
    int iscIlClass(double iscIl) const;
    QMap<int, CommonRepresentations::DoubleInterval> iscIlClasses() const { return m_iscIlClasses; }
    QMap<int, QMap<int, double>> oddLimits() const { return m_oddLimits; }
    QMap<int, QMap<int, double>> evenLimits() const { return m_evenLimits; }
    double harmonicLimitFirst(int harmonic) const;
    double harmonicLimitSecond(int harmonic) const;

    QMap<int, CommonRepresentations::DoubleInterval> tddClasses() const { return m_tddClasses; }
    void setTddClasses(const QMap<int, CommonRepresentations::DoubleInterval>& classes)
    {
        m_tddClasses = classes;
    }
    QMap<int, double> tddLimits() const { return m_tddLimits; }
    void setTddLimits(const QMap<int, double>& limits) { m_tddLimits = limits; }
    double tddLimit() const { return m_tddLimit; }
    void setTddLimit(double limit) { m_tddLimit = limit; }
    double shortCircuitCurrent() const { return m_shortCircuitCurrent; }
    void setShortCircuitCurrent(double amperes) { m_shortCircuitCurrent = amperes; }
    double loadCurrentFirst() const { return m_loadCurrentFirst; }
    void setLoadCurrentFirst(double amperes) { m_loadCurrentFirst = amperes; }
    double loadCurrentSecond() const { return m_loadCurrentSecond; }
    void setLoadCurrentSecond(double amperes) { m_loadCurrentSecond = amperes; }
    int dayCount() const { return m_dayCount; }
    void setDayCount(int days) { m_dayCount = days; }
    bool skipHarmonicsWithoutLimit() const { return m_skipHarmonicsWithoutLimit; }
    void setSkipHarmonicsWithoutLimit(bool skip) { m_skipHarmonicsWithoutLimit = skip; }

private:
    template <typename T>
    using DayFlags = std::array<std::array<std::array<T, kDays>, kCheckKinds>, kPhaseSlots>;

    // The checks of the value tables in their order; false after the first failing check's
    // warning.
    static bool valueKey(int valueType, int phase, int day, int& valueSlot, int& phaseIndex);
    long long harmonicCell(int valueType, int harmonic, int phase, int checkKind, int powerClass,
                           int day) const;
    static int phaseSlot(int phase);
    QVector<double> limitVector(int iscIlClassKey, bool oddTable, bool ieee519,
                                double evenFactor) const;
    double limitFor(int iscIlClassKey, int harmonic, int rangeKey, bool oddTable, bool ieee519,
                    double evenFactor) const;
    static int checkSlot(int checkKind);
    static bool dayFlagKey(int phase, int day, bool& refusedAnswer, int& phaseIndex);

    std::unique_ptr<std::vector<double>> m_harmonicValues;
    std::array<std::array<std::array<double, kDays>, kPhaseSlots>, kValueSlots> m_tddValues{};
    std::array<std::array<CommonRepresentations::ToleranceRange, kCheckKinds>, kHarmonics>
        m_harmonicRanges;
    CommonRepresentations::ToleranceRange m_tddRange;
    std::array<std::array<bool, kPowerClassSlots>, kPhaseSlots> m_phaseEvaluated{};
    DayFlags<bool> m_harmonicDayFlags{};
    DayFlags<bool> m_tddDayFlags{};
    bool m_skipHarmonicsWithoutLimit = false;
    QMap<int, CommonRepresentations::DoubleInterval> m_tddClasses;
    QMap<int, double> m_tddLimits;
    QMap<int, CommonRepresentations::DoubleInterval> m_iscIlClasses;
    QMap<int, QMap<int, double>> m_oddLimits;
    QMap<int, QMap<int, double>> m_evenLimits;
    QVector<double> m_harmonicLimitsFirst;
    QVector<double> m_harmonicLimitsSecond;
    double m_tddLimit = 0.0;
    double m_shortCircuitCurrent = 0.0;
    double m_loadCurrentFirst = 0.0;
    double m_loadCurrentSecond = 0.0;
    int m_dayCount = 0;
};

} // namespace Reports
