/*
 * Turns a number into display text by finding the threshold that fits it, then rounding to that
 * threshold's decimals and prefix. classify does the matching in units of the last shown digit,
 * and format uses its answer to pick a threshold or to fall back to a bound with "<" or ">". The
 * factory functions only build threshold lists; the constructor checks them, so the other methods
 * can rely on a list that is not empty and has no gaps.
 */
#include "MeasurementResultFormatter.h"
#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// One row feeds both the symbol map and the exponent map, so a new prefix needs a single entry
// here besides its code.
struct PrefixRow
{
    int code;
    const char16_t* symbol;
    int exponent;
};

// In ascending order of the codes.
const PrefixRow kPrefixRows[] = {
    {PrefixPico, u"p", -12}, {PrefixNano, u"n", -9}, {PrefixMicro, u"\u00B5", -6},
    {PrefixMilli, u"m", -3}, {PrefixNone, u"", 0},   {PrefixKilo, u"k", 3},
    {PrefixMega, u"M", 6},   {PrefixGiga, u"G", 9},  {PrefixTera, u"T", 12},
};

constexpr int kDecadesPerPrefix = 3;

// Nearest whole number, halves away from zero, kept as a double so that no magnitude overflows.
double nearest(double value)
{
    return std::round(value);
}

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// An unknown code counts as exponent 0, like PrefixNone. The constructor rejects such codes, so
// this matters only for thresholds handed directly to the free functions.
int exponentOf(int prefix)
{
    const auto& exponents = MeasurementResultFormatter::prefixExponents();
    const auto found = exponents.find(prefix);
    return found == exponents.end() ? 0 : found->second;
}

QString symbolOf(int prefix)
{
    const auto& symbols = MeasurementResultFormatter::prefixSymbols();
    const auto found = symbols.find(prefix);
    return found == symbols.end() ? QString() : found->second;
}

// The value as the threshold shows it; a zero never carries a minus sign.
QString thresholdNumber(const MeasurementThreshold& threshold, double value)
{
    // Scales so that the last shown digit becomes the unit, rounds, and scales back into the
    // prefix's unit. With kilo and 2 decimals, 1234 is multiplied by 10^(2-3) to 123.4, rounded to
    // 123 and multiplied by 10^-2, giving 1.23.
    double shown = nearest(value * powerOfTen(threshold.decimals - exponentOf(threshold.prefix)))
        * powerOfTen(-threshold.decimals);
    if (shown == 0.0) {
        // Negative zero compares equal to 0.0, so this assignment drops the sign that rounding a
        // small negative value leaves behind.
        shown = 0.0;
    }
    return QString::fromStdString(numberText(shown, threshold.decimals));
}

MeasurementResult resultOf(const MeasurementThreshold& threshold, double value,
                           const QString& relation)
{
    return MeasurementResult{thresholdNumber(threshold, value), symbolOf(threshold.prefix),
                             relation};
}

bool knownPrefix(int prefix)
{
    return MeasurementResultFormatter::prefixExponents().count(prefix) != 0;
}

} // namespace

const QString MeasurementResultFormatter::kEqualRelation = QStringLiteral("=");
const QString MeasurementResultFormatter::kLessRelation = QStringLiteral("<");
const QString MeasurementResultFormatter::kGreaterRelation = QStringLiteral(">");

const std::map<int, QString>& MeasurementResultFormatter::prefixSymbols()
{
    // Built on the first call, so the map is ready whichever static initialiser asks for it first.
    static const std::map<int, QString> symbols = [] {
        std::map<int, QString> map;
        for (const PrefixRow& row : kPrefixRows) {
            map.emplace(row.code, QString::fromUtf16(row.symbol));
        }
        return map;
    }();
    return symbols;
}

const std::map<int, int>& MeasurementResultFormatter::prefixExponents()
{
    static const std::map<int, int> exponents = [] {
        std::map<int, int> map;
        for (const PrefixRow& row : kPrefixRows) {
            map.emplace(row.code, row.exponent);
        }
        return map;
    }();
    return exponents;
}

