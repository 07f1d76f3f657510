#pragma once

#include <QtCore/QString>

namespace Reports {

// The four header texts of a report that describe the recording analyzer.
class ReportsDataUser
{
public:
    ReportsDataUser() = default;
    ReportsDataUser(const QString& title, const QString& analyzerName,
                    const QString& firmwareVersion, const QString& serialNumber);
    ReportsDataUser(const ReportsDataUser&) = default;
    ReportsDataUser& operator=(const ReportsDataUser&) = default;
    virtual ~ReportsDataUser() = default;

    QString title() const { return m_title; }
    // Model name of the analyzer, printed as "Type:".
    QString analyzerName() const { return m_analyzerName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString serialNumber() const { return m_serialNumber; }

private:
    QString m_title;
    QString m_analyzerName;
    QString m_firmwareVersion;
    QString m_serialNumber;
};

} // namespace Reports
