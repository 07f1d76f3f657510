#include "AnalyzerInstallationCorrectnessTelegram.h"

#include "R35TelegramsLogging.h"

#include <typeinfo>

namespace Vtl {

namespace {

using Record = AnalyzerInstallationCorrectness;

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
    // A short answer leaves every result "not available"; the rest of a live container is read.
    Record record;
    if (record.readAnswerPayload(payload) != Vtl15::Status_Ok)
        qCDebug(lcTelegramsR35) << "installation correctness answer too short:" << payload.size();
    m_record = record;
    return setStatus(Vtl15::Status_Ok);
}

} // namespace Vtl
