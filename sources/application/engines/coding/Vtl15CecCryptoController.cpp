/*
 * Decrypts AES-128 blocks in place with tables computed at compile time, and holds one analyzer
 * key for the whole process. A key is expanded once into round key words, which each block then
 * uses from the last round back to the first; without an accepted key, decryption is refused. The
 * process-wide key sits behind a mutex and is separate from the round keys of an object: setting
 * it changes no existing controller.
 */
#include "Vtl15CecCryptoController.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace {

// GF(2^8) with the AES reduction polynomial x^8 + x^4 + x^3 + x + 1.
constexpr quint8 kReductionLowBits = 0x1B;
constexpr quint8 kAffineConstant = 0x63;

// Doubles in GF(2^8): when the top bit is shifted out, the reduction value is XOR-ed in, so 0x80
// gives 0x1B while 0x40 gives 0x80.
constexpr quint8 timesTwo(quint8 value)
{
    return quint8((value << 1) ^ ((value & 0x80) ? kReductionLowBits : 0));
}

constexpr quint8 rotateLeft(quint8 value, int bits)
{
    return quint8((value << bits) | (value >> (8 - bits)));
}

// The constant tables of the cipher: logarithms and powers of the generator 3, the substitution
// box and its inverse, and the products used by the inverse column mixing.
struct AesTables
{
    std::array<quint8, 256> exponent{};
    std::array<quint8, 256> logarithm{};
    std::array<quint8, 256> substitution{};
    std::array<quint8, 256> inverseSubstitution{};
    std::array<quint8, 256> times9{};
    std::array<quint8, 256> times11{};
    std::array<quint8, 256> times13{};
    std::array<quint8, 256> times14{};
};

// Adds logarithms instead of multiplying: 2 times 3 is 25 + 1 = 26, and entry 26 of the powers is
// 6. Zero has no logarithm and needs its own branch. The exponents repeat after 255 steps, hence
// the modulus.
constexpr quint8 multiply(const AesTables& tables, quint8 a, quint8 b)
{
    if (a == 0 || b == 0)
        return 0;
    return tables.exponent[(tables.logarithm[a] + tables.logarithm[b]) % 255];
}

constexpr AesTables makeTables()
{
    AesTables tables;
    quint8 power = 1;
    // The powers of 3 pass through all 255 non-zero bytes before repeating, so this loop gives
    // each of them its logarithm. It must finish before the inverses and products below are looked
    // up.
    for (int i = 0; i < 255; ++i) {
        tables.exponent[i] = power;
        tables.logarithm[power] = quint8(i);
        power = quint8(power ^ timesTwo(power)); // times the generator 3
    }
    tables.exponent[255] = tables.exponent[0];

    for (int a = 0; a < 256; ++a) {
        // The inverse of 3^n is 3^(255 - n); the modulus brings a = 1, whose logarithm is 0, back
        // to entry 0. Zero counts as its own inverse, which makes its substitution the affine
        // constant 0x63.
        const quint8 inverse = a == 0 ? 0 : tables.exponent[(255 - tables.logarithm[a]) % 255];
        const quint8 s =
            quint8(inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2)
                   ^ rotateLeft(inverse, 3) ^ rotateLeft(inverse, 4) ^ kAffineConstant);
        tables.substitution[a] = s;
        tables.inverseSubstitution[s] = quint8(a);
    }
    for (int a = 0; a < 256; ++a) {
        tables.times9[a] = multiply(tables, quint8(a), 9);
        tables.times11[a] = multiply(tables, quint8(a), 11);
        tables.times13[a] = multiply(tables, quint8(a), 13);
        tables.times14[a] = multiply(tables, quint8(a), 14);
    }
    return tables;
}

constexpr AesTables kTables = makeTables();

static_assert(kTables.substitution[0x00] == 0x63 && kTables.substitution[0x01] == 0x7C
                  && kTables.substitution[0x53] == 0xED && kTables.substitution[0xFF] == 0x16,
              "FIPS-197 substitution box");
