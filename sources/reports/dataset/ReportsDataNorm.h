#pragma once

#include <QtCore/QString>

namespace Reports {

// The norm a report was evaluated against: its definition file and whether the user changed it.
class ReportsDataNorm
{
public:
    ReportsDataNorm() = default;
    ReportsDataNorm(const QString& fileName, bool modified);
    virtual ~ReportsDataNorm() = default;

    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

private:
    QString m_fileName;
    bool m_modified = false;
};

} // namespace Reports
