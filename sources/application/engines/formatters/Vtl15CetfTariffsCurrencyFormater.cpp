/*
 * Formats money amounts by looking at the largest magnitude in a column first and then choosing
 * between plain two-decimal texts and the inherited formatter. The currency is held twice, in the
 * base formatter and in a member used for labels and titles, and both are changed together. NaN
 * marks an undefined amount: it is skipped when looking for extremes.
 */
#include "Vtl15CetfTariffsCurrencyFormater.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QLocale>

#include <cmath>

namespace Vtl15 {

namespace {

// The constructor and setCurrency both pass these to the base, so a formatter behaves the same
// after a change of currency.
constexpr int kPrecision = 4;
constexpr int kMode = 2;
constexpr int kMoneyDecimals = 2;

// The words of a cost's thousands, by the power of ten; translated where used.
const Vtl15CmgMap<int, const char*>& magnitudeWords()
{
    // Keys are multiples of three, as costTitle rounds the power of ten down to one.
    static const Vtl15CmgMap<int, const char*> kWords = Vtl15CmgMap<int, const char*>()
        << QPair<int, const char*>(3,
                                   QT_TRANSLATE_NOOP("Vtl15CetfTariffsCurrencyFormater", "thous."))
        << QPair<int, const char*>(6, QT_TRANSLATE_NOOP("Vtl15CetfTariffsCurrencyFormater", "mln"))
        << QPair<int, const char*>(9, QT_TRANSLATE_NOOP("Vtl15CetfTariffsCurrencyFormater", "bl"));
    return kWords;
}

// In the default locale, as the text formatter writes the column's larger values and the figures
// beside it: the system locale unless the program chose another language.
QString twoDecimals(float value)
{
    if (std::isnan(value))
        return QStringLiteral("---");
    return QLocale().toString(double(value), 'f', kMoneyDecimals);
}

// The largest magnitude of the defined values; NaN when there is none.
float largestMagnitude(const QList<float>& values)
{
    // NaN stands for "nothing found yet", so the first defined value is taken whatever its size,
    // even 0.
    float largest = NAN;
    for (const float value : values) {
        if (!std::isnan(value) && (std::isnan(largest) || std::fabs(value) > largest))
            largest = std::fabs(value);
    }
    return largest;
}

// The first pass finds the extreme magnitude, the second collects every index that has it. For 3,
// -7, NaN, 7 the maximum gives indexes 1 and 3, and the minimum gives 0.
template <typename Better>
QList<int> indexesOfExtreme(const QList<float>& values, Better better)
{
    float extreme = NAN;
    for (const float value : values) {
        if (!std::isnan(value) && (std::isnan(extreme) || better(std::fabs(value), extreme)))
            extreme = std::fabs(value);
    }
    QList<int> indexes;
    if (std::isnan(extreme))
        return indexes;
    for (int i = 0; i < values.size(); ++i) {
        // Exact comparison works because the extreme is itself one of these magnitudes, not a
        // computed value.
        if (!std::isnan(values.at(i)) && std::fabs(values.at(i)) == extreme)
            indexes.append(i);
    }
    return indexes;
}

} // namespace

Vtl15CetfTariffsCurrencyFormater::Vtl15CetfTariffsCurrencyFormater(const QString& currency)
    : Vtl15CegTextFormater(QString(), currency, kPrecision, kMode, false)
    , m_currency(currency)
{
}

void Vtl15CetfTariffsCurrencyFormater::setCurrency(const QString& currency)
{
    if (currency == m_currency)
        return;
    // Assigns just the base part of this object; the member has to follow separately.
    static_cast<Vtl15CegTextFormater&>(*this) =
        Vtl15CegTextFormater(QString(), currency, kPrecision, kMode, false);
    m_currency = currency;
}

QString Vtl15CetfTariffsCurrencyFormater::label(const QList<float>&) const
{
    if (m_currency.isEmpty())
        return QStringLiteral("---");
    return QLatin1Char('[') + m_currency + QLatin1Char(']');
}

QStringList Vtl15CetfTariffsCurrencyFormater::formatValues(const QList<float>& values) const
{
    const float largest = largestMagnitude(values);
    QStringList texts;
    // Covers a column of nothing but NaN too, which then shows "---" in each row.
    if (std::isnan(largest) || largest < 100.0f) {
        for (const float value : values)
            texts.append(twoDecimals(value));
        return texts;
    }
    texts = Vtl15CegTextFormater::formatValues(values);
    // For 5 and 250 the largest is 250, so the inherited texts are used and the one for 5 is
    // replaced by its two-decimal form. The second loop bound guards against a shorter list from
    // the base.
    if (largest < 1000.0f) {
        for (int i = 0; i < values.size() && i < texts.size(); ++i) {
            if (!std::isnan(values.at(i)) && std::fabs(values.at(i)) < 10.0f)
                texts[i] = twoDecimals(values.at(i));
        }
    }
    return texts;
}

QString Vtl15CetfTariffsCurrencyFormater::costTitle(float value) const
{
    QString unit = m_currency;
    if (!std::isnan(value) && value >= 100.0f) {
        // Integer division rounds the exponent down to a multiple of three: 25000 gives 4, then 3,
        // the word for thousands. 250 gives 0 and 1e12 gives 12, which have no word, so the
        // currency stands alone.
        const int magnitude = int(std::log10(double(value))) / 3 * 3;
        const char* word = magnitudeWords().value(magnitude, nullptr);
        if (word != nullptr)
            unit = tr(word) + m_currency;
    }
    return tr("Cost %1").arg(unit.isEmpty() ? QStringLiteral("---")
                                            : QLatin1Char('[') + unit + QLatin1Char(']'));
}

QList<int> Vtl15CetfTariffsCurrencyFormater::indexesOfMaximum(const QList<float>& values)
{
    return indexesOfExtreme(values, [](float a, float b) { return a > b; });
}

QList<int> Vtl15CetfTariffsCurrencyFormater::indexesOfMinimum(const QList<float>& values)
{
    return indexesOfExtreme(values, [](float a, float b) { return a < b; });
}

} // namespace Vtl15
