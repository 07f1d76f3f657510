#pragma once

#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One recording held by an analyzer: its index directory (the record number), name, time range,
// whether it was recorded with norm (standard) data, and its size in bytes.
class Vtl15CpiRegistrationRecord
{
public:
    // Empty: index 0, no name, a range with both ends invalid, not standard, size 0.
    Vtl15CpiRegistrationRecord() = default;
    Vtl15CpiRegistrationRecord(quint32 indexDir, const QString& name,
                               const Vtl15CmtDateTimeRange& range, bool standard, qint64 size);
    Vtl15CpiRegistrationRecord(const Vtl15CpiRegistrationRecord&) = default;
    Vtl15CpiRegistrationRecord& operator=(const Vtl15CpiRegistrationRecord&) = default;
    virtual ~Vtl15CpiRegistrationRecord() = default;

    quint32 indexDir() const { return m_indexDir; }
    void setIndexDir(quint32 indexDir) { m_indexDir = indexDir; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const Vtl15CmtDateTimeRange& range() const { return m_range; }
    void setRange(const Vtl15CmtDateTimeRange& range) { m_range = range; }
    bool isStandard() const { return m_standard; }
    void setStandard(bool standard) { m_standard = standard; }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }

    // The key by which a container keeps its records in order.
    quint32 recordNumber() const { return m_indexDir; }

    // All five fields equal.
    bool operator==(const Vtl15CpiRegistrationRecord& other) const;
    bool operator!=(const Vtl15CpiRegistrationRecord& other) const { return !(*this == other); }

private:
    quint32 m_indexDir = 0;
    QString m_name;
    Vtl15CmtDateTimeRange m_range;
    bool m_standard = false;
    qint64 m_size = 0;
};

// "[Vtl15::Vtl15CpiRegistrationRecord]", then one line per field: " IndexDir:", " Name:",
// " Range:", " isStandard:", " Size:".
QDebug operator<<(QDebug debug, const Vtl15CpiRegistrationRecord& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CpiRegistrationRecord)
