#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QSharedPointer>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CmaAnalysisContex;
class Vtl15CpaSelection;
class Vtl15IeaArchiver;
class Vtl15IestTableReader;

// Where the analysis window and its history view learn the begin and end of the analysed data:
// in mode 1 the first and last row of one family of aggregated data, in any other mode the
// selected range of its own copy of the analysis selection. Unbound after construction; bound
// once per archive. GUI thread only.
class Vtl15CmaHistoryDateInfo
{
public:
    static constexpr int kTableMode = 1;

    // Builds the attached table reader of a family of aggregated data (variant number) over the
    // given range; the option is the table-reader factory's. Null when there is none. Lets this
    // model ask the presentation layer above it (historyDateTableReader there) for the reader.
    using TableReaderSource = std::function<std::unique_ptr<Vtl15IestTableReader>(
        const Vtl15IeaArchiver& archive, int variant, const Vtl15CmtDateTimeRange& range,
        int option)>;

    explicit Vtl15CmaHistoryDateInfo(TableReaderSource source = {});
    virtual ~Vtl15CmaHistoryDateInfo();

    Vtl15CmaHistoryDateInfo(const Vtl15CmaHistoryDateInfo&) = delete;
    Vtl15CmaHistoryDateInfo& operator=(const Vtl15CmaHistoryDateInfo&) = delete;

    // Takes the context's archive, makes its own selection over the context's available range and
    // builds the table reader of the variant over that range. Without a source or a reader the
    // bounds of mode 1 stay invalid.
    void bind(const Vtl15CmaAnalysisContex& context, int variant, int option);

    int mode() const { return m_mode; }
    // The analysis window sets the index of its current page (0 to 3).
    void setMode(int mode) { m_mode = mode; }

    // Mode 1: the first row cut down to a whole second, the last row moved up to the next whole
    // second; else the own selection's selected range. Without a table reader "It should
    // contains data" and the invalid date-time.
    Vtl15CmtDateTime begin() const;
    Vtl15CmtDateTime end() const;

    const QSharedPointer<Vtl15IeaArchiver>& archiver() const { return m_archive; }
    const Vtl15CpaSelection* selection() const { return m_selection.get(); }
    bool hasTableReader() const { return m_tableReader != nullptr; }

private:
    TableReaderSource m_source;
    std::unique_ptr<Vtl15IestTableReader> m_tableReader;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    std::unique_ptr<Vtl15CpaSelection> m_selection;
    int m_mode = 0;
};

} // namespace Vtl15
