#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QString>

namespace Vtl {

// Counts what the simulator received: every telegram by its wire identifier code (the telegrams
// inside a container as well as the container), garbled input and unknown telegrams. Thread-safe.
// With a file path set, every change rewrites the file (through QSaveFile) as JSON:
//   {"total": 5, "garbled": 1, "unknown": 0, "telegrams": {"1": 1, "3": 2, "4": 1}}
// so that a test driving the simulator as a process reads the same numbers.
class SimTelegramCounter
{
public:
    SimTelegramCounter() = default;

    // An empty path writes nothing.
    void setFilePath(const QString& path);

    void countTelegram(int wireCode);
    void countGarbled();
    void countUnknown();
    void reset();

    int total() const;
    int count(int wireCode) const;
    int garbled() const;
    int unknown() const;
    QJsonObject toJson() const;

    // The counts of a file written as above; an unreadable file gives an empty object.
    static QJsonObject readFile(const QString& path);

private:
    void writeLocked() const;
    QJsonObject jsonLocked() const;

    mutable QMutex m_mutex;
    QString m_path;
    QMap<int, int> m_telegrams;
    int m_total = 0;
    int m_garbled = 0;
    int m_unknown = 0;
};

} // namespace Vtl
