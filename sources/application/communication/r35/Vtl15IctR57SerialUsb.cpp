#include "Vtl15IctR57SerialUsb.h"

#include "Vtl15CtsR57AnalyzerStatus.h"

#include <QtCore/QStringList>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

Vtl15IctR57SerialUsb::Vtl15IctR57SerialUsb(const QString& moduleName, const QString& family,
                                           QObject* parent)
    : Vtl15IctR35SerialUsb(moduleName, family, parent)
{
}

Vtl15IctR57SerialUsb::~Vtl15IctR57SerialUsb() = default;

int Vtl15IctR57SerialUsb::analyzerState()
{
    const std::unique_ptr<Vtl15CtsR35AnalyzerStatus> status = createStatusTelegram();
    if (processTelegram(status.get(), false) != Status_Ok
        || status->errorCode() != Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok)
        return int(AnalyzerStateSpace::AnalyzerState_Error);
    return int(status->record().analyzerState());
}

void Vtl15IctR57SerialUsb::applySettings(QSerialPort& port)
{
    port.setBaudRate(kBaudRate, QSerialPort::AllDirections);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    setupParity(port);
}

void Vtl15IctR57SerialUsb::setupParity(QSerialPort& port)
{
    port.setParity(QSerialPort::NoParity);
}

std::unique_ptr<Vtl15CtsR35AnalyzerStatus> Vtl15IctR57SerialUsb::createStatusTelegram() const
{
    return std::make_unique<Vtl15CtsR57AnalyzerStatus>();
}

} // namespace Vtl15
