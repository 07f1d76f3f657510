/*
 * Supplies the default behaviour that row readers share: the row flag, an index lookup built on
 * seeking, and the check of record length against what the columns need.
 */
#include "Vtl15IestRowReader.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IestRowReader::Vtl15IestRowReader(Vtl15CmtDateTimeSpan span, quint8 rowFlag)
    : m_span(span)
    , m_rowFlag(rowFlag)
{
}

Vtl15IestRowReader::~Vtl15IestRowReader() = default;

quint8 Vtl15IestRowReader::rowFlag() const
{
    return m_rowFlag;
}

int Vtl15IestRowReader::rowDataSize() const
{
    return 0;
}

void Vtl15IestRowReader::keepRowBytes(bool) { }

qint64 Vtl15IestRowReader::indexAtOrAfter(Vtl15CmtDateTime t)
{
    // The seek must run first, since currentIndex() is then asked for the row it reached.
    return seekAtOrAfter(t).isValid() ? currentIndex() : -1;
}

bool Vtl15IestRowReader::holdsRequiredRecord(quint64 recordSize) const
{
    // The required size starts at 0, so every record passes until setRequiredRecordSize() raises
    // it.
    if (recordSize >= m_requiredRecordSize)
        return true;
    // A cut or damaged entry: its key count promises more records than it holds.
    qWarning() << "A1 records shorter than their columns" << recordSize << m_requiredRecordSize;
    return false;
}

QString Vtl15IestRowReader::className() const
{
    return QStringLiteral("Vtl15IestRowReader");
}

} // namespace Vtl15
