#include "BoundedUncompress.h"

#include <QtCore/QtEndian>

#include <zlib.h>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kLengthBytes = 4;
// The output grows by at most this much per inflate step.
constexpr int kStepBytes = 64 * 1024;

} // namespace

bool uncompressBounded(const QByteArray& block, int maxBytes, QByteArray* output)
{
    output->clear();
    if (block.size() < kLengthBytes || maxBytes < 0)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(block.constData());
    if (declared > quint32(maxBytes))
        return false;
    // qCompress gives an empty input as the length 0 alone, without a stream.
    if (block.size() == kLengthBytes)
        return declared == 0;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData())) + kLengthBytes;
    stream.avail_in = uInt(block.size() - kLengthBytes);
    QByteArray plain;
    int result = Z_OK;
    // One byte of room past the declared length, so that a stream longer than it declares is
    // seen as such instead of as one that merely ran out of room.
    const qint64 limit = qint64(declared) + 1;
    while (result == Z_OK) {
        const int produced = int(stream.total_out);
        const int room = int(std::min<qint64>(kStepBytes, limit - produced));
        if (room <= 0)
            break;
        plain.resize(produced + room);
        stream.next_out = reinterpret_cast<Bytef*>(plain.data()) + produced;
        stream.avail_out = uInt(room);
        // With room given, Z_BUF_ERROR means the block ended before its stream did.
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const qint64 total = qint64(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || total > qint64(declared))
        return false;
    plain.resize(int(total));
    *output = plain;
    return true;
}

} // namespace Vtl15
