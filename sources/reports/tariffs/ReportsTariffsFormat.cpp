#include "ReportsTariffsFormat.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cmath>

namespace Vtl15 {
namespace ReportsTariffsFormat {

namespace {

using Header = Reports::ReportAdditionalData;

constexpr int kMoneyDecimals = 2;
constexpr int kEnergyDecimals = 3;
constexpr int kPriceDecimals = 8;
constexpr int kFewestPriceDecimals = 2;
constexpr double kWhPerKWh = 1000.0;
// Date and time as the report headers print them: month/day/year in the United States, else ISO.
constexpr int kReportDateTimePattern = 22;

const QString kUnknown = QStringLiteral("---");

// The decimal sign of the language the user chose (the default locale), as every other report
// and table of the program writes it, without digit grouping, so that amounts copy into other
// programs as numbers.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

struct HeaderItem
{
    QString (Header::*title)() const;
    QString (Header::*value)() const;
    bool (Header::*shown)() const;
};

const HeaderItem kHeaderItems[] = {
    {&Header::placeTitle, &Header::place, &Header::placeState},
    {&Header::objectTitle, &Header::object, &Header::objectState},
    {&Header::reasonTitle, &Header::reason, &Header::reasonState},
    {&Header::authorTitle, &Header::author, &Header::authorState},
    {&Header::gpsCoordinateTitle, &Header::gpsCoordinate, &Header::gpsCoordinateState},
    {&Header::noteTitle, &Header::note, &Header::noteState},
};

} // namespace

QString moneyText(double amount)
{
    return std::isfinite(amount) ? numberLocale().toString(amount, 'f', kMoneyDecimals) : kUnknown;
}

QString energyText(double energyWh)
{
    return std::isfinite(energyWh)
        ? numberLocale().toString(energyWh / kWhPerKWh, 'f', kEnergyDecimals)
        : kUnknown;
}

QString priceText(double price)
{
    if (!std::isfinite(price))
        return kUnknown;
    int decimals = kPriceDecimals;
    QString fixed = QString::number(price, 'f', decimals);
    while (decimals > kFewestPriceDecimals && fixed.endsWith(QLatin1Char('0'))) {
        fixed.chop(1);
        --decimals;
    }
    return numberLocale().toString(price, 'f', decimals);
}

QString dateTimeText(const Vtl15CmtDateTime& dateTime)
{
    if (!dateTime.isValid())
        return kUnknown;
    const QString pattern =
        Vtl15CegDateTimeFormater::formatPattern(kReportDateTimePattern, QLocale());
    return dateTime.toQDateTime().toString(pattern);
}

QString priceUnit(const QString& currency)
{
    return currency.isEmpty() ? kUnknown : QLatin1Char('[') + currency + QStringLiteral("/kWh]");
}

QVector<QPair<QString, QString>> shownHeaderItems(const Reports::ReportAdditionalData& header)
{
    QVector<QPair<QString, QString>> items;
    for (const HeaderItem& item : kHeaderItems) {
        if ((header.*item.shown)())
            items.append({Header::shownTitle((header.*item.title)()), (header.*item.value)()});
    }
    return items;
}

} // namespace ReportsTariffsFormat
} // namespace Vtl15
