#pragma once

#include "Vtl15Averaging.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Reports {

// What one block of a norm report presents: its block type, the averaging it shows its values
// in (255 none), the averaging of the evaluated data, the power class (0 consumption, 1
// suspension, 2 generation, 3 all samples, 4 excluded) and the per-block options, which are
// carried but read by no block. A copyable value.
class HtmlReportBlockControlData
{
public:
    static constexpr quint8 kNoAveraging = Vtl15::Averaging_Undefined;

    HtmlReportBlockControlData() = default;
    HtmlReportBlockControlData(int blockType, quint8 standardAveraging, quint8 dataAveraging,
                               int powerClass, const QList<quint8>& options);
    HtmlReportBlockControlData(const HtmlReportBlockControlData&) = default;
    HtmlReportBlockControlData& operator=(const HtmlReportBlockControlData&) = default;
    virtual ~HtmlReportBlockControlData() = default;

    quint8 standardAveraging() const { return m_standardAveraging; }
    quint8 dataAveraging() const { return m_dataAveraging; }
    int powerClass() const { return m_powerClass; }
    int blockType() const { return m_blockType; }
    QList<quint8> options() const { return m_options; }
    void setOptions(const QList<quint8>& options);

    // A blank and the averaging text, for block titles.
    QString standardAveragingText() const;
    QString dataAveragingText() const;

    // The averaging a block type presents its values in; 255 for a type outside the catalogue.
    static quint8 standardAveragingOfType(int blockType);

private:
    quint8 m_standardAveraging = kNoAveraging;
    quint8 m_dataAveraging = kNoAveraging;
    int m_powerClass = 3;
    QList<quint8> m_options;
    int m_blockType = -1;
};

} // namespace Reports
