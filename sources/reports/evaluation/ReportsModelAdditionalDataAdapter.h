#pragma once

#include "ReportsModelIntAdditionalDataAdapter.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15IeaArchiver;
}

namespace Reports {

// Adds the GPS position that the analyzer stored with a recording to the GPS coordinates of a
// report header, for the analyzer models that record positions. Keeps a share of the archive.
class ReportsModelAdditionalDataAdapter final : public ReportsModelIntAdditionalDataAdapter
{
public:
    // Analyzer types whose recordings carry no position.
    static constexpr int kR18AnalyzerType = 0;
    static constexpr int kR26AnalyzerType = 2;

    // pointNumber is the 1-based number of the recording's measurement point; gpsEntryName the
    // archive entry of the positions ("gps").
    ReportsModelAdditionalDataAdapter(quint8 pointNumber, int analyzerType,
                                      const QSharedPointer<Vtl15::Vtl15IeaArchiver>& archive,
                                      const QString& gpsEntryName);

    ReportAdditionalData apply(const ReportAdditionalData& data) const override;
    // The record with the position appended to its GPS coordinates, unless one of their lines
    // already is that position; unchanged for a model without positions (the archive is not read).
    ReportAdditionalData applyTo(ReportAdditionalData data) const override;
    bool hasGpsLocation(int analyzerType) const override;

    // The point's line of the position entry as the header shows it (latitude and longitude
    // set apart by a comma); "---" without an archive, an entry or a line of the point.
    QString gpsLocationText() const;

private:
    quint8 m_pointNumber = 0;
    int m_analyzerType = 0;
    QSharedPointer<Vtl15::Vtl15IeaArchiver> m_archive;
    QString m_gpsEntryName;
};

} // namespace Reports
