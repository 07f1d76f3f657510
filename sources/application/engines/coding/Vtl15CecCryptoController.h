#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <array>
#include <cstddef>

// AES-128 block decoder of the analyzers' identification records: holds the expanded key and
// decodes 16-byte blocks in place (ECB, no chaining, no padding). The analyzers fill the AES state
// row by row, so a block is the transpose of its standard FIPS-197 form. Also keeps the process's
// analyzer key when it is given through the program instead of the setting. An object is used by
// one thread at a time; the tables are constants shared by all.
class Vtl15CecCryptoController
{
public:
    static constexpr int kKeySizeBytes = 16;
    static constexpr int kBlockSizeBytes = 16;
    static constexpr int kRoundCount = 10;
    static constexpr int kExpandedKeyWords = 4 * (kRoundCount + 1);

    using KeyRecord = std::array<quint8, kKeySizeBytes>;

    // Results of decryptBlocks(); the numbers appear in the decoder's log.
    enum DecryptError : int {
        DecryptError_None = 0,
        DecryptError_NoKey = 1,
        DecryptError_LengthNotBlockMultiple = 2,
        DecryptError_NullData = 3
    };

    // Without key: every decryption fails with DecryptError_NoKey until setKey succeeds.
    Vtl15CecCryptoController() = default;
    explicit Vtl15CecCryptoController(const quint8 (&key)[kKeySizeBytes]);
    explicit Vtl15CecCryptoController(const KeyRecord& key);
    Vtl15CecCryptoController(const Vtl15CecCryptoController&) = default;
    Vtl15CecCryptoController& operator=(const Vtl15CecCryptoController&) = default;
    // Overwrites the expanded key.
    virtual ~Vtl15CecCryptoController();

    // Expands a key of exactly 16 bytes. Any other size (or a null pointer) leaves the object
    // without key and returns false.
    bool setKey(const quint8* key, int sizeBytes);
    bool hasKey() const { return !m_noKey; }
    void clearKey();

    // Decodes every 16-byte block of data in place. A length of 0 succeeds and changes nothing;
    // on failure nothing is changed.
    DecryptError decryptBlocks(quint8* data, std::size_t lengthBytes) const;

    // The analyzer key given by the program (16 bytes); it takes the place of the setting that
    // storedAnalyzerKey() reads otherwise. A key of another size is refused (false, nothing
    // changed). Thread-safe; the key is never logged.
    static bool setAnalyzerKeyOverride(const QByteArray& key);
    // Returns to the key of the setting.
    static void clearAnalyzerKeyOverride();
    // The key given by setAnalyzerKeyOverride(), empty when none is given.
    static QByteArray analyzerKeyOverride();

private:
    void expandKey(const quint8* key);
    void decryptBlock(quint8* block) const;
    void addRoundKey(quint8* state, int round) const;

    std::array<quint32, kExpandedKeyWords> m_roundKeys{};
    bool m_noKey = true;
};
