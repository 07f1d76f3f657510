#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QStringList>

namespace Vtl15 {

// Options of the import of recorded data: the drive roots and folders that the search for
// analyzer memory cards skips, and the time zone in which analysis times are shown. Nothing here
// signals.
class Vtl15CpiConfig : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Values of timeZone().
    static constexpr int kTimeZoneUtc = 0;
    static constexpr int kTimeZoneLocal = 1;

    // Configuration file keys: the element of one excluded path, its attribute, the time zone.
    static constexpr char kKeyExcluded[] = "Excluded";
    static constexpr char kKeyExcludedPath[] = "path";
    static constexpr char kKeyTimeZone[] = "TimeZone";

    // Excludes the floppy drives "A:\" and "B:\" on Windows, nothing on other platforms.
    explicit Vtl15CpiConfig(QObject* parent = nullptr);
    ~Vtl15CpiConfig() override = default;

    // Copies the list and the time zone. No signal.
    Vtl15CpiConfig& operator=(const Vtl15CpiConfig& other);

    QStringList excludedPaths() const { return m_excludedPaths; }
    void clearExcludedPaths() { m_excludedPaths.clear(); }
    // Appends unless an equal text (case-sensitive) is listed.
    void addExcludedPath(const QString& path);
    // The first occurrence of the old path becomes the new one (even when that is listed
    // elsewhere); an old path that is not listed makes this an addExcludedPath of the new one.
    void replaceExcludedPath(const QString& oldPath, const QString& newPath);
    // Removes every occurrence.
    void removeExcludedPath(const QString& path) { m_excludedPaths.removeAll(path); }

    // kTimeZoneLocal or kTimeZoneUtc.
    int timeZone() const { return m_timeZone; }
    void setTimeZone(int timeZone) { m_timeZone = timeZone; }

private:
    QStringList m_excludedPaths;
    int m_timeZone = kTimeZoneLocal;
};

} // namespace Vtl15
