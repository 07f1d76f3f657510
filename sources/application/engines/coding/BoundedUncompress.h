#pragma once

#include <QtCore/QByteArray>

namespace Vtl15 {

// Inflates a block in qCompress's form (the uncompressed length as four big-endian bytes, then a
// zlib stream) without letting the block decide how much memory it takes: a block that declares
// more than maxBytes is refused before anything is inflated, and one whose stream goes on past
// its declared length is refused once it has passed it. Output grows with what the stream gives,
// not with what the header claims. False, with output emptied, also for a truncated or corrupt
// stream; the length 0 alone (qCompress's form of no bytes) gives true and no bytes. Reentrant.
bool uncompressBounded(const QByteArray& block, int maxBytes, QByteArray* output);

} // namespace Vtl15
