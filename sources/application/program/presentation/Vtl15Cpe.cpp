#include "Vtl15Cpe.h"

#include <QtCore/QMetaObject>

namespace Vtl15 {

namespace {

// The options record has no comparison of its own; every one of its seven settings counts.
bool sameOptions(const Reports::ReportsModelSettingsCsv& a,
                 const Reports::ReportsModelSettingsCsv& b)
{
    return a.separatorType() == b.separatorType() && a.textDelimiterType() == b.textDelimiterType()
        && a.otherSeparator() == b.otherSeparator() && a.splitRows() == b.splitRows()
        && a.rowsPerFile() == b.rowsPerFile() && a.splitColumns() == b.splitColumns()
        && a.columnsPerFile() == b.columnsPerFile();
}

} // namespace

Vtl15Cpe::Vtl15Cpe(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Reports::ReportsModelSettingsCsv& Vtl15Cpe::reportSettings()
{
    // The caller may edit the options after this returns; one check from the event loop covers
    // all the edits it makes in a row.
    if (!m_checkQueued) {
        m_checkQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { announceChange(); }, Qt::QueuedConnection);
    }
    return m_reportSettings;
}

void Vtl15Cpe::setReportSettings(const Reports::ReportsModelSettingsCsv& settings)
{
    m_reportSettings = settings;
    announceChange();
}

void Vtl15Cpe::announceChange()
{
    m_checkQueued = false;
    if (sameOptions(m_reportSettings, m_announced))
        return;
    m_announced = m_reportSettings;
    emit signalConfigChanged();
}

} // namespace Vtl15
