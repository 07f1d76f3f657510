#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

// The calibration reminder of the registered analyzers, a group of the program configuration.
// The setters store without a signal.
class Vtl15CpcAnalyzerBase : public Vtl15Ipg
{
    Q_OBJECT

public:
    // How long a calibration stays valid, counted from the analyzer's calibration date.
    enum CalibrationPeriod : int {
        CalibrationPeriod_6Months = 0,
        CalibrationPeriod_12Months = 1,
        CalibrationPeriod_18Months = 2,
        CalibrationPeriod_24Months = 3
    };
    Q_ENUM(CalibrationPeriod)

    // How long before the due date the reminder starts.
    enum RemainderPeriod : int {
        RemainderPeriod_Week = 0,
        RemainderPeriod_2Weeks = 1,
        RemainderPeriod_Month = 2
    };
    Q_ENUM(RemainderPeriod)

    // Configuration file keys of the three fields.
    static constexpr char kKeyWarning[] = "Warning";
    static constexpr char kKeyCalibrationPeriod[] = "CalibrationPeriod";
    static constexpr char kKeyRemainderPeriod[] = "RemainderPeriod";

    explicit Vtl15CpcAnalyzerBase(QObject* parent = nullptr);
    ~Vtl15CpcAnalyzerBase() override = default;

    // Copies the three fields. No signal.
    Vtl15CpcAnalyzerBase& operator=(const Vtl15CpcAnalyzerBase& other);

    bool isWarning() const { return m_warning; }
    void setWarning(bool warning) { m_warning = warning; }
    CalibrationPeriod calibrationPeriod() const { return m_calibrationPeriod; }
    void setCalibrationPeriod(CalibrationPeriod period) { m_calibrationPeriod = period; }
    RemainderPeriod remainderPeriod() const { return m_remainderPeriod; }
    void setRemainderPeriod(RemainderPeriod period) { m_remainderPeriod = period; }

private:
    bool m_warning = false;
    CalibrationPeriod m_calibrationPeriod = CalibrationPeriod_12Months;
    RemainderPeriod m_remainderPeriod = RemainderPeriod_Month;
};

} // namespace Vtl15
