/*
 * Converts the point status flags of a log update to and from one byte per point, in point order.
 * One table holds the byte for each flag and is used forwards for writing and backwards for
 * reading. A value outside the table stops either direction before the output or the record is
 * touched.
 */
#include "Vtl15CssR26maFileLogUpdate_Entire.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<bool, int> s_logUpdateStatusCodes = Vtl15CmgMap<bool, int>()
    << qMakePair(false, 0) << qMakePair(true, 1);

} // namespace

Vtl15CssR26maFileLogUpdate_Entire::Vtl15CssR26maFileLogUpdate_Entire(Vtl15CmaR26LogUpdate* record)
    : m_record(record)
{
}

Vtl15CssR26maFileLogUpdate_Entire::~Vtl15CssR26maFileLogUpdate_Entire() = default;

Status Vtl15CssR26maFileLogUpdate_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image;
    for (int point = 0; point < Vtl15CmaR26LogUpdate::kPointCount; ++point) {
        const quint8 flag = m_record->pointStatus(point);
        // This check has to come before the lookup, where flag == 1 would turn a stored 2 into
        // false and write it as 0.
        if (flag > 1) {
            qWarning() << "invalid point status:" << (flag != 0);
            return Status_ArgumentInvalid;
        }
        image.append(char(s_logUpdateStatusCodes.value(flag == 1)));
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26maFileLogUpdate_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // Decoded into a copy: a bad byte after good ones must not leave half an update behind.
    Vtl15CmaR26LogUpdate record = *m_record;
    for (int point = 0; point < Vtl15CmaR26LogUpdate::kPointCount; ++point) {
        const int code = quint8(input.at(point));
        // Looks the byte up among the table's values: 1 gives a list holding true, while 2 gives
        // an empty list and is refused. The two codes differ, so there is at most one match.
        const QList<bool> flags = s_logUpdateStatusCodes.keys(code);
        if (flags.isEmpty()) {
            qWarning() << "invalid point status value:" << input.at(point);
            return Status_ArgumentInvalid;
        }
        record.setPointStatus(point, flags.first() ? 1 : 0);
    }
    *m_record = record;
    return Status_Ok;
}

} // namespace Vtl15
