// fuzz-links: vtl_engines_storage
// Feeds arbitrary bytes to the decoder of analyzer identification records, with a fixed test key,
// and checks what every answer must satisfy: no crash, a record only for 112 bytes naming one of
// the record models, and the three readers agreeing with the decoder. The bytes are also coded
// with the test key and decoded again, so that the field parsing sees arbitrary decoded records.

#include "AnalyzerIdentification.h"
#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray kFuzzKey = QByteArray::fromHex("5f3c9a0b7e21d4468c0fa1b2c3d4e5f6");

void check(const QByteArray& bytes, const QByteArray* expectedPlain)
{
    Vtl15::Status status = Vtl15::Status_Undefined;
    const std::unique_ptr<Vtl15::AnalyzerIdentityRecord> record =
        Vtl15::decodeIdentityRecord(bytes, &status);
    if (bool(record) != (status == Vtl15::Status_Ok))
        std::abort();
    if (record
        && (bytes.size() != Vtl15::AnalyzerIdentityRecord::kSizeBytes
            || !Vtl15::isIdentityRecordModel(*record)))
        std::abort();
    if (record && expectedPlain && record->bytes() != *expectedPlain)
        std::abort();

    QString model = QStringLiteral("unchanged");
    QString firmware = model;
    QString serial = model;
    const bool read = Vtl15::readAnalyzerIdentity(model, firmware, serial, bytes);
    if (read != bool(record))
        std::abort();
    if (!read && (model != QLatin1String("unchanged") || firmware != model || serial != model))
        std::abort();
    if (read
        && (model != Vtl15::identityRecordModelName(*record) || serial.size() > 6
            || firmware
                != Vtl15::firmwareVersionText(record->firmwareMajor(), record->firmwareMinor())))
        std::abort();
    if (Vtl15::identityFirmwareVersion(bytes).isNull() == read)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool keySet = Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    if (!keySet)
        std::abort();

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    check(bytes, nullptr);
    if (bytes.size() == Vtl15::AnalyzerIdentityRecord::kSizeBytes) {
        const QByteArray coded = TestAes::Encryptor(kFuzzKey).encryptTransposed(bytes);
        check(coded, &bytes);
    }
    return 0;
}
