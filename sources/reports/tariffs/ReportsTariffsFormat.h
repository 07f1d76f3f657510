#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// Number and header texts shared by the energy-cost report builders, in the system locale. Money
// is written to the cent, exactly as summed; "---" stands for an unknown value.
namespace ReportsTariffsFormat {

QString moneyText(double amount);
// Wh as kWh with three decimals (to the Wh).
QString energyText(double energyWh);
// A price per kWh with at least two and at most eight decimals, trailing zeros dropped.
QString priceText(double price);
// The date and time as the reports print them; "---" for the zero time stamp.
QString dateTimeText(const Vtl15CmtDateTime& dateTime);
// "[currency/kWh]", "---" without a currency.
QString priceUnit(const QString& currency);

// The header items the user chose to show, as (title in the current language, value), in the
// order the report header lists them: place, object, reason, author, GPS position, notes.
QVector<QPair<QString, QString>> shownHeaderItems(const Reports::ReportAdditionalData& header);

} // namespace ReportsTariffsFormat

} // namespace Vtl15
