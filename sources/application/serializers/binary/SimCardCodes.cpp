/*
 * Packs SIM codes into fixed 8-byte fields and unpacks them again; both directions build the
 * result in a local and assign it last, so a failure leaves the caller's data alone.
 */
#include "SimCardCodes.h"

#include "Vtl15CssR35String2Stream.h"

namespace Vtl15 {
namespace SimCardCodes {

namespace {
using Text = Vtl15CssR35String2Stream;
}

Status write(const QStringList& codes, QByteArray& output)
{
    QByteArray bytes;
    for (const QString& code : codes) {
        QByteArray field;
        const Status status = Text::writeLatin1(field, code, kCodeBytes, '\0');
        if (status != Status_Ok)
            return status;
        bytes += field;
    }
    output = bytes;
    return Status_Ok;
}

Status read(const QByteArray& input, int count, QStringList& codes)
{
    // Two codes need 16 bytes; a count of 0 accepts only empty input and gives an empty list.
    if (input.size() != count * kCodeBytes)
        return Status_SizeInvalid;
    QStringList read;
    for (int index = 0; index < count; ++index) {
        QString code;
        Text::readLatin1(code, input, index * kCodeBytes, kCodeBytes, '\0');
        read.append(code);
    }
    codes = read;
    return Status_Ok;
}

} // namespace SimCardCodes
} // namespace Vtl15
