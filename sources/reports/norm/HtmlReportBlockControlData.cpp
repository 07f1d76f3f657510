#include "HtmlReportBlockControlData.h"

#include "AveragingFormater.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

constexpr int kLastBlockType = 48;

// The block types whose standard averaging is not ten minutes.
const Vtl15::Vtl15CmgMap<int, quint8>& averagingExceptions()
{
    static const Vtl15::Vtl15CmgMap<int, quint8> table = Vtl15::Vtl15CmgMap<int, quint8>()
        << qMakePair(1, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(3, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(4, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(5, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(6, quint8(Vtl15::Averaging_120min))
        << qMakePair(8, quint8(Vtl15::Averaging_10s))
        << qMakePair(10, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(11, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(12, quint8(Vtl15::Averaging_120min))
        << qMakePair(24, quint8(Vtl15::Averaging_120min))
        << qMakePair(34, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(38, quint8(Vtl15::Averaging_Undefined))
        << qMakePair(39, quint8(Vtl15::Averaging_15min))
        << qMakePair(40, quint8(Vtl15::Averaging_15min))
        << qMakePair(42, quint8(Vtl15::Averaging_Undefined));
    return table;
}

} // namespace

HtmlReportBlockControlData::HtmlReportBlockControlData(int blockType, quint8 standardAveraging,
                                                       quint8 dataAveraging, int powerClass,
                                                       const QList<quint8>& options)
    : m_standardAveraging(standardAveraging)
    , m_dataAveraging(dataAveraging)
    , m_powerClass(powerClass)
    , m_options(options)
    , m_blockType(blockType)
{
}

void HtmlReportBlockControlData::setOptions(const QList<quint8>& options)
{
    if (options != m_options)
        m_options = options;
}

QString HtmlReportBlockControlData::standardAveragingText() const
{
    return QStringLiteral(" ") + AveragingFormater::toText(m_standardAveraging);
}

QString HtmlReportBlockControlData::dataAveragingText() const
{
    return QStringLiteral(" ") + AveragingFormater::toText(m_dataAveraging);
}

quint8 HtmlReportBlockControlData::standardAveragingOfType(int blockType)
{
    if (blockType < 0 || blockType > kLastBlockType)
        return kNoAveraging;
    return averagingExceptions().value(blockType, quint8(Vtl15::Averaging_10min));
}

} // namespace Reports
