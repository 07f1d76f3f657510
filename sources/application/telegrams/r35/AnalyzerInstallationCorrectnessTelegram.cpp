#include "AnalyzerInstallationCorrectnessTelegram.h"

#include "R35TelegramsLogging.h"

#include <typeinfo>

namespace Vtl {

namespace {

using Record = AnalyzerInstallationCorrectness;

// Where each result lies in the answer and where it goes, in record order.
struct Result
{
    int offset;
    void (Record::*set)(int);
};

const Result kResults[] = {
    {16, &Record::setVoltageRms}, {17, &Record::setCurrentRms}, {23, &Record::setCurrentSum},
    {18, &Record::setVoltagePhi}, {19, &Record::setCurrentPhi}, {20, &Record::setFrequency},
};

constexpr int kLargestAnalyzerByte = 2;

int codeOf(quint8 byte)
{
    return byte > kLargestAnalyzerByte ? Record::Correctness_NotAvailable : int(byte) + 1;
}

} // namespace

AnalyzerInstallationCorrectnessTelegram::AnalyzerInstallationCorrectnessTelegram()
    : Vtl15::Vtl15ItgR35(Consts::TelegramIdentifier_Settings_InstallationCorrectness,
                         Consts::TelegramOperation_Read)
{
}

AnalyzerInstallationCorrectnessTelegram::~AnalyzerInstallationCorrectnessTelegram() = default;

Vtl15::Vtl15ItgR35* AnalyzerInstallationCorrectnessTelegram::clone() const
{
    return new AnalyzerInstallationCorrectnessTelegram(*this);
}

bool AnalyzerInstallationCorrectnessTelegram::isEqual(const Vtl15::Vtl15ItgR35& other) const
{
    return typeid(other) == typeid(*this) && Vtl15::Vtl15ItgR35::isEqual(other);
}

Vtl15::Status AnalyzerInstallationCorrectnessTelegram::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return setStatus(Vtl15::Status_Ok);
}

Vtl15::Status AnalyzerInstallationCorrectnessTelegram::setAnswerPayload(const QByteArray& payload)
{
    Record record;
    if (payload.size() < kMinimumAnswerBytes) {
        qCDebug(lcTelegramsR35) << "installation correctness answer too short:" << payload.size();
    } else {
        for (const Result& result : kResults)
            (record.*result.set)(codeOf(quint8(payload.at(result.offset))));
    }
    m_record = record;
    return setStatus(Vtl15::Status_Ok);
}

} // namespace Vtl
