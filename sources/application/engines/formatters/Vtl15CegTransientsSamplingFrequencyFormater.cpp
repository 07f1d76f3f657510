/*
 * Builds the texts for a transient recording's sampling rate and dV/dt criterion from one table
 * indexed by rate code. rateOf guards the table and returns null for code 0 and for codes outside
 * it, which the simple getters turn into an empty text or 0. Voltages and frequencies go through
 * withUnit, which leaves the choice of prefix to Vtl15CegTextFormater. The titles and dvdtRateText
 * join these pieces and handle code 0 themselves.
 */
#include "Vtl15CegTransientsSamplingFrequencyFormater.h"

#include "Vtl15CegTextFormater.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

struct RateRow
{
    // In rows 1 to 5 this frequency times the number that opens the sampleTime key is 50,000,000
    // (10,000,000 x 5, 100,000 x 500), so the two columns change together.
    double frequencyHz;
    const char* sampleTime; // a key of the QObject context
    const char* number;     // a key of the formatter's own context
};

// By rate code 0 to 5.
const RateRow kRates[] = {
    {0, "", ""},
    {10000000, QT_TRANSLATE_NOOP("QObject", "5TRANSLATE_micro_s"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegTransientsSamplingFrequencyFormater", "10")},
    {5000000, QT_TRANSLATE_NOOP("QObject", "10TRANSLATE_micro_s"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegTransientsSamplingFrequencyFormater", "5")},
    {1000000, QT_TRANSLATE_NOOP("QObject", "50TRANSLATE_micro_s"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegTransientsSamplingFrequencyFormater", "1")},
    {500000, QT_TRANSLATE_NOOP("QObject", "100TRANSLATE_micro_s"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegTransientsSamplingFrequencyFormater", "0.5")},
    {100000, QT_TRANSLATE_NOOP("QObject", "500TRANSLATE_micro_s"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegTransientsSamplingFrequencyFormater", "0.1")},
};

const RateRow* rateOf(int code)
{
    return code > 0 && code < int(sizeof kRates / sizeof kRates[0]) ? &kRates[code] : nullptr;
}

QString withUnit(double value, const char* unit, int precision)
{
    // Mode 2 scales by a power of 1000: 1500 with precision 3 becomes 1.5 and gets 3 - 0 - 1 = 2
    // decimals, "1.50"; 500000 with precision 1 gives "500", as the decimals stop at 0 and integer
    // digits are kept.
    const Vtl15CegTextFormater formater(QString(), QString::fromLatin1(unit), precision, 2);
    // Both calls get the same float, so the prefix matches the power the number was divided by.
    return formater.formatValue(float(value)) + formater.valueWithUnit(float(value));
}

} // namespace

QString Vtl15CegTransientsSamplingFrequencyFormater::numberText(int rateCode)
{
    const RateRow* row = rateOf(rateCode);
    return row ? tr(row->number) : QString();
}

QString Vtl15CegTransientsSamplingFrequencyFormater::sampleTimeText(int rateCode)
{
    const RateRow* row = rateOf(rateCode);
    return row ? QCoreApplication::translate("QObject", row->sampleTime) : QString();
}

double Vtl15CegTransientsSamplingFrequencyFormater::frequency(int rateCode)
{
    const RateRow* row = rateOf(rateCode);
    return row ? row->frequencyHz : 0.0;
}

QString Vtl15CegTransientsSamplingFrequencyFormater::voltageText(double volts)
{
    return withUnit(volts, "V", 3);
}

QString Vtl15CegTransientsSamplingFrequencyFormater::frequencyText(int rateCode)
{
    const RateRow* row = rateOf(rateCode);
    return row ? withUnit(row->frequencyHz, "Hz", 1) : QString();
}

QString Vtl15CegTransientsSamplingFrequencyFormater::dvdtRateText(int rateCode, double volts)
{
    if (rateCode == 0)
        return tr("---");
    return QStringLiteral("%1/%2").arg(voltageText(volts), sampleTimeText(rateCode));
}

QString Vtl15CegTransientsSamplingFrequencyFormater::chartsTitle(int rateCode)
{
    if (rateCode == 0)
        return tr("Transients charts");
    return tr("Transients charts (sampling frequency %1)").arg(frequencyText(rateCode));
}

QString Vtl15CegTransientsSamplingFrequencyFormater::dvdtTitle(int rateCode, double volts)
{
    if (rateCode == 0)
        return QString();
    // Looked up in the QObject context, unlike the texts of chartsTitle; tr would search the
    // class's own context instead.
    return QCoreApplication::translate("QObject", "dV/dt (%1/%2 for %3)")
        .arg(voltageText(volts), sampleTimeText(rateCode), frequencyText(rateCode));
}

} // namespace Vtl15
