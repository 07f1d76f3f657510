#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CprTariffs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Vtl15 {

// The energy-cost report as plain text: the application title, the report header, the priced
// range and per tariff, under a rule as wide as the text reports' lines, its rates and the total
// in columns as wide as their widest texts.
class ReportsTariffsText
{
    Q_DECLARE_TR_FUNCTIONS(ReportsTariffsText)

public:
    ReportsTariffsText(const QString& applicationTitle, const Reports::ReportAdditionalData& header,
                       const Vtl15CprTariffs& tariffs);

    QString text() const;

private:
    QString m_applicationTitle;
    Reports::ReportAdditionalData m_header;
    Vtl15CprTariffs m_tariffs;
};

} // namespace Vtl15