MeasurementResultFormatter::MeasurementResultFormatter(std::vector<MeasurementThreshold> thresholds,
                                                       bool nonNegative)
    : m_thresholds(std::move(thresholds))
    , m_nonNegative(nonNegative)
{
    if (m_thresholds.empty()) {
        throw std::runtime_error("Thresholds list is empty.");
    }
    for (const MeasurementThreshold& threshold : m_thresholds) {
        // Written as "not below" so that a NaN bound is rejected as well.
        if (!(threshold.lower < threshold.upper) || !knownPrefix(threshold.prefix)) {
            throw std::runtime_error("Invalid thresholds list.");
        }
    }
    for (std::size_t i = 1; i < m_thresholds.size(); ++i) {
        // Bounds must match exactly, without tolerance. The lists from automatic meet this because
        // neighbours compute their shared bound from the same power of ten.
        if (!(m_thresholds[i - 1].upper == m_thresholds[i].lower)) {
            throw std::runtime_error("Invalid thresholds list.");
        }
    }
}

MeasurementResult MeasurementResultFormatter::format(double value) const
{
    // NaN fails every comparison below and would match no threshold, so it is answered first, with
    // the text for no number.
    if (std::isnan(value)) {
        return MeasurementResult{QString::fromStdString(numberText(value, 0)), QString(),
                                 kEqualRelation};
    }
    if (m_nonNegative && value < 0.0) {
        value = 0.0;
    }
    std::vector<const MeasurementThreshold*> edges;
    for (const MeasurementThreshold& threshold : m_thresholds) {
        const int place = classify(threshold, value);
        // A threshold that holds the value inside wins at once, even over edges collected earlier.
        if (place == 2) {
            return resultOf(threshold, value, kEqualRelation);
        }
        if (place == 1) {
            edges.push_back(&threshold);
        }
    }
    // One edge alone occurs at the outer ends of the list: a value slightly beyond a bound that
    // still rounds to it is shown with "=", not "<" or ">".
    if (edges.size() == 1) {
        return resultOf(*edges.front(), value, kEqualRelation);
    }
    // Example: thresholds 1 to 10 with 2 decimals and 10 to 100 with 1 decimal. 9.996 rounds to
    // 1000 hundredths in the first and to 100 tenths in the second, an edge of both; the second is
    // coarser, so the text is "10,0".
    if (edges.size() == 2) {
        // The coarser display wins; the first on equal resolutions.
        const MeasurementThreshold* coarser =
            resolutionExponent(*edges[1]) > resolutionExponent(*edges[0]) ? edges[1] : edges[0];
        return resultOf(*coarser, value, kEqualRelation);
    }
    if (edges.size() > 2) {
        throw std::runtime_error("more than two edge thresholds detected");
    }
    // No threshold matched, so the value is compared unrounded with the ends of the list, and the
    // bound is shown in place of the value.
    const MeasurementThreshold& first = m_thresholds.front();
    const MeasurementThreshold& last = m_thresholds.back();
    if (first.lower >= value) {
        return resultOf(first, first.lower, kLessRelation);
    }
    if (value >= last.upper) {
        return resultOf(last, last.upper, kGreaterRelation);
    }
    return MeasurementResult{};
}

MeasurementThreshold MeasurementResultFormatter::thresholdFor(double value) const
{
    for (const MeasurementThreshold& threshold : m_thresholds) {
        if (classify(threshold, value) != 0) {
            return threshold;
        }
    }
    // Also reached for NaN, which classify places nowhere.
    return MeasurementThreshold{0.0, 0.0, 0, PrefixNone};
}

double MeasurementResultFormatter::upperBound() const
{
    return m_thresholds.back().upper;
}

double MeasurementResultFormatter::lowerBound() const
{
    return m_thresholds.front().lower;
}

int MeasurementResultFormatter::maxDecimals() const
{
    int most = m_thresholds.front().decimals;
    for (const MeasurementThreshold& threshold : m_thresholds) {
        if (threshold.decimals > most) {
            most = threshold.decimals;
        }
    }
    return most;
}

