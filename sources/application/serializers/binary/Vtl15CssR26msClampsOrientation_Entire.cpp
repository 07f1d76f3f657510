/*
 * Turns four clamp directions into four signed bytes and back. Both directions walk the same wire
 * list, so a byte's position alone names its wire. Writing builds a local image and hands it over
 * at the end, and reading fills a local record that is assigned after the last byte has passed its
 * check. A reversed clamp on L2 alone gives the bytes 01 FF 01 01.
 */
#include "Vtl15CssR26msClampsOrientation_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QList>

namespace Vtl15 {

namespace {

constexpr qint8 kReversed = -1;
constexpr qint8 kNormal = 1;

// Byte i of the block belongs to the i-th wire.
const QList<Wire>& clampsOrientationWires()
{
    static const QList<Wire> s_clampsOrientationWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
    return s_clampsOrientationWires;
}

} // namespace

Vtl15CssR26msClampsOrientation_Entire::Vtl15CssR26msClampsOrientation_Entire(
    Vtl15CmsR26ClampsOrientation* record)
    : m_record(record)
{
}

Vtl15CssR26msClampsOrientation_Entire::~Vtl15CssR26msClampsOrientation_Entire() = default;

Status Vtl15CssR26msClampsOrientation_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image;
    for (Wire wire : clampsOrientationWires())
        image.append(char(m_record->isInverted(wire) ? kReversed : kNormal));
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msClampsOrientation_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "Invalid argument size:" << input.size() << "Expecting:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26ClampsOrientation read;
    for (int i = 0; i < clampsOrientationWires().size(); ++i) {
        const qint8 value = qint8(input.at(i));
        // Zero is refused like any other value, because a byte must state one of the two
        // directions explicitly.
        if (value != kReversed && value != kNormal) {
            qWarning() << "Invalid value:" << int(value);
            return Status_ArgumentInvalid;
        }
        read.setInverted(clampsOrientationWires().at(i), value == kReversed);
    }
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
