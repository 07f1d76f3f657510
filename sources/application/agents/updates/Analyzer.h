#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace Updates {

// The key of the firmware lists: an analyzer type and its hardware revision text (the board field
// of the descriptor, such as "HWg"), kept in lower case so that "HWg" and "hwg" are one key.
// Ordered by type, then by the hardware text byte for byte.
class Analyzer
{
public:
    Analyzer() = default;
    Analyzer(int type, const QString& hardware);

    int type() const { return m_type; }
    QString hardware() const { return m_hardware; }

    friend bool operator<(const Analyzer& a, const Analyzer& b)
    {
        if (a.m_type != b.m_type)
            return a.m_type < b.m_type;
        return a.m_hardware.toUtf8() < b.m_hardware.toUtf8();
    }
    friend bool operator==(const Analyzer& a, const Analyzer& b)
    {
        return a.m_type == b.m_type && a.m_hardware == b.m_hardware;
    }

private:
    int m_type = 0;
    QString m_hardware;
};

inline uint qHash(const Analyzer& key, uint seed = 0)
{
    return ::qHash(key.type(), seed) ^ ::qHash(key.hardware(), seed);
}

} // namespace Updates
