#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportListBuilder.h"

#include <functional>

namespace Reports {

// A list of harmonic orders with one row per order and per phase the value that the required
// share of the values reaches, against the limits of the columns the derived list chooses.
class HtmlReportHarmonicsListBlock : public HtmlReportBlock,
                                     public HtmlReportBlockControlData,
                                     private HtmlReportColumnedListBuilder
{
public:
    QString htmlTemplate() const override;

protected:
    // A column of the list: its head, and per order its cell text (empty function: none).
    struct ListColumn
    {
        QString head;
        std::function<QString(int order)> cell;
    };

    HtmlReportHarmonicsListBlock(const ReportsNorm* reportsNorm,
                                 const HtmlReportBlockControlData& control);
    // The title and description, then the columns over the orders, in order.
    void fillList(const QString& title, const QString& description, const QList<int>& orders,
                  const QList<ListColumn>& columns);

private:
    QString m_template;
};

// The voltage harmonics above the norm's limited orders, for information (orders 26 to 40).
class HtmlReportVoltageHarmonicsInfoBlock final : public HtmlReportHarmonicsListBlock
{
public:
    HtmlReportVoltageHarmonicsInfoBlock(const ReportsNorm* reportsNorm,
                                        const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

// The harmonic orders of a GOST report against the normal and the maximum limit of each order.
class HtmlReportGostHarmonicsListBlock final : public HtmlReportHarmonicsListBlock
{
public:
    HtmlReportGostHarmonicsListBlock(const ReportsNorm* reportsNorm,
                                     const HtmlReportBlockControlData& control);
    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

// The interharmonic orders of a GOST report.
class HtmlReportGostInterharmonicsListBlock final : public HtmlReportHarmonicsListBlock
{
public:
    HtmlReportGostInterharmonicsListBlock(const ReportsNorm* reportsNorm,
                                          const HtmlReportBlockControlData& control);

protected:
    void fillValues() override;
};

} // namespace Reports
