#pragma once

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"

#include <QtCore/QMap>

namespace Reports {

// The power of the recording for information: per phase the mean active, reactive and apparent
// power and tan(φ) of the averaging periods, not judged against limits.
class HtmlReportAdditionalInformationPowerBlock final : public HtmlReportBlock,
                                                        public HtmlReportBlockControlData
{
public:
    HtmlReportAdditionalInformationPowerBlock(const ReportsNorm* reportsNorm,
                                              const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;
    QString html() const override;

    static QString powerTemplate();
    // The values of the table for the averaging and the power class.
    static void fillPowerValues(const ReportsNorm& norm, quint8 averaging, int powerClass,
                                QMap<QString, QString>& values);

protected:
    void fillValues() override;
};

// The power information of the OQT-R26 analyzers, for all samples in ten-minute values.
class HtmlReportAdditionalInformationPowerOqtR26Block final : public HtmlReportBlock
{
public:
    explicit HtmlReportAdditionalInformationPowerOqtR26Block(const ReportsNorm* reportsNorm);

    QString htmlTemplate() const override;
    QString html() const override;

protected:
    void fillValues() override;
};

// The power information of a micro-installation report, for the power class of its block.
class HtmlReportMicroinstallationsAdditionalInformationPowerBlock
    : public HtmlReportBlock,
      public HtmlReportBlockControlData
{
public:
    HtmlReportMicroinstallationsAdditionalInformationPowerBlock(
        const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control);

    QString htmlTemplate() const override;

protected:
    void fillValues() override;
};

// The power information of the generation class that the Q(U) and cos(φ) curves are read
// against: the micro-installation table under its own title.
class HtmlReportMicroinstallationsAdditionalInformationPowerForCurveBlock final
    : public HtmlReportMicroinstallationsAdditionalInformationPowerBlock
{
public:
    using HtmlReportMicroinstallationsAdditionalInformationPowerBlock::
        HtmlReportMicroinstallationsAdditionalInformationPowerBlock;

    QString html() const override;
};

} // namespace Reports
