/*
 * Decodes an encrypted identity record and derives the model name, firmware version and serial
 * number from it. Both readers go through decodeIdentityRecord, which checks size, key, decoding
 * and model in that order and yields no record at the first failure. The text helpers turn raw
 * record bytes into strings.
 */
#include "AnalyzerIdentification.h"

#include "ModelFacts.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecAES.h"

#include <QtCore/QLatin1String>

namespace Vtl15 {

namespace {

constexpr char kVariantLetterPs = 'P';
constexpr int kMinorVersionDigits = 2;

const QString& variantSuffixPs()
{
    static const QString suffix = QStringLiteral("-PS");
    return suffix;
}

// Lets callers that need no reason pass null for the status.
void setStatus(Status* status, Status value)
{
    if (status != nullptr)
        *status = value;
}

} // namespace

std::unique_ptr<AnalyzerIdentityRecord> decodeIdentityRecord(const QByteArray& bytes,
                                                             Status* status)
{
    if (bytes.size() != AnalyzerIdentityRecord::kSizeBytes) {
        setStatus(status, Status_SizeInvalid);
        return nullptr;
    }
    const QByteArray key = storedAnalyzerKey();
    if (key.isEmpty()) {
        setStatus(status, Status_NotSet);
        return nullptr;
    }
    // Decoding works in place, so it gets a copy and the caller's bytes stay encoded.
    QByteArray decoded = bytes;
    if (Vtl15CecAES(key).decode(decoded) != Status_Ok) {
        setStatus(status, Status_ArgumentInvalid);
        return nullptr;
    }
    std::unique_ptr<AnalyzerIdentityRecord> record =
        AnalyzerIdentityRecord::fromDecodedBytes(decoded);
    // Successful decoding is not enough: the bytes must also form a record whose full name, suffix
    // included, is a Linux meter model.
    if (!record || !isIdentityRecordModel(*record)) {
        setStatus(status, Status_NoMatch);
        return nullptr;
    }
    setStatus(status, Status_Ok);
    return record;
}

QString identityRecordModelName(const AnalyzerIdentityRecord& record)
{
    // A zero variant byte becomes an empty string here and so adds no suffix. The letter P turns a
    // name field X1 into X1-PS.
    const QString variant = asciiUntilNul(QByteArray(1, char(record.variantLetter())));
    const bool isPs = variant == QLatin1Char(kVariantLetterPs);
    return record.modelNameField() + (isPs ? variantSuffixPs() : QString());
}

bool isIdentityRecordModel(const AnalyzerIdentityRecord& record)
{
    // The Linux meters identify themselves by such a record.
    return isLinuxMeterModel(identityRecordModelName(record));
}

bool readAnalyzerIdentity(QString& modelName, QString& firmwareVersion, QString& serialNumber,
                          const QByteArray& bytes)
{
    const std::unique_ptr<AnalyzerIdentityRecord> record = decodeIdentityRecord(bytes);
    // The outputs are assigned only after the record is accepted, so a failure leaves all three as
    // they were.
    if (!record)
        return false;
    modelName = identityRecordModelName(*record);
    firmwareVersion = firmwareVersionText(record->firmwareMajor(), record->firmwareMinor());
    serialNumber = record->serialNumber();
    return true;
}

QString identityFirmwareVersion(const QByteArray& bytes)
{
    const std::unique_ptr<AnalyzerIdentityRecord> record = decodeIdentityRecord(bytes);
    if (!record)
        return QString();
    return firmwareVersionText(record->firmwareMajor(), record->firmwareMinor());
}

// The minor number is padded to at least two digits, not cut to two: 1 and 5 give 1.05, 1 and 123
// give 1.123.
QString firmwareVersionText(quint8 major, quint8 minor)
{
    return QString::number(major) + QLatin1Char('.')
        + QStringLiteral("%1").arg(uint(minor), kMinorVersionDigits, 10, QLatin1Char('0'));
}

QString asciiUntilNul(const QByteArray& bytes)
{
    // Without a NUL the whole array is converted, so a field that fills its space needs no
    // terminator.
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
}

} // namespace Vtl15