MeasurementResultFormatter MeasurementResultFormatter::fixed(int decimals, int prefix)
{
    // With a single threshold there is no neighbour to choose, so decimals and prefix stay the
    // same whatever the value's size.
    return MeasurementResultFormatter({{-DBL_MAX, DBL_MAX, decimals, prefix}}, false);
}

MeasurementResultFormatter
MeasurementResultFormatter::fixedFor(const MeasurementResultFormatter& formatter, double value)
{
    if (std::isnan(value)) {
        return formatter;
    }
    // A value outside the formatter's list yields the fallback threshold, hence no decimals and no
    // prefix.
    const MeasurementThreshold threshold = formatter.thresholdFor(value);
    return fixed(threshold.decimals, threshold.prefix);
}

MeasurementResultFormatter MeasurementResultFormatter::automatic(const std::vector<int>& prefixes,
                                                                 int significantDigits,
                                                                 bool nonNegative)
{
    std::vector<MeasurementThreshold> positive;
    std::vector<MeasurementThreshold> mirrored;
    for (const int prefix : prefixes) {
        if (!knownPrefix(prefix)) {
            throw std::runtime_error("Invalid thresholds list.");
        }
        // Each further decade gives up one decimal. Kilo with 3 digits yields 1e3 to 1e4 with 2
        // decimals, 1e4 to 1e5 with 1 and 1e5 to 1e6 with 0. With 2 digits the last decade has -1
        // decimals, which rounds to tens: 123400 shows as "120".
        const int e = exponentOf(prefix);
        for (int i = 0; i < kDecadesPerPrefix; ++i) {
            const int decimals = significantDigits - 1 - i;
            positive.push_back({powerOfTen(e + i), powerOfTen(e + i + 1), decimals, prefix});
            mirrored.push_back({-powerOfTen(e + i + 1), -powerOfTen(e + i), decimals, prefix});
        }
    }
    // The mirrored thresholds were collected from zero outwards; reversing them puts the most
    // negative first, as the ascending list requires.
    std::vector<MeasurementThreshold> thresholds(mirrored.rbegin(), mirrored.rend());
    // The zero threshold joins both halves at plus and minus the smallest bound, so the first
    // prefix must be the smallest. No prefixes leave the list empty, and a skipped prefix such as
    // milli followed by kilo leaves a gap; the constructor throws for both.
    if (!prefixes.empty()) {
        const int first = prefixes.front();
        const int e0 = exponentOf(first);
        thresholds.push_back({-powerOfTen(e0), powerOfTen(e0), significantDigits - 1, first});
    }
    thresholds.insert(thresholds.end(), positive.begin(), positive.end());
    return MeasurementResultFormatter(std::move(thresholds), nonNegative);
}

MeasurementResultFormatter MeasurementResultFormatter::allPrefixes(int significantDigits,
                                                                   bool nonNegative)
{
    std::vector<int> prefixes;
    // The map iterates in ascending code order, which is also ascending exponent order in steps of
    // 3, as automatic needs.
    for (const auto& row : prefixExponents()) {
        prefixes.push_back(row.first);
    }
    return automatic(prefixes, significantDigits, nonNegative);
}

int resolutionExponent(const MeasurementThreshold& threshold)
{
    // Kilo with 2 decimals gives 3 - 2 = 1: the last digit counts tens.
    return exponentOf(threshold.prefix) - threshold.decimals;
}

int classify(const MeasurementThreshold& threshold, double value)
{
    // Bounds and value become whole counts of the last shown digit, so the comparisons, including
    // the equality tests, work on rounded numbers.
    const double f = powerOfTen(-resolutionExponent(threshold));
    const double a = nearest(threshold.lower * f);
    const double b = nearest(threshold.upper * f);
    const double v = nearest(value * f);
    if (a < v && v < b) {
        return 2;
    }
    if (v == a || v == b) {
        return 1;
    }
    return 0;
}

double resolutionAtZero(const MeasurementResultFormatter& formatter)
{
    // When no threshold reaches zero, the fallback has exponent 0 and the result is 1.
    return powerOfTen(resolutionExponent(formatter.thresholdFor(0.0)));
}

double resolutionMultiple(const MeasurementResultFormatter& formatter, double n)
{
    return n * resolutionAtZero(formatter);
}
