#include "Vtl15IestRowReader.h"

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

QString Vtl15IestRowReader::className() const
{
    return QStringLiteral("Vtl15IestRowReader");
}

} // namespace Vtl15
