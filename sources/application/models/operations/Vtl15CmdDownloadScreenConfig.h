#pragma once

#include "Vtl15CpiScreanRecord.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// What a screenshot download acts on: the analyzer's screenshots chosen for download and the
// folder they go to. Data only.
class Vtl15CmdDownloadScreenConfig
{
public:
    Vtl15CmdDownloadScreenConfig() = default;
    Vtl15CmdDownloadScreenConfig(const Vtl15CmdDownloadScreenConfig&) = default;
    Vtl15CmdDownloadScreenConfig& operator=(const Vtl15CmdDownloadScreenConfig&) = default;
    virtual ~Vtl15CmdDownloadScreenConfig() = default;

    QList<Vtl15CpiScreanRecord> screens() const { return m_screens; }
    // Appends copies of the records, in order.
    void appendScreens(const QList<Vtl15CpiScreanRecord>& screens) { m_screens.append(screens); }

    const QString& destinationPath() const { return m_destinationPath; }
    void setDestinationPath(const QString& path) { m_destinationPath = path; }

    // At least one screenshot and a destination path.
    bool isValid() const { return !m_screens.isEmpty() && !m_destinationPath.isEmpty(); }

    bool operator==(const Vtl15CmdDownloadScreenConfig& other) const
    {
        return m_screens == other.m_screens && m_destinationPath == other.m_destinationPath;
    }
    bool operator!=(const Vtl15CmdDownloadScreenConfig& other) const { return !(*this == other); }

private:
    QList<Vtl15CpiScreanRecord> m_screens;
    QString m_destinationPath;
};

QDebug operator<<(QDebug debug, const Vtl15CmdDownloadScreenConfig& config);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmdDownloadScreenConfig)
