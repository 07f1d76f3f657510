/*
 * Holds the settings of one report block as a plain value, formats its averagings for titles and
 * looks up in the catalogue the averaging that belongs to a block type.
 */
#include "HtmlReportBlockControlData.h"

#include "AveragingFormater.h"
#include "HtmlReportBlockCatalogue.h"

namespace Reports {

// Stores the arguments unchecked; a block type outside the catalogue only shows when it is looked
// up there.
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
    const BlockCatalogueRow* row = blockCatalogueRow(blockType);
    // The default block type -1 has no row and so gives 255.
    return row ? row->standardAveraging : kNoAveraging;
}

} // namespace Reports
