#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <array>

// Test-only AES-128 encryption written straight from FIPS-197, with its own field arithmetic, so
// that tests can build coded analyzer records and check the decoder against an independent
// implementation. Not for production use: the program only ever decodes.
namespace TestAes {

inline quint8 multiply(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b != 0) {
        if (b & 1)
            product ^= a;
        a = quint8((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
        b >>= 1;
    }
    return product;
}

inline const std::array<quint8, 256>& substitutionBox()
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
            quint8 s = 0x63;
            for (int bit = 0; bit < 8; ++bit) {
                const int v =
                    ((inverse >> bit) ^ (inverse >> ((bit + 4) % 8)) ^ (inverse >> ((bit + 5) % 8))
                     ^ (inverse >> ((bit + 6) % 8)) ^ (inverse >> ((bit + 7) % 8)))
                    & 1;
                s ^= quint8(v << bit);
            }
            table[a] = s;
        }
        return table;
    }();
    return box;
}

// The block as a 4x4 byte matrix, transposed (the analyzers' row-by-row state order).
inline QByteArray transposeBlocks(const QByteArray& data)
{
    QByteArray out = data;
    for (int offset = 0; offset + 16 <= data.size(); offset += 16) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c)
                out[offset + 4 * r + c] = data[offset + r + 4 * c];
        }
    }
    return out;
}

// AES-128 encryption in ECB mode, FIPS-197 byte order (state filled column by column).
class Encryptor
{
public:
    explicit Encryptor(const QByteArray& key)
    {
        const auto& box = substitutionBox();
        for (int i = 0; i < 16; ++i)
            m_roundKeys[i] = quint8(key.at(i));
        quint8 roundConstant = 1;
        for (int i = 16; i < 176; i += 4) {
            quint8 t[4] = {m_roundKeys[i - 4], m_roundKeys[i - 3], m_roundKeys[i - 2],
                           m_roundKeys[i - 1]};
            if (i % 16 == 0) {
                const quint8 first = t[0];
                t[0] = quint8(box[t[1]] ^ roundConstant);
                t[1] = box[t[2]];
                t[2] = box[t[3]];
                t[3] = box[first];
                roundConstant = multiply(roundConstant, 2);
            }
            for (int j = 0; j < 4; ++j)
                m_roundKeys[i + j] = quint8(m_roundKeys[i - 16 + j] ^ t[j]);
        }
    }

    QByteArray encrypt(const QByteArray& plain) const
    {
        QByteArray out = plain;
        for (int offset = 0; offset + 16 <= out.size(); offset += 16)
            encryptBlock(reinterpret_cast<quint8*>(out.data()) + offset);
        return out;
    }

    // The coded form the analyzers write: transpose, encrypt, transpose.
    QByteArray encryptTransposed(const QByteArray& plain) const
    {
        return transposeBlocks(encrypt(transposeBlocks(plain)));
    }

private:
    void encryptBlock(quint8* s) const
    {
        const auto& box = substitutionBox();
        addRoundKey(s, 0);
        for (int round = 1; round <= 10; ++round) {
            for (int i = 0; i < 16; ++i)
                s[i] = box[s[i]];
            // Row r (bytes r, r + 4, r + 8, r + 12) rotates left by r.
            quint8 t[16];
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c)
                    t[r + 4 * c] = s[r + 4 * ((c + r) % 4)];
            }
            for (int i = 0; i < 16; ++i)
                s[i] = t[i];
            if (round != 10) {
                for (int c = 0; c < 4; ++c) {
                    quint8* col = s + 4 * c;
                    const quint8 a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                    col[0] = quint8(multiply(a0, 2) ^ multiply(a1, 3) ^ a2 ^ a3);
                    col[1] = quint8(a0 ^ multiply(a1, 2) ^ multiply(a2, 3) ^ a3);
                    col[2] = quint8(a0 ^ a1 ^ multiply(a2, 2) ^ multiply(a3, 3));
                    col[3] = quint8(multiply(a0, 3) ^ a1 ^ a2 ^ multiply(a3, 2));
                }
            }
            addRoundKey(s, round);
        }
    }

    void addRoundKey(quint8* s, int round) const
    {
        for (int i = 0; i < 16; ++i)
            s[i] ^= m_roundKeys[16 * round + i];
    }

    std::array<quint8, 176> m_roundKeys{};
};

} // namespace TestAes