static_assert(kTables.inverseSubstitution[0x63] == 0x00
                  && kTables.inverseSubstitution[0x16] == 0xFF,
              "inverse substitution box");

constexpr int kWordsPerKey = Vtl15CecCryptoController::kKeySizeBytes / 4;

quint32 substituteWord(quint32 word)
{
    return (quint32(kTables.substitution[(word >> 24) & 0xFF]) << 24)
        | (quint32(kTables.substitution[(word >> 16) & 0xFF]) << 16)
        | (quint32(kTables.substitution[(word >> 8) & 0xFF]) << 8)
        | quint32(kTables.substitution[word & 0xFF]);
}

// The analyzer key given by the program; guarded because imports decode on worker threads.
QMutex& overrideMutex()
{
    // A function-local static is built on first use, so a call made during static initialisation
    // of another source file still finds it ready.
    static QMutex mutex;
    return mutex;
}

QByteArray& overrideKey()
{
    static QByteArray key;
    return key;
}

} // namespace

Vtl15CecCryptoController::Vtl15CecCryptoController(const quint8 (&key)[kKeySizeBytes])
{
    expandKey(key);
}

Vtl15CecCryptoController::Vtl15CecCryptoController(const KeyRecord& key)
{
    expandKey(key.data());
}

Vtl15CecCryptoController::~Vtl15CecCryptoController()
{
    clearKey();
}

bool Vtl15CecCryptoController::setKey(const quint8* key, int sizeBytes)
{
    // A refused key also wipes the earlier one, so decryption after a failed change reports a
    // missing key instead of going on with the old one.
    if (key == nullptr || sizeBytes != kKeySizeBytes) {
        clearKey();
        return false;
    }
    expandKey(key);
    return true;
}

void Vtl15CecCryptoController::clearKey()
{
    // Through a volatile pointer so that the wipe is not dropped as a dead store.
    volatile quint32* words = m_roundKeys.data();
    for (int i = 0; i < kExpandedKeyWords; ++i)
        words[i] = 0;
    m_noKey = true;
}

void Vtl15CecCryptoController::expandKey(const quint8* key)
{
    for (int i = 0; i < kWordsPerKey; ++i) {
        m_roundKeys[i] = (quint32(key[4 * i]) << 24) | (quint32(key[4 * i + 1]) << 16)
            | (quint32(key[4 * i + 2]) << 8) | quint32(key[4 * i + 3]);
    }
    quint8 roundConstant = 1;
    for (int i = kWordsPerKey; i < kExpandedKeyWords; ++i) {
        quint32 word = m_roundKeys[i - 1];
        if (i % kWordsPerKey == 0) {
            // Every fourth word is rotated by one byte, substituted and XOR-ed with the round
            // constant in its high byte. The constant doubles in the field: 1 for word 4, 2 for
            // word 8, and 0x1B after 0x80.
            word = substituteWord((word << 8) | (word >> 24)) ^ (quint32(roundConstant) << 24);
            roundConstant = timesTwo(roundConstant);
        }
        m_roundKeys[i] = m_roundKeys[i - kWordsPerKey] ^ word;
    }
    m_noKey = false;
}

Vtl15CecCryptoController::DecryptError
Vtl15CecCryptoController::decryptBlocks(quint8* data, std::size_t lengthBytes) const
{
    // All checks come before the first write, so an error leaves the data unchanged. A length of 0
    // passes the multiple test, but a null pointer is still refused.
    if (m_noKey)
        return DecryptError_NoKey;
    if (lengthBytes % kBlockSizeBytes != 0)
        return DecryptError_LengthNotBlockMultiple;
    if (data == nullptr)
        return DecryptError_NullData;
    // Each block is decrypted on its own, without chaining, so the result of one does not depend
    // on its neighbours.
    for (std::size_t offset = 0; offset < lengthBytes; offset += kBlockSizeBytes)
        decryptBlock(data + offset);
    return DecryptError_None;
}

