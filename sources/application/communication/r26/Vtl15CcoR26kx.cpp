/*
 * Reads and changes the serial settings of the analyzer through one telegram each, chosen by the
 * operation's type. Reading copies the answer into the operation. Changing first tells the
 * analyzer, then waits, and then moves the local port to the same settings if the transport is a
 * serial one. The outcome of an exchange is both returned and stored in the operation, while a
 * refused type or argument is only returned.
 */
#include "Vtl15CcoR26kx.h"

#include "Vtl15CetR26Processor.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotPortSettingsSet.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15CtcR26kxPortSettingsSet.h"
#include "Vtl15IctSerial.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>

namespace Vtl15 {

Vtl15CcoR26kx::Vtl15CcoR26kx(Vtl15Ict* transport, Vtl15IetR26Processor* processor, QObject* parent)
    : Vtl15Ico(parent)
    , m_transport(transport)
    , m_processor(processor != nullptr ? processor : Vtl15CetR26Processor::standard())
{
}

Vtl15CcoR26kx::~Vtl15CcoR26kx() = default;

// Has to agree with the switch in process, which refuses every other type. The set is built on the
// first call and shared afterwards.
QSet<Vtl15Imo::Operation> Vtl15CcoR26kx::supportedOperations() const
{
    static const QSet<Vtl15Imo::Operation> kOperations = {Vtl15Imo::Operation_PortSettingsGet,
                                                          Vtl15Imo::Operation_PortSettingsSet};
    return kOperations;
}

Status Vtl15CcoR26kx::process(Vtl15Imo& operation)
{
    switch (operation.type()) {
    case Vtl15Imo::Operation_PortSettingsGet: return portSettingsGet(operation);
    case Vtl15Imo::Operation_PortSettingsSet: return portSettingsSet(operation);
    default:
        qWarning() << "invalid operation:" << int(operation.type());
        return Status_ArgumentInvalid;
    }
}

Status Vtl15CcoR26kx::portSettingsGet(Vtl15Imo& operation)
{
    auto* get = dynamic_cast<Vtl15CmotPortSettingsGet*>(&operation);
    if (get == nullptr) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26kxPortSettingsGet telegram;
    const Status status = m_processor->process(&telegram);
    operation.setStatus(status);
    if (status != Status_Ok) {
        qWarning() << "unable to get port settings. status: " << statusToString(status);
        return status;
    }
    // The operation carries plain integers, so the four serial port values are converted one by
    // one. After a failed exchange its settings stay untouched and only its status changes.
    const Vtl15CmsR26kxPortSettings& read = telegram.portSettings();
    get->setBaudRate(qint32(read.baudRate()));
    get->setParity(qint32(read.parity()));
    get->setStopBits(qint32(read.stopBits()));
    get->setFlowControl(qint32(read.flowControl()));
    return Status_Ok;
}

Status Vtl15CcoR26kx::portSettingsSet(Vtl15Imo& operation)
{
    const auto* set = dynamic_cast<const Vtl15CmotPortSettingsSet*>(&operation);
    if (set == nullptr) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    // The reverse conversion: a baud rate of 9600 becomes QSerialPort::Baud9600, whose numeric
    // value is the rate itself.
    const Vtl15CmsR26kxPortSettings wanted(
        QSerialPort::BaudRate(set->baudRate()), QSerialPort::Parity(set->parity()),
        QSerialPort::StopBits(set->stopBits()), QSerialPort::FlowControl(set->flowControl()));
    Vtl15CtcR26kxPortSettingsSet telegram;
    telegram.setPortSettings(wanted);
    Status status = m_processor->process(&telegram);
    operation.setStatus(status);
    if (status != Status_Ok) {
        qWarning() << "unable to set port settings. status: " << statusToString(status);
        return status;
    }

    // Reached only once the analyzer has accepted the settings; the pause separates that exchange
    // from the switch of the local port. It blocks the calling thread.
    QThread::msleep(kLineSwitchDelayMs);
    auto* serial = dynamic_cast<Vtl15IctSerial*>(m_transport);
    // With no transport or one that is not serial there is no local line to change, and the
    // successful status of the telegram stands.
    if (serial == nullptr)
        return status;
    // Starts from the present settings so that whatever else they hold is kept, and only the four
    // negotiated values are replaced.
    Vtl15CmtsSettings line = serial->portSettings();
    line.setBaudRate(wanted.baudRate());
    line.setParity(wanted.parity());
    line.setStopBits(wanted.stopBits());
    line.setFlowControl(wanted.flowControl());
    status = serial->changePortSettings(line);
    // Overwrites the success stored after the telegram. A failure here therefore means that the
    // analyzer took the new settings but the local port reported an error.
    operation.setStatus(status);
    if (status != Status_Ok)
        qWarning() << "unable to set port settings. status: " << statusToString(status);
    return status;
}

} // namespace Vtl15
