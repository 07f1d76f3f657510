/*
 * Turns a little-endian signed 16-bit count of hundredths into a little-endian float, so -125
 * becomes -1.25.
 */
#include "Vtl15CeimPQAFragmentInt16Div100ToFloat.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

void Vtl15CeimPQAFragmentInt16Div100ToFloat::convert(uchar* row, const uchar* payload)
{
    const qint16 hundredths = qFromLittleEndian<qint16>(payload + m_sourceOffset);
    qToLittleEndian(float(hundredths / 100.0), row + m_destinationOffset);
}

} // namespace Vtl15
