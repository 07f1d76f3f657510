/*
 * Converts a bound string to and from a fixed-width UTF-8 field. Writing shortens a copy of the
 * text until its bytes leave room for a zero, then pads; reading stops at the first zero, so
 * padding never reaches the string.
 */
#include "Vtl15CssmgFixedWidthText.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssmgFixedWidthText::Vtl15CssmgFixedWidthText(QString* text, int widthBytes)
    : m_text(text)
    , m_widthBytes(widthBytes)
{
}

Vtl15CssmgFixedWidthText::~Vtl15CssmgFixedWidthText() = default;

Status Vtl15CssmgFixedWidthText::serialize(QByteArray& output)
{
    if (m_text == nullptr || m_widthBytes < 1)
        return Status_ArgumentInvalid;
    QString text = *m_text;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() >= m_widthBytes) {
        qWarning() << "serialized size" << bytes.size() << "exceeds specified width" << m_widthBytes
                   << ". String will be truncated";
    }
    // At width 4, "abcd" loses its d and leaves three bytes plus one zero. The loop ends at the
    // empty text at the latest, because the width is at least 1.
    while (bytes.size() >= m_widthBytes) {
        // Drop a whole character: a surrogate pair goes as one, so that no half of it is left to
        // become an invalid UTF-8 sequence.
        int drop = 1;
        if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate()
            && text.at(text.size() - 2).isHighSurrogate())
            drop = 2;
        text.chop(drop);
        bytes = text.toUtf8();
    }
    bytes.append(QByteArray(m_widthBytes - bytes.size(), '\0'));
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssmgFixedWidthText::deserialize(const QByteArray& input)
{
    if (m_text == nullptr)
        return Status_ArgumentInvalid;
    const int end = input.indexOf('\0');
    *m_text = QString::fromUtf8(end < 0 ? input : input.left(end));
    return Status_Ok;
}

} // namespace Vtl15
