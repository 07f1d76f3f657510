/*
 * Converts the data of a file read answer to and from a little-endian 32-bit length followed by
 * the bytes themselves. The window in the record must be set beforehand, as both directions check
 * the data against it. Writing demands exactly the requested count, whereas reading also accepts
 * less.
 */
#include "Vtl15CssR26maFileRead_Answer.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <limits>

namespace Vtl15 {

Vtl15CssR26maFileRead_Answer::Vtl15CssR26maFileRead_Answer(Vtl15CmaR26FileRead* record)
    : m_record(record)
{
}

Vtl15CssR26maFileRead_Answer::~Vtl15CssR26maFileRead_Answer() = default;

Status Vtl15CssR26maFileRead_Answer::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const QByteArray& data = m_record->data();
    if (quint32(data.size()) != m_record->seekInfo().size()) {
        qWarning() << "file read answer does not match its window:" << data.size()
                   << "bytes, window:" << m_record->seekInfo().size();
        return Status_ArgumentInvalid;
    }
    QByteArray image(kLengthBytes, '\0');
    qToLittleEndian<quint32>(quint32(data.size()), image.data());
    image.append(data);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26maFileRead_Answer::deserialize(const QByteArray& input)
{
    Status status = Status_Ok;
    const int dataBytes = remainingBytes(input, &status);
    // The length bytes are taken off the input size, which remainingBytes() has just shown to be
    // at least 4, so the difference is not negative.
    if (status != Status_Ok || input.size() - kLengthBytes != dataBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    // With a window of 100 bytes, an answer of 60 is accepted and one of 101 is refused.
    if (quint32(dataBytes) > m_record->seekInfo().size())
        return Status_ArgumentInvalid;
    m_record->setData(input.mid(kLengthBytes));
    return Status_Ok;
}

int Vtl15CssR26maFileRead_Answer::remainingBytes(const QByteArray& received, Status* status)
{
    if (received.size() < kLengthBytes) {
        if (status != nullptr)
            *status = Status_SizeInvalid;
        return 0;
    }
    if (status != nullptr)
        *status = Status_Ok;
    // No answer that long can arrive; the count is capped at half the int range so that the
    // fixed bytes the callers add to it cannot overflow.
    const quint32 length = qFromLittleEndian<quint32>(received.constData());
    // The cap is 1073741823, so an announced length of 0xFFFFFFFF does not turn into a negative
    // int.
    constexpr quint32 kLargest = quint32(std::numeric_limits<int>::max() / 2);
    return int(qMin(length, kLargest));
}

} // namespace Vtl15
