#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Memory usage of one measurement point as the analyzer reports it: its share of the card in
// percent, the bytes allocated to it and the bytes it uses.
class Vtl15CmgPointUsage
{
public:
    Vtl15CmgPointUsage() = default;
    Vtl15CmgPointUsage(const Vtl15CmgPointUsage&) = default;
    Vtl15CmgPointUsage& operator=(const Vtl15CmgPointUsage&) = default;
    virtual ~Vtl15CmgPointUsage() = default;

    float quota() const { return m_quota; }
    void setQuota(float quota) { m_quota = quota; }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }
    qint64 used() const { return m_used; }
    void setUsed(qint64 used) { m_used = used; }

    // Quotas compare as floats, so a quota that is not a number is never equal.
    friend bool operator==(const Vtl15CmgPointUsage& a, const Vtl15CmgPointUsage& b);
    friend bool operator!=(const Vtl15CmgPointUsage& a, const Vtl15CmgPointUsage& b)
    {
        return !(a == b);
    }

private:
    float m_quota = 0.0f;
    qint64 m_size = 0;
    qint64 m_used = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgPointUsage)
