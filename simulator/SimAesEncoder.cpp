#include "SimAesEncoder.h"

namespace Vtl {

namespace {

quint8 timesTwo(quint8 a)
{
    return quint8((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

quint8 multiply(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b != 0) {
        if (b & 1)
            product ^= a;
        a = timesTwo(a);
        b >>= 1;
    }
    return product;
}

// The substitution box from its definition: the multiplicative inverse, then the affine map.
const std::array<quint8, 256>& substitution()
{
    static const std::array<quint8, 256> box = [] {
        std::array<quint8, 256> table{};
        for (int a = 0; a < 256; ++a) {
            quint8 inverse = 0;
            for (int b = 1; b < 256 && a != 0; ++b) {
                if (multiply(quint8(a), quint8(b)) == 1) {
                    inverse = quint8(b);
                    break;
                }
            }
            quint8 s = inverse;
            quint8 x = inverse;
            for (int i = 0; i < 4; ++i) {
                x = quint8((x << 1) | (x >> 7));
                s ^= x;
            }
            table[size_t(a)] = quint8(s ^ 0x63);
        }
        return table;
    }();
    return box;
}

quint32 substituteWord(quint32 word)
{
    const auto& box = substitution();
    return (quint32(box[(word >> 24) & 0xFF]) << 24) | (quint32(box[(word >> 16) & 0xFF]) << 16)
        | (quint32(box[(word >> 8) & 0xFF]) << 8) | quint32(box[word & 0xFF]);
}

} // namespace

SimAesEncoder::SimAesEncoder(const QByteArray& key)
{
    if (key.size() != kKeyBytes)
        return;
    const auto* bytes = reinterpret_cast<const quint8*>(key.constData());
    for (int i = 0; i < 4; ++i) {
        m_roundKeys[size_t(i)] = (quint32(bytes[4 * i]) << 24) | (quint32(bytes[4 * i + 1]) << 16)
            | (quint32(bytes[4 * i + 2]) << 8) | quint32(bytes[4 * i + 3]);
    }
    quint8 roundConstant = 1;
    for (int i = 4; i < int(m_roundKeys.size()); ++i) {
        quint32 word = m_roundKeys[size_t(i - 1)];
        if (i % 4 == 0) {
            word = substituteWord((word << 8) | (word >> 24)) ^ (quint32(roundConstant) << 24);
            roundConstant = timesTwo(roundConstant);
        }
        m_roundKeys[size_t(i)] = m_roundKeys[size_t(i - 4)] ^ word;
    }
    m_hasKey = true;
}

QByteArray SimAesEncoder::encrypt(const QByteArray& data) const
{
    if (!m_hasKey || data.size() % kBlockBytes != 0)
        return QByteArray();
    QByteArray coded = data;
    for (int offset = 0; offset < coded.size(); offset += kBlockBytes)
        encryptBlock(reinterpret_cast<quint8*>(coded.data() + offset));
    return coded;
}

void SimAesEncoder::addRoundKey(quint8* state, int round) const
{
    for (int c = 0; c < 4; ++c) {
        const quint32 word = m_roundKeys[size_t(4 * round + c)];
        for (int r = 0; r < 4; ++r)
            state[4 * r + c] ^= quint8(word >> (24 - 8 * r));
    }
}

void SimAesEncoder::encryptBlock(quint8* state) const
{
    const auto& box = substitution();
    const auto substituteAndShift = [&box](quint8* s) {
        // Row r rotates left by r places.
        for (int r = 0; r < 4; ++r) {
            quint8* row = s + 4 * r;
            const quint8 original[4] = {row[0], row[1], row[2], row[3]};
            for (int c = 0; c < 4; ++c)
                row[c] = box[original[(c + r) % 4]];
        }
    };
    const auto mixColumns = [](quint8* s) {
        for (int c = 0; c < 4; ++c) {
            const quint8 a0 = s[c];
            const quint8 a1 = s[4 + c];
            const quint8 a2 = s[8 + c];
            const quint8 a3 = s[12 + c];
            s[c] = quint8(timesTwo(a0) ^ (timesTwo(a1) ^ a1) ^ a2 ^ a3);
            s[4 + c] = quint8(a0 ^ timesTwo(a1) ^ (timesTwo(a2) ^ a2) ^ a3);
            s[8 + c] = quint8(a0 ^ a1 ^ timesTwo(a2) ^ (timesTwo(a3) ^ a3));
            s[12 + c] = quint8((timesTwo(a0) ^ a0) ^ a1 ^ a2 ^ timesTwo(a3));
        }
    };
    addRoundKey(state, 0);
    for (int round = 1; round < kRounds; ++round) {
        substituteAndShift(state);
        mixColumns(state);
        addRoundKey(state, round);
    }
    substituteAndShift(state);
    addRoundKey(state, kRounds);
}

} // namespace Vtl
