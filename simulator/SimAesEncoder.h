#pragma once

#include <QtCore/QByteArray>

#include <array>

namespace Vtl {

// AES-128 encryption of 16-byte blocks (ECB, no padding) in the analyzers' block order: the state
// is filled row by row, byte 4 * r + c being row r, column c, the transpose of the FIPS-197 form.
// The simulator codes its identification files with it; the program only ever decodes
// (Vtl15CecCryptoController), so this encoder lives with the simulator.
class SimAesEncoder
{
public:
    static constexpr int kKeyBytes = 16;
    static constexpr int kBlockBytes = 16;

    // A key of another size leaves the encoder without key: encrypt() then fails.
    explicit SimAesEncoder(const QByteArray& key);

    bool hasKey() const { return m_hasKey; }
    // Every block of data, coded; empty when there is no key or data is no whole number of blocks.
    QByteArray encrypt(const QByteArray& data) const;

private:
    static constexpr int kRounds = 10;

    void encryptBlock(quint8* state) const;
    void addRoundKey(quint8* state, int round) const;

    std::array<quint32, 4 * (kRounds + 1)> m_roundKeys{};
    bool m_hasKey = false;
};

} // namespace Vtl
