#include "Vtl15IctXr9SerialWireless.h"

#include "TransportsLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CegMutexTryLocker.h"
#include "Vtl15CmsXr9DeviceList.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15Itg.h"

#include <QtCore/QDebug>
#include <QtCore/QMap>

namespace Vtl15 {

namespace {

// The access code as a decimal number no larger than most; false when it is none.
bool decimalCode(const QVariant& access, uint most, uint& code)
{
    bool ok = false;
    code = access.toString().toUInt(&ok, 10);
    return ok && code <= most;
}

} // namespace

Vtl15IctXr9SerialWireless::Vtl15IctXr9SerialWireless(const QString& moduleName,
                                                     Vtl15CdmXr9::PortFactory factory,
                                                     Vtl15CdmXr9::Sleeper sleeper, QObject* parent)
    : Vtl15IctSerialWireless(moduleName, parent)
    , m_receiver(std::move(factory), std::move(sleeper))
{
    connect(&m_receiver, SIGNAL(signalEstablishmentProgress(float)), this,
            SLOT(slotEstablishmentDongleProgress(float)));
}

Vtl15IctXr9SerialWireless::~Vtl15IctXr9SerialWireless() = default;

bool Vtl15IctXr9SerialWireless::setTerminated(bool terminated)
{
    if (!isBusy())
        return false;
    m_receiver.setTerminated(terminated);
    return Vtl15IctSerialWireless::setTerminated(terminated);
}

void Vtl15IctXr9SerialWireless::slotEstablishmentDongleProgress(float fStageProgress)
{
    emit signalEstablishmentProgress(int(Stage_Receiver),
                                     0.9f * float(m_attempts + 1) * fStageProgress + 0.1f);
}

Status Vtl15IctXr9SerialWireless::createDeviceList(QString& location, QStringList& serials)
{
    // A termination left in the receiver by an earlier operation must not stop this one.
    m_receiver.setTerminated(isTerminated());
    bool opened = false;
    if (!m_receiver.isOpen()) {
        QStringList ports;
        const Status listed = m_receiver.dongleList(ports);
        if (listed == Status_NotFound)
            return listed;
        if (listed != Status_Ok) {
            qWarning() << "Failure to list dongles. Status:" << statusToString(listed);
            return listed;
        }
        // The first port that opens is the receiver used; the list already opened each once.
        for (const QString& port : ports) {
            if (isTerminated())
                break;
            m_receiver.open(port);
            if (m_receiver.isOpen()) {
                opened = true;
                break;
            }
            qWarning() << "Unable to open driver at:" << port
                       << ". Status:" << statusToString(Status_OpenError);
        }
        if (isTerminated()) {
            qCDebug(lcCommunicationTransports) << "Operation"
                                               << "createDeviceList"
                                               << "terminated.";
            if (opened)
                m_receiver.close();
            return Status_Terminated;
        }
        if (!m_receiver.isOpen()) {
            qWarning() << "Failure to open driver.";
            return Status_OpenError;
        }
    }

    Vtl15CmsXr9DeviceList list;
    const Status heard = m_receiver.listDevices(list);
    if (heard != Status_Ok) {
        if (opened)
            m_receiver.close();
        qCDebug(lcCommunicationTransports)
            << "Failure to create device list. Status:" << statusToString(heard);
        return heard;
    }
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    QStringList kept;
    for (const Vtl15CmsXr9SerialNumber& number : list.devices()) {
        const QString serial = QString::fromLatin1(number.number());
        if (!validator) {
            qWarning() << "validator not found";
            continue;
        }
        if (validator->isSerialNumberValid(serial))
            kept.append(serial);
    }
    location = m_receiver.portName();
    if (opened) {
        const Status closed = m_receiver.close();
        if (closed != Status_Ok) {
            qWarning() << "Failure to close driver. Status:" << statusToString(closed);
            return closed;
        }
    }
    serials = kept;
    return Status_Ok;
}

Status Vtl15IctXr9SerialWireless::createFakeDescriptor(Vtl15ImdSerialWireless& descriptor,
                                                       const QString& serial,
                                                       const QString& location)
{
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(name());
    if (!module || !module->moduleDescription()) {
        qWarning() << "module not found:" << name();
        return Status_NotFound;
    }
    Vtl15IcgCommunicator* communicator = module->communicator();
    if (!communicator) {
        qWarning() << "communicator not set for module:" << name();
        return Status_NotFound;
    }
    const Vtl15IcgAnalyzerValidator* validator = communicator->validator();
    if (!validator) {
        qWarning() << "validator not set for module:" << name();
        return Status_NotFound;
    }
    descriptor =
        makeDescriptor(module->moduleDescription()->name(), validator->serialNumberText(serial),
                       QStringLiteral("?"), QStringLiteral("?"), location);
    return Status_Ok;
}

Status Vtl15IctXr9SerialWireless::openPrivate(const QString& location, const QString& serial,
                                              const QVariant& access, bool wait)
{
    Q_UNUSED(wait)
    m_receiver.setTerminated(isTerminated());
    // The code itself never reaches the log.
    uint code = 0;
    if (!decimalCode(access, Vtl15CmsXr9Pin::kMaximum, code)) {
        qWarning() << "Invalid argument.";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsXr9SerialNumber number;
    number.setNumber(serial.toLatin1());
    Vtl15CmsXr9Pin pin;
    pin.setPin(code);
    Vtl15CmsXr9Connection connection;
    connection.setSerialNumber(number);
    connection.setPin(pin);
    return connectReceiver(location, connection);
}

Status Vtl15IctXr9SerialWireless::connectReceiver(const QString& location,
                                                  const Vtl15CmsXr9Connection& connection)
{
    emit signalEstablishmentProgress(int(Stage_Receiver), 0.0f);
    m_receiver.open(location);
    if (!m_receiver.isOpen()) {
        qCDebug(lcCommunicationTransports)
            << "Failure to open driver. Status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    m_attempts = 0;
    if (isTerminated()) {
        dropReceiver();
        qCDebug(lcCommunicationTransports) << "Operation"
                                           << "openPrivateInternal"
                                           << "terminated.";
        return Status_Terminated;
    }
    const Status connected = m_receiver.connect(connection);
    ++m_attempts;
    if (connected == Status_Ok) {
        emit signalEstablishmentProgress(int(Stage_Receiver), 1.0f);
        return Status_Ok;
    }
    if (connected == Status_TimedOut)
        qCDebug(lcCommunicationTransports)
            << "Failed attempt to establish connection with remote device. "
            << "Retry:" << 0 << ". Status:" << statusToString(connected);
    else
        qCDebug(lcCommunicationTransports)
            << "Failure to establish connection with remote device. Status:"
            << statusToString(connected);
    m_receiver.close();
    qCDebug(lcCommunicationTransports) << "Failure to establish connection with remote device."
                                       << "Status:" << statusToString(connected) << "Giving up...";
    return connected;
}

Status Vtl15IctXr9SerialWireless::closePrivate(bool lost, bool patient)
{
    m_receiver.setTerminated(isTerminated());
    if (!m_receiver.isOpen())
        return Status_NotReady;
    if (!lost)
        sendLogout();
    const int attempts = patient ? kPatientDisconnects : 1;
    Status result = Status_Undefined;
    for (int attempt = 0;; ++attempt) {
        result = m_receiver.disconnect();
        if (result != Status_TimedOut)
            break;
        qWarning() << "Failed attempt to terminate connection with remote device."
                   << "Retry:" << attempt << "Status:" << statusToString(result);
        if (attempt + 1 >= attempts) {
            m_receiver.close();
            return Status_TimedOut;
        }
    }
    if (result != Status_Ok)
        qWarning() << "Failure to terminate connection with remote device. Status:"
                   << statusToString(result);
    m_receiver.close();
    return result;
}

Status Vtl15IctXr9SerialWireless::checkConnectionState()
{
    bool connected = false;
    const Status state = m_receiver.isConnected(connected);
    if (state != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to check device connection state. Status:" << statusToString(state);
        return state;
    }
    if (!connected)
        return Status_NotConnected;
    return askIdentity();
}

Status Vtl15IctXr9SerialWireless::writeData(const QByteArray& bytes)
{
    return m_receiver.write(bytes);
}

Status Vtl15IctXr9SerialWireless::readData(QByteArray& bytes)
{
    return m_receiver.read(bytes);
}

bool Vtl15IctXr9SerialWireless::waitForAnswerBytes(int milliseconds)
{
    return m_receiver.waitForReadyRead(milliseconds);
}

Status Vtl15IctXr9SerialWireless::reconnect()
{
    const QString location = m_receiver.portName();
    const Vtl15CmsXr9Connection connection = m_receiver.connection();
    const QVariant pin(int(connection.pin().pin()));

    const Status closed = closePrivate(true, true);
    if (closed != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to 'closePrivate'. Status:" << statusToString(closed);
        return closed;
    }
    const Status opened = connectReceiver(location, connection);
    if (opened != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to 'openPrivate'. Status:" << statusToString(opened);
        return opened;
    }
    const Status post = openPrivatePost(pin);
    if (post != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to 'openPrivatePost'. Status:" << statusToString(post);
        closePrivate(true, true);
        return post;
    }
    return Status_Ok;
}

Status Vtl15IctXr9SerialWireless::processTelegram(Vtl15Itg* telegram, bool retry)
{
    if (telegram == nullptr || !isFamilyTelegram(telegram)) {
        qWarning().noquote() << QStringLiteral("Telegram not a %1 telegram...").arg(familyName());
        return Status_ArgumentInvalid;
    }
    const Vtl15CegMutexTryLocker locker(&m_mutex);
    if (!locker.isLocked()) {
        qWarning() << "Resource busy.";
        return Status_Busy;
    }
    const Status result = repeatProcedure(*telegram, retry, true);
    if (result != Status_Ok && result != Status_TimedOut)
        qCDebug(lcCommunicationTransports)
            << "Failure to process telegram. Status:" << statusToString(result);
    return result;
}

Status Vtl15IctXr9SerialWireless::repeatProcedure(Vtl15Itg& telegram, bool repeat,
                                                  bool reconnectAllowed)
{
    int reconnections = 0;
    // Repeats per error kind; the two CRC failures share one count.
    QMap<int, int> repeats;
    for (;;) {
        const Status result = exchange(telegram, repeat);
        switch (result) {
        case Status_Ok: return result;
        case Status_NotConnected: {
            if (!reconnectAllowed) {
                qCDebug(lcCommunicationTransports)
                    << "Unable to process telegram. Status:" << statusToString(result);
                return result;
            }
            if (reconnections >= kMaximumReconnections) {
                qCDebug(lcCommunicationTransports)
                    << "Maximum retries on error:" << statusToString(result)
                    << "exceeded. Giving up...";
                return result;
            }
            ++reconnections;
            qWarning() << "Reconnecting... Retry:" << reconnections;
            const Status again = reconnect();
            if (again != Status_Ok) {
                qCDebug(lcCommunicationTransports)
                    << "Unable to reconnect. Status:" << statusToString(again);
                return again;
            }
            break;
        }
        case Status_TimedOut:
        case Status_WriteError:
        case Status_ReadError:
        case Status_CrcInvalid:
        case Status_Analyzer_InvalidCrc_Request: {
            const int kind =
                result == Status_Analyzer_InvalidCrc_Request ? int(Status_CrcInvalid) : int(result);
            int& count = repeats[kind];
            if (!repeat || count >= kRepeatsPerError) {
                qCDebug(lcCommunicationTransports)
                    << "Maximum retries on error:" << statusToString(result)
                    << "exceeded. Giving up...";
                return result;
            }
            ++count;
            qWarning() << "Unable to process request. Status:" << statusToString(result)
                       << "Retry:" << count;
            break;
        }
        default:
            qCDebug(lcCommunicationTransports)
                << "Failure to processTelegram:" << statusToString(result);
            return result;
        }
    }
}

Status Vtl15IctXr9SerialWireless::exchange(Vtl15Itg& telegram, bool repeat)
{
    const int waits = repeat ? kWaitsWithRepeats : kWaitsWithoutRepeats;
    const QByteArray request = telegram.request();
    if (request.isEmpty())
        return telegram.status() != Status_Ok ? telegram.status() : Status_ArgumentInvalid;
    const Status written = writeData(request);
    if (written != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to send data. Status:" << statusToString(written);
        return written;
    }

    int expected = firstAnswerBytes(telegram);
    QByteArray answer;
    int waited = 0;
    while (!isTerminated() && waited < waits) {
        if (!waitForAnswerBytes(kDataWaitMs)) {
            ++waited;
            continue;
        }
        QByteArray chunk(expected, Qt::Uninitialized);
        const Status read = readData(chunk);
        if (read != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << QStringLiteral("Failure to receive data. Status: %1").arg(statusToString(read));
            return read;
        }
        if (chunk.isEmpty())
            break;
        answer.append(chunk);
        // The radio brings a long answer in pieces with pauses between them: the waits count
        // the silence since the last piece, not the whole answer. An answer longer than any
        // answer renews them no more, so that a peer that never stops cannot hold the link.
        if (answer.size() <= kUnknownAnswerBytes)
            waited = 0;
        const Status parsed = telegram.setAnswer(answer);
        switch (parsed) {
        case Status_Ok:
        case Status_CrcInvalid:
        case Status_Analyzer_InvalidCrc_Request: return parsed;
        case Status_SizeInvalid:
            expected = remainingAnswerBytes(telegram, answer);
            // More bytes than the frame holds: no answer of this telegram.
            if (expected <= 0)
                return Status_SizeInvalid;
            break;
        case Status_Analyzer_InvalidCrc_Fake: break;
        default: qWarning() << "Error occurred. Status:" << statusToString(parsed); return parsed;
        }
    }
    if (isTerminated()) {
        dropReceiver();
        return Status_Terminated;
    }
    return Status_TimedOut;
}

void Vtl15IctXr9SerialWireless::dropReceiver()
{
    if (m_receiver.isOpen()) {
        m_receiver.disconnect();
        m_receiver.close();
    }
}

int Vtl15IctXr9SerialWireless::firstAnswerBytes(const Vtl15Itg& telegram) const
{
    return telegram.answerSize() == 0 ? kUnknownAnswerBytes : telegram.answerSize();
}

int Vtl15IctXr9SerialWireless::remainingAnswerBytes(const Vtl15Itg& telegram,
                                                    const QByteArray& buffered) const
{
    return telegram.answerSize() - buffered.size();
}

} // namespace Vtl15
