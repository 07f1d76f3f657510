#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Texts of transient recordings: the sampling frequency of a rate code (0 none, 1 10 MHz, 2 5 MHz,
// 3 1 MHz, 4 500 kHz, 5 100 kHz), its sample time and the voltage-rise (dV/dt) criterion. Codes
// above 5 give empty texts. Static; the QObject is the translation context only.
class Vtl15CegTransientsSamplingFrequencyFormater : public QObject
{
    Q_OBJECT

public:
    static QString numberText(int rateCode);
    static QString sampleTimeText(int rateCode);
    // The frequency of a rate code in Hz; 0 for none.
    static double frequency(int rateCode);
    // "1.50kV" (engineering notation, three digits, prefixed unit).
    static QString voltageText(double volts);
    static QString frequencyText(int rateCode);
    // "---" for code 0, else voltage "/" sample time.
    static QString dvdtRateText(int rateCode, double volts);
    static QString chartsTitle(int rateCode);
    // Empty for code 0.
    static QString dvdtTitle(int rateCode, double volts);
};

} // namespace Vtl15
