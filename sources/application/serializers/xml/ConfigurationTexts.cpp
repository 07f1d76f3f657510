#include "ConfigurationTexts.h"

#include "Vtl15CmgMap.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

using CountryTable = Vtl15CmgMap<QLocale::Country, QString>;
using CodeTable = Vtl15CmgMap<int, QString>;

const CountryTable& languageCountries()
{
    static const CountryTable table = CountryTable()
        << qMakePair(QLocale::AnyCountry, QStringLiteral("System"))
        << qMakePair(QLocale::Brazil, QStringLiteral("Brazil"))
        << qMakePair(QLocale::China, QStringLiteral("China"))
        << qMakePair(QLocale::France, QStringLiteral("France"))
        << qMakePair(QLocale::Germany, QStringLiteral("Germany"))
        << qMakePair(QLocale::Macau, QStringLiteral("China2"))
        << qMakePair(QLocale::Mexico, QStringLiteral("Mexico"))
        << qMakePair(QLocale::Netherlands, QStringLiteral("Netherlands"))
        << qMakePair(QLocale::Poland, QStringLiteral("Poland"))
        << qMakePair(QLocale::Portugal, QStringLiteral("Portugal"))
        << qMakePair(QLocale::RussianFederation, QStringLiteral("RussianFederation"))
        << qMakePair(QLocale::Spain, QStringLiteral("Spain"))
        << qMakePair(QLocale::Turkey, QStringLiteral("Turkey"))
        << qMakePair(QLocale::Ukraine, QStringLiteral("Ukraine"))
        << qMakePair(QLocale::UnitedKingdom, QStringLiteral("UnitedKingdom"))
        << qMakePair(QLocale::UnitedStates, QStringLiteral("UnitedStates"));
    return table;
}

const CodeTable& calibrationPeriods()
{
    static const CodeTable table = CodeTable()
        << qMakePair(0, QStringLiteral("6 MONTHS")) << qMakePair(1, QStringLiteral("12 MONTHS"))
        << qMakePair(2, QStringLiteral("18 MONTHS")) << qMakePair(3, QStringLiteral("24 MONTHS"));
    return table;
}

const CodeTable& remainderPeriods()
{
    static const CodeTable table = CodeTable()
        << qMakePair(0, QStringLiteral("WEEK")) << qMakePair(1, QStringLiteral("2WEEKS"))
        << qMakePair(2, QStringLiteral("MONTH"));
    return table;
}

const CodeTable& meterTimeZones()
{
    static const CodeTable table = CodeTable()
        << qMakePair(0, QStringLiteral("UTC")) << qMakePair(1, QStringLiteral("Local"));
    return table;
}

constexpr int kDefaultCalibrationPeriod = 1;
constexpr int kDefaultRemainderPeriod = 2;
constexpr int kDefaultMeterTimeZone = 0;

template <typename K>
QString toText(const Vtl15CmgMap<K, QString>& table, K value, K fallback)
{
    return table.value(value, table.value(fallback));
}

template <typename K>
K fromText(const Vtl15CmgMap<K, QString>& table, const QString& text, K fallback)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return fallback;
}

} // namespace

QString languageCountryToText(QLocale::Country country)
{
    return toText(languageCountries(), country, QLocale::AnyCountry);
}

QLocale::Country textToLanguageCountry(const QString& text)
{
    return fromText(languageCountries(), text, QLocale::AnyCountry);
}

QString calibrationPeriodToText(int period)
{
    return toText(calibrationPeriods(), period, kDefaultCalibrationPeriod);
}

int textToCalibrationPeriod(const QString& text)
{
    return fromText(calibrationPeriods(), text, kDefaultCalibrationPeriod);
}

QString remainderPeriodToText(int period)
{
    return toText(remainderPeriods(), period, kDefaultRemainderPeriod);
}

int textToRemainderPeriod(const QString& text)
{
    return fromText(remainderPeriods(), text, kDefaultRemainderPeriod);
}

QString meterTimeZoneToText(int zone)
{
    return toText(meterTimeZones(), zone, kDefaultMeterTimeZone);
}

int textToMeterTimeZone(const QString& text)
{
    return fromText(meterTimeZones(), text, kDefaultMeterTimeZone);
}

QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback)
{
    const QString text = textAttribute(element, name);
    return text.isEmpty() ? fallback : text;
}

} // namespace Vtl15
