#pragma once

#include <QtCore/QString>

#include <map>
#include <vector>

// Unit prefix codes of measurement results.
enum UnitPrefix : int {
    PrefixPico = 2,
    PrefixNano = 3,
    PrefixMicro = 4,
    PrefixMilli = 5,
    PrefixNone = 6,
    PrefixKilo = 7,
    PrefixMega = 8,
    PrefixGiga = 9,
    PrefixTera = 10
};

// Values from lower to upper are shown with this many decimals after this unit prefix code.
struct MeasurementThreshold
{
    double lower = 0.0;
    double upper = 0.0;
    int decimals = 0;
    int prefix = PrefixNone;
};

// The texts of a formatted value: the number (decimal comma), the unit prefix to be put before
// the unit, and the relation "=", "<" or ">".
struct MeasurementResult
{
    QString number;
    QString prefix;
    QString relation;
};

// Formats measured values over a contiguous list of thresholds, each with its decimals and unit
// prefix. Values are compared with the thresholds at the resolution of the digits that will be
// shown, so a value that would print as a boundary goes to the coarser neighbour; values beyond
// the list show as its lowest bound with "<" or its highest with ">". The constructor rejects a
// bad list with std::runtime_error; format throws one when a value sits on more than two
// threshold edges.
class MeasurementResultFormatter
{
public:
    static const QString kEqualRelation;
    static const QString kLessRelation;
    static const QString kGreaterRelation;

    MeasurementResultFormatter(std::vector<MeasurementThreshold> thresholds, bool nonNegative);
    virtual ~MeasurementResultFormatter() = default;
    MeasurementResultFormatter(const MeasurementResultFormatter&) = default;
    MeasurementResultFormatter& operator=(const MeasurementResultFormatter&) = default;

    virtual MeasurementResult format(double value) const;
    // The first threshold that holds the value or has it on an edge; (0, 0, 0, no prefix) when
    // none does.
    virtual MeasurementThreshold thresholdFor(double value) const;
    virtual double upperBound() const;
    virtual double lowerBound() const;
    // The most decimals of any threshold.
    virtual int maxDecimals() const;

    const std::vector<MeasurementThreshold>& thresholds() const { return m_thresholds; }
    bool isNonNegative() const { return m_nonNegative; }

    // Every value with these decimals and this prefix.
    static MeasurementResultFormatter fixed(int decimals, int prefix);
    // Every value with the decimals and the prefix the formatter gives this value; a copy of the
    // formatter for NaN.
    static MeasurementResultFormatter fixedFor(const MeasurementResultFormatter& formatter,
                                               double value);
    // Three decades per prefix (listed in ascending steps of 1000) with the given significant
    // digits, mirrored for negative values, and a zero threshold in the first prefix.
    static MeasurementResultFormatter automatic(const std::vector<int>& prefixes,
                                                int significantDigits, bool nonNegative);
    // automatic over every prefix from pico to tera.
    static MeasurementResultFormatter allPrefixes(int significantDigits, bool nonNegative);

    // The prefix symbols and powers of ten by code.
    static const std::map<int, QString>& prefixSymbols();
    static const std::map<int, int>& prefixExponents();

private:
    std::vector<MeasurementThreshold> m_thresholds;
    bool m_nonNegative = false;
};

// The power of ten of the last digit shown by a threshold.
int resolutionExponent(const MeasurementThreshold& threshold);
// 2 when the value, at the threshold's display resolution, lies inside it, 1 on an edge, else 0.
int classify(const MeasurementThreshold& threshold, double value);
// The value of the last digit the formatter shows near zero.
double resolutionAtZero(const MeasurementResultFormatter& formatter);
// n times resolutionAtZero.
double resolutionMultiple(const MeasurementResultFormatter& formatter, double n);
