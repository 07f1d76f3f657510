#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QStringList>

namespace Reports {

// The supply voltage table of a norm report: per phase the share of values within the tolerance
// that a required share must meet and, where the norm has one, the tolerance all values must meet,
// then the largest and smallest value against the limits of that tolerance.
class HtmlReportVoltageBlock final : public HtmlReportBlock, public HtmlReportBlockControlData
{
public:
    HtmlReportVoltageBlock(const ReportsNorm* reportsNorm,
                           const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    // The template without the rows the norm or the report options leave out.
    QString html() const override;

    // The values of a supply voltage table under the given title and share label (with %1 for
    // the required share), and the rows the norm or the report options leave out.
    static void fillVoltageValues(const ReportsNorm& norm, int powerClass, const QString& title,
                                  const QString& shareLabel, QMap<QString, QString>& values,
                                  QStringList& hiddenRows);
    static QString voltageTemplate();

protected:
    void fillValues() override;

private:
    QStringList m_hiddenRows;
};

} // namespace Reports