// The state is kept in the block's own order: byte 4 * r + c is row r, column c. The round key
// byte of row r, column c is byte r of key word c.
void Vtl15CecCryptoController::addRoundKey(quint8* state, int round) const
{
    // Block byte 1 is row 0, column 1 here, whereas FIPS-197 puts it in row 1, column 0. A library
    // AES therefore matches only if each block is transposed before and after.
    for (int c = 0; c < 4; ++c) {
        const quint32 word = m_roundKeys[4 * round + c];
        for (int r = 0; r < 4; ++r)
            state[4 * r + c] ^= quint8(word >> (24 - 8 * r));
    }
}

namespace {

// Rotates row r right by r places, then undoes the substitution.
void inverseShiftAndSubstitute(quint8* state)
{
    for (int r = 0; r < 4; ++r) {
        quint8* row = state + 4 * r;
        // The row is overwritten in place, so its old bytes are kept first. In row 1, column 0
        // takes the byte of column 3: (0 - 1 + 4) % 4 = 3; adding 4 keeps the index from going
        // negative.
        const quint8 original[4] = {row[0], row[1], row[2], row[3]};
        for (int c = 0; c < 4; ++c)
            row[c] = kTables.inverseSubstitution[original[(c - r + 4) % 4]];
    }
}

void inverseMixColumns(quint8* state)
{
    // Multiplies each column by the inverse mixing matrix, whose rows are rotations of 14, 11, 13,
    // 9. All four bytes are read before any is replaced, since every result depends on all of
    // them.
    for (int c = 0; c < 4; ++c) {
        const quint8 a0 = state[c];
        const quint8 a1 = state[4 + c];
        const quint8 a2 = state[8 + c];
        const quint8 a3 = state[12 + c];
        state[c] =
            kTables.times14[a0] ^ kTables.times11[a1] ^ kTables.times13[a2] ^ kTables.times9[a3];
        state[4 + c] =
            kTables.times9[a0] ^ kTables.times14[a1] ^ kTables.times11[a2] ^ kTables.times13[a3];
        state[8 + c] =
            kTables.times13[a0] ^ kTables.times9[a1] ^ kTables.times14[a2] ^ kTables.times11[a3];
        state[12 + c] =
            kTables.times11[a0] ^ kTables.times13[a1] ^ kTables.times9[a2] ^ kTables.times14[a3];
    }
}

} // namespace

void Vtl15CecCryptoController::decryptBlock(quint8* block) const
{
    addRoundKey(block, kRoundCount);
    // The round key is added before the column mixing is undone; exchanging the two would require
    // round keys that are themselves inverse-mixed. The final encryption round has no column
    // mixing, so the steps for it, split around this loop, undo none.
    for (int round = kRoundCount - 1; round >= 1; --round) {
        inverseShiftAndSubstitute(block);
        addRoundKey(block, round);
        inverseMixColumns(block);
    }
    inverseShiftAndSubstitute(block);
    addRoundKey(block, 0);
}

bool Vtl15CecCryptoController::setAnalyzerKeyOverride(const QByteArray& key)
{
    // A key of the wrong size is refused and leaves an earlier override in force.
    if (key.size() != kKeySizeBytes)
        return false;
    QMutexLocker locker(&overrideMutex());
    overrideKey() = key;
    return true;
}

void Vtl15CecCryptoController::clearAnalyzerKeyOverride()
{
    QMutexLocker locker(&overrideMutex());
    overrideKey().clear();
}

QByteArray Vtl15CecCryptoController::analyzerKeyOverride()
{
    QMutexLocker locker(&overrideMutex());
    // The returned copy is made before the locker releases the mutex, so a concurrent change
    // cannot disturb it. It is empty when no override is set.
    return overrideKey();
}
