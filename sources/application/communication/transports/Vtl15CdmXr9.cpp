/*
 * Runs a radio receiver on a serial port: it sends commands, checks their answers, sets up and
 * drops the radio link, and reads and writes raw bytes. A successful open comes first; it raises
 * DTR and reads the firmware version, which decides whether writes in the transfer state wait for
 * a result on the input lines. Commands go through dongleProcessTelegram, which enters the
 * configuration state, writes, collects the answer and may repeat. The connect and disconnect
 * calls send a command this way and then poll the receiver's state. These paths share m_port,
 * m_dongleState and the m_terminated flag, and close resets the first two.
 */
#include "Vtl15CdmXr9.h"

#include "TransportsLogging.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CegBoolLocker.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmsXr9State.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtcXr9Disconnect.h"
#include "Vtl15CtcXr9ListDevices.h"
#include "Vtl15CtcXr9StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"
#include "Xr9SerialPort.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <cerrno>
#include <cstring>
#include <optional>

namespace Vtl15 {

namespace {

// Attempts of one command with and without retry; answer reads per attempt and their slice.
constexpr int kRetryAttempts = 4;
constexpr int kReadsPerAttempt = 4;
constexpr int kReadSliceMs = 100;
// With the two values above, one unanswered attempt takes about 200 + 4 * 100 = 600 ms, so a
// command with retry gives up after roughly 2.4 s plus the write drains.
constexpr int kAfterWriteMs = 200;
constexpr int kStateChangeMs = 30;
// The reset: the port is closed for a moment and reopened, then RTS and DTR are pulsed.
constexpr int kResetClosedMs = 200;
constexpr int kResetReopenedMs = 100;
constexpr int kResetPulseMs = 200;
constexpr int kResetRecoveryMs = 200;
constexpr int kWriteDrainMs = 100;
// Counted over one whole plainWrite call, not in a row.
constexpr int kMaximumZeroLengthWrites = 10;
constexpr int kConnectTries = 10;
constexpr int kDisconnectTries = 10;
constexpr int kLinkPolls = 60;
// 60 polls with 500 ms between them give a link about 30 s to come up or go down, plus the time of
// the state commands themselves.
constexpr int kLinkPollPauseMs = 500;
// The line-status watch polls every millisecond: first until the receiver has taken the data,
// then while the radio transfer runs.
constexpr int kTransferStartPolls = 200;
// A sleep lasts at least its 1 ms, so the transfer gets 40 s or more to finish, against about 200
// ms for its start.
constexpr int kTransferEndPolls = 40000;
constexpr int kLineStatusPollMs = 1;

// One combination of input lines and its meaning. A null text marks the ordinary outcomes, busy
// and done, which are not logged.
struct LineStatusRow
{
    int lines;
    Status status;
    const char* text;
};

constexpr int kDcd = Xr9Port::Line_CarrierDetect;
constexpr int kDsr = Xr9Port::Line_DataSetReady;
constexpr int kRi = Xr9Port::Line_RingIndicator;

// What the receiver's three input lines say about the radio transfer.
constexpr LineStatusRow kLineStatus[] = {
    {0, Status_Busy, nullptr},
    {kDcd, Status_Ok, nullptr},
    {kDsr, Status_NotConnected, "Dongle: Connection error @ write"},
    {kDcd | kDsr, Status_WriteError, "Dongle: Write error"},
    {kDsr | kRi, Status_NotConnected, "Dongle: Connection error @ read"},
    {kDcd | kDsr | kRi, Status_ReadError, "Dongle: Read error"},
    {kRi, Status_IOError, "Unknown error occurred"},
    {kDcd | kRi, Status_IOError, "Unknown error occurred"},
};

// Finds the row for a line reading; bits other than DCD, DSR and RI are masked off first, so they
// cannot spoil the comparison. The table lists all eight combinations of the three, which leaves
// the busy row at the end as a mere fallback.
const LineStatusRow& lineStatusRow(int lines)
{
    for (const LineStatusRow& row : kLineStatus) {
        if (row.lines == (lines & (kDcd | kDsr | kRi)))
            return row;
    }
    return kLineStatus[0];
}

QString errnoText()
{
    // Copied before anything else, because the string building below may itself change errno.
    const int error = errno;
    return QStringLiteral("Errno: %1: %2").arg(error).arg(QString::fromLocal8Bit(strerror(error)));
}

std::unique_ptr<Xr9Port> serialPort(const QString& name)
{
    return std::make_unique<Xr9SerialPort>(name);
}

// A function-local static is built on first use, so the lock also works for callers that run
// during static initialisation. It guards defaultFactory, which must not be touched without it.
QMutex& defaultFactoryLock()
{
    static QMutex lock;
    return lock;
}

Vtl15CdmXr9::PortFactory& defaultFactory()
{
    static Vtl15CdmXr9::PortFactory factory;
    return factory;
}

// Returns a copy taken under the lock. A driver therefore keeps the factory that was installed
// when it was built, whatever is set later.
Vtl15CdmXr9::PortFactory installedFactory()
{
    QMutexLocker locker(&defaultFactoryLock());
    return defaultFactory() ? defaultFactory() : Vtl15CdmXr9::PortFactory(serialPort);
}

// Blocks the thread without handling events. The value must not be negative, since the cast to
// unsigned would turn it into a very long pause.
void threadSleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace

// The weights add up to 1, so the total progress ends at 1 when both stages are complete. A new
// stage needs the others lowered to match.
const Vtl15CmgMap<int, float> Vtl15CdmXr9::stageWeights = Vtl15CmgMap<int, float>()
    << qMakePair(0, 0.2f) << qMakePair(1, 0.8f);

Vtl15CdmXr9::Vtl15CdmXr9(PortFactory factory, Sleeper sleeper)
    : m_factory(factory ? std::move(factory) : installedFactory())
    , m_sleeper(sleeper ? std::move(sleeper) : Sleeper(threadSleep))
{
    // The string form picks the two-argument overload of the signal by its signature. A wrong
    // signature shows up at run time, not at build time, so keep the text in step with the
    // declarations.
    connect(this, SIGNAL(signalEstablishmentProgress(int, float)), this,
            SLOT(slotEstablishmentProgress(int, float)));
}

void Vtl15CdmXr9::setDefaultPortFactory(PortFactory factory)
{
    QMutexLocker locker(&defaultFactoryLock());
    defaultFactory() = std::move(factory);
}

// The owner closes the port; the driver does not.
Vtl15CdmXr9::~Vtl15CdmXr9() = default;

// Leaves the driver either fully open in the configuration state or closed again: each failure
// after the port is created goes through close, so open can simply be called once more. The
// receiver must answer the version command, so a port that opens but stays silent is refused too.
Status Vtl15CdmXr9::open(const QString& portName)
{
    if (m_port)
        return Status_Busy;
    // A null name is refused here; an empty but non-null one still reaches the factory.
    if (portName.isNull())
        return Status_ArgumentInvalid;
    m_port = m_factory(portName);
    if (!m_port || !m_port->open()) {
        qCDebug(lcCommunicationTransports)
            << "An error occurred during open operation" << errnoText();
        close();
        return Status_OpenError;
    }
    // m_dongleState is still DongleState_Closed here, so this is a real state change and DTR is
    // actually raised.
    const Status entered = setDongleState(DongleState_Configuration);
    if (entered != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to enter state. Status:" << statusToString(entered);
        close();
        return entered;
    }
    // Stays off until the firmware is known; the version text read below decides it.
    m_lineStatusMode = false;
    Vtl15CtcXr9VersionGet version;
    const Status processed = dongleProcessTelegram(version, true);
    if (processed != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to process telegram. Status:" << statusToString(processed);
        close();
        return processed;
    }
    m_lineStatusMode = firmwareHasLineStatus(version.version().firmwareVersion());
    m_connection = Vtl15CmsXr9Connection();
    return Status_Ok;
}

// Does nothing and still reports success when there is no port, so it can be called on any failure
// path. No disconnect command is sent: call deviceDisconnect first if the radio link should be
// dropped by command.
Status Vtl15CdmXr9::close()
{
    if (m_port) {
        // Pending events are handled while the port is still open, so slots may run inside this
        // call. They must not start another operation on this driver; the same holds for read and
        // plainWrite.
        QCoreApplication::processEvents();
        m_port->close();
        m_port.reset();
        m_dongleState = DongleState_Closed;
        m_connection = Vtl15CmsXr9Connection();
        m_lineStatusMode = false;
    }
    return Status_Ok;
}

bool Vtl15CdmXr9::isOpen() const
{
    return m_port && m_port->isOpen();
}

QString Vtl15CdmXr9::portName() const
{
    return m_port ? m_port->portName() : QString();
}

int Vtl15CdmXr9::dongleState() const
{
    return isOpen() ? m_dongleState : int(DongleState_Closed);
}

// Sets DTR for the wanted state: high for configuration, low for transfer. Asking for the present
// state returns at once without a pause, which lets dongleProcessTelegram call this before each
// command at no cost. A reset is passed through, not stayed in: afterwards the former state
// applies again.
Status Vtl15CdmXr9::setDongleState(int state)
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    // DongleState_Closed is refused as a target; close is the way to it.
    if (state < DongleState_Configuration || state > DongleState_Reset)
        return Status_ArgumentInvalid;
    if (state == m_dongleState)
        return Status_Ok;
    sleep(kStateChangeMs);
    switch (state) {
    case DongleState_Configuration:
        m_dongleState = DongleState_Configuration;
        m_port->setDataTerminalReady(true);
        return Status_Ok;
    case DongleState_Transfer:
        m_dongleState = DongleState_Transfer;
        m_port->setDataTerminalReady(false);
        return Status_Ok;
    case DongleState_Reset: return reopenAndReset();
    default: qWarning() << "Value not handled in switch:" << state; return Status_ArgumentInvalid;
    }
}

// Takes about 730 ms: 200 closed, 100 after reopening, 200 for the pulse, 200 to recover and 30 in
// the final setDongleState. The connection and the line status mode are kept when it succeeds.
Status Vtl15CdmXr9::reopenAndReset()
{
    qCDebug(lcCommunicationTransports) << "Closing port";
    m_port->close();
    sleep(kResetClosedMs);
    qCDebug(lcCommunicationTransports) << "Opening port";
    if (!m_port->open()) {
        qCDebug(lcCommunicationTransports)
            << "An error occurred during open operation" << errnoText();
        // This closes the whole driver, not just the port, so m_port is null afterwards. Callers
        // must stop at the returned status and not use the port again.
        close();
        return Status_OpenError;
    }
    if (!m_port->isOpen()) {
        qCDebug(lcCommunicationTransports) << "Port is not open";
        return Status_NotReady;
    }
    sleep(kResetReopenedMs);
    // The old state is remembered and replaced by DongleState_Reset. Without that, the closing
    // setDongleState(previous) would see no change and return before setting DTR, which the pulse
    // has left low.
    const int previous = m_dongleState;
    m_dongleState = DongleState_Reset;
    qCDebug(lcCommunicationTransports) << "Entering reset state";
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    sleep(kResetPulseMs);
    qCDebug(lcCommunicationTransports) << "Exiting reset state";
    m_port->setRequestToSend(false);
    m_port->setDataTerminalReady(false);
    sleep(kResetRecoveryMs);
    // The receiver comes back in the state it had: DTR is applied again.
    return setDongleState(previous);
}

// The buffer is emptied before reading, so after a failure the caller finds no old bytes in it.
// Reading nothing counts as a timeout, and so does a request for zero bytes, which does not touch
// the port.
Status Vtl15CdmXr9::read(QByteArray& bytes)
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    const int most = bytes.size();
    bytes.clear();
    QByteArray buffer(most, '\0');
    const qint64 count = most > 0 ? m_port->read(buffer.data(), most) : 0;
    QCoreApplication::processEvents();
    if (count < 0) {
        qCDebug(lcCommunicationTransports)
            << "An error occurred during read operation"
            << "ErrorString" << m_port->errorString() << QStringLiteral("Status: %1.").arg(count)
            << errnoText();
        return Status_ReadError;
    }
    if (count == 0) {
        qCDebug(lcCommunicationTransports) << "Read operation timed-out";
        return Status_TimedOut;
    }
    // The port may deliver fewer bytes than asked for; the zero filling behind them must not reach
    // the caller.
    buffer.truncate(int(count));
    bytes = buffer;
    return Status_Ok;
}

// Sends all bytes, going on after partial writes, and resets the receiver whenever the port
// accepts nothing. Unread input is lost with each call, so an answer must be read before the next
// write.
Status Vtl15CdmXr9::plainWrite(const QByteArray& bytes)
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    QCoreApplication::processEvents();
    // Stale input is dropped before every write.
    m_port->discardInput();
    int offset = 0;
    int remaining = bytes.size();
    int zeroLengthWrites = 0;
    // Each zero-length write costs a reset, so ten of them take over 7 s before the call gives up.
    while (remaining > 0 && zeroLengthWrites < kMaximumZeroLengthWrites) {
        const qint64 n = m_port->write(bytes.mid(offset, remaining));
        m_port->waitForBytesWritten(kWriteDrainMs);
        if (n > 0) {
            // If 4 of 10 bytes are taken, offset becomes 4 and remaining 6, and the next pass
            // sends the last 6.
            offset += int(n);
            remaining -= int(n);
        } else if (n < 0) {
            qCDebug(lcCommunicationTransports)
                << "An error occurred during write operation"
                << "ErrorString" << m_port->errorString() << QStringLiteral("Status: %1.").arg(n)
                << errnoText();
            return Status_WriteError;
        } else {
            ++zeroLengthWrites;
            qCDebug(lcCommunicationTransports) << "Zero-Length write:" << zeroLengthWrites;
            qCDebug(lcCommunicationTransports) << "Trying to reset dongle...";
            const Status reset = setDongleState(DongleState_Reset);
            // A failed reset may already have removed m_port, so the loop must not go round again.
            if (reset != Status_Ok) {
                qCDebug(lcCommunicationTransports)
                    << "Unable to reset dongle. Status:" << statusToString(reset);
                return reset;
            }
            qCDebug(lcCommunicationTransports) << "Dongle reset finished";
        }
    }
    if (remaining > 0) {
        qCDebug(lcCommunicationTransports)
            << "Maximun number of zero-length writes exceeded. Giving up";
        return Status_WriteError;
    }
    return Status_Ok;
}

// The lines carry a transfer result only in the transfer state; in the configuration state
// lineStatus would answer Status_OperationInvalid and turn a good write into a failure.
Status Vtl15CdmXr9::write(const QByteArray& bytes)
{
    const Status written = plainWrite(bytes);
    if (written != Status_Ok || !m_lineStatusMode || m_dongleState != DongleState_Transfer)
        return written;
    return watchLineStatus();
}

// Works in two phases, because the lines may still show the result of the previous transfer right
// after a write. It first waits for the busy reading and then takes the first other reading as the
// result. Status_TimedOut means that the transfer was not seen to start, Status_NotConnected that
// it did not end in time or that the receiver reported a connection error.
Status Vtl15CdmXr9::watchLineStatus()
{
    bool started = false;
    for (int i = 0; i < kTransferStartPolls && !started; ++i) {
        started = lineStatus() == Status_Busy;
        if (!started)
            sleep(kLineStatusPollMs);
    }
    if (!started)
        return Status_TimedOut;
    for (int i = 0; i < kTransferEndPolls; ++i) {
        const Status status = lineStatus();
        if (status != Status_Busy)
            return status;
        sleep(kLineStatusPollMs);
    }
    return Status_NotConnected;
}

Status Vtl15CdmXr9::lineStatusOf(int lines)
{
    return lineStatusRow(lines).status;
}

// Reads the lines once and logs the error rows. Status_Busy is the one value that keeps
// watchLineStatus waiting in its second phase, so a port that is no longer open ends that wait as
// well.
Status Vtl15CdmXr9::lineStatus() const
{
    if (!isOpen())
        return Status_NotReady;
    switch (m_dongleState) {
    case DongleState_Configuration: return Status_OperationInvalid;
    case DongleState_Transfer: break;
    default: qWarning() << "Invalid dongle state"; return Status_ArgumentInvalid;
    }
    const int lines = m_port->lines();
    const LineStatusRow& row = lineStatusRow(lines);
    if (row.text != nullptr) {
        qCDebug(lcCommunicationTransports) << row.text;
        // These are the rows with RI high and DSR low, which have no meaning of their own, so the
        // levels are logged for diagnosis.
        if (row.status == Status_IOError) {
            const auto level = [lines](int line) {
                return QLatin1String((lines & line) != 0 ? "H" : "L");
            };
            qCDebug(lcCommunicationTransports) << "Line status:"
                                               << QStringLiteral("DCD: %1 DSR: %2 RI:  %3")
                                                      .arg(level(kDcd), level(kDsr), level(kRi));
        }
    }
    return row.status;
}

// The patterns must match the whole trimmed text: "1.03" gives major 1 and minor 3 and is
// accepted, "1.02" is not, and "1.3" fails for want of a second decimal. "r527" is accepted,
// "r526" is not.
bool Vtl15CdmXr9::firmwareHasLineStatus(const QString& firmware)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d)\\.(\\d{2})$"));
    static const QRegularExpression release(QStringLiteral("^r(\\d{3})$"));
    const QString text = firmware.trimmed();
    const QRegularExpressionMatch version = decimal.match(text);
    if (version.hasMatch()) {
        const int major = version.captured(1).toInt();
        const int minor = version.captured(2).toInt();
        return major >= 2 || (major == 1 && minor >= 3);
    }
    const QRegularExpressionMatch number = release.match(text);
    return number.hasMatch() && number.captured(1).toInt() > 526;
}

bool Vtl15CdmXr9::waitForReadyRead(int milliseconds)
{
    if (!isOpen())
        return false;
    // Bytes that have already arrived count as ready. Waiting for new ones instead could run out
    // although the answer is there.
    if (m_port->bytesAvailable() > 0)
        return true;
    return m_port->waitForReadyRead(milliseconds);
}

bool Vtl15CdmXr9::waitForBytesWritten(int milliseconds)
{
    return isOpen() && m_port->waitForBytesWritten(milliseconds);
}

// Sends one command and gathers its answer, leaving the receiver in the configuration state; go
// back to the transfer state before sending analyzer data. With retry, an unanswered command is
// written up to four times, so it must be harmless when the receiver carries it out more than
// once. Failed writes and reads end the call at once; a missing, short or damaged answer leads to
// another attempt.
Status Vtl15CdmXr9::dongleProcessTelegram(Vtl15ItgXr9& telegram, bool retry)
{
    const Status entered = setDongleState(DongleState_Configuration);
    if (entered != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to enter configuration state:" << statusToString(entered);
        return entered;
    }
    // A request that could not be built is not sent: the receiver would take its bytes for
    // another command.
    const QByteArray request = telegram.request();
    if (telegram.status() != Status_Ok || request.isEmpty()) {
        const Status failed =
            telegram.status() != Status_Ok ? telegram.status() : Status_ArgumentInvalid;
        qWarning() << "Failure to build request. Status:" << statusToString(failed);
        return failed;
    }
    const int attempts = retry ? kRetryAttempts : 1;
    for (int i = 0;; ++i) {
        // Checked ahead of the attempt limit, so a termination during the last attempt is reported
        // as such and not as a timeout. It also means that nothing is sent while the flag is set.
        if (m_terminated) {
            qCDebug(lcCommunicationTransports) << "Operation '"
                                               << "dongleProcessTelegram"
                                               << "' terminated";
            return Status_Terminated;
        }
        if (i == attempts) {
            qCDebug(lcCommunicationTransports) << "Operation 'processTelegram' timed-out";
            return Status_TimedOut;
        }
        const Status written = write(request);
        sleep(kAfterWriteMs);
        if (written != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to write data. Status:" << statusToString(written);
            return written;
        }
        // Commands without an answer are done once written; success then says nothing about
        // whether the receiver acted on them.
        if (telegram.answerSize() == 0)
            return Status_Ok;
        // Starts empty for each attempt. Late bytes of the previous attempt are dropped by
        // plainWrite, so two answers do not mix.
        QByteArray buffer;
        int readLimit = kReadsPerAttempt;
        bool crcFailureSeen = false;
        for (int r = 0; !m_terminated && r < readLimit; ++r) {
            if (!waitForReadyRead(kReadSliceMs))
                continue;
            QByteArray bytes(telegram.answerSize(), '\0');
            const Status readStatus = read(bytes);
            if (readStatus != Status_Ok) {
                qCDebug(lcCommunicationTransports)
                    << "ProcessAttempt:" << i << "ReadAttempt:" << r
                    << "Failure to read data. Status:" << statusToString(readStatus);
                return readStatus;
            }
            // The answer may come in pieces, so the whole collection is parsed each time. For an
            // answer of 10 bytes, reads of 6 and 4 are first tried as 6 bytes and then as 10.
            buffer.append(bytes);
            const Status parsed = telegram.setAnswer(buffer);
            if (parsed == Status_Ok)
                return Status_Ok;
            if (parsed == Status_SizeInvalid)
                continue;
            // The first checksum failure allows further reads, up to the usual limit. The second
            // sets the limit to 1, which r has reached by the next test, so the read loop ends and
            // the command is sent again.
            if (parsed == Status_CrcInvalid) {
                if (crcFailureSeen)
                    readLimit = 1;
                crcFailureSeen = true;
                continue;
            }
            qWarning() << "ProcessAttempt:" << i << "ReadAttempt:" << r
                       << "Failure to parse answer. Status:" << statusToString(parsed);
            return parsed;
        }
    }
}

QStringList Vtl15CdmXr9::dongleList()
{
    const UsbSerialIdentity* identity = usbSerialIdentity(QStringLiteral("XR9"));
    if (identity == nullptr)
        return QStringList();
    return dongleList(Vtl15CesUsbSerialEnumerator::ports(identity->vendorId, identity->productId));
}

// Probes each candidate with a full open, including the version command, so a silent port costs
// the whole retry time. The driver must be closed beforehand: with a port open, each open returns
// Status_Busy and the list stays empty. A termination returns the ports found so far.
QStringList Vtl15CdmXr9::dongleList(const QStringList& candidates)
{
    QStringList found;
    for (const QString& candidate : candidates) {
        if (m_terminated) {
            qCDebug(lcCommunicationTransports) << "Operation '"
                                               << "dongleList"
                                               << "' terminated";
            break;
        }
        if (open(candidate) == Status_Ok && close() == Status_Ok)
            found.append(candidate);
    }
    return found;
}

// Asks the receiver for its state. The output is written only on success, so callers preset it and
// must check the status first.
Status Vtl15CdmXr9::fetchState(int& state)
{
    if (!isOpen()) {
        qCDebug(lcCommunicationTransports) << "Device not ready";
        return Status_NotReady;
    }
    Vtl15CtcXr9StateGet telegram;
    const Status processed = dongleProcessTelegram(telegram, true);
    if (processed != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to process telegram. Status:" << statusToString(processed);
        return processed;
    }
    if (telegram.state().state() == Vtl15CmsXr9State::State_Undefined) {
        qWarning() << "Undefined dongle state:" << -1;
        return Status_ArgumentInvalid;
    }
    state = telegram.state().state();
    return Status_Ok;
}

// Connecting, access denied and device locked all give false with Status_Ok; use
// fetchConnectionState where these must be told apart.
Status Vtl15CdmXr9::isConnected(bool& connected)
{
    int state = Vtl15CmsXr9State::State_Undefined;
    const Status fetched = fetchState(state);
    if (fetched != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to fetch state. Status:" << statusToString(fetched);
        return fetched;
    }
    // The range test relies on State_Connected being the lowest and State_DeviceLocked the highest
    // valid value of the enumeration.
    if (state < Vtl15CmsXr9State::State_Connected || state > Vtl15CmsXr9State::State_DeviceLocked) {
        qWarning() << "Invalid state identifier:" << state;
        return Status_ArgumentInvalid;
    }
    connected = state == Vtl15CmsXr9State::State_Connected;
    return Status_Ok;
}

// A link that is still being taken down counts as not disconnected, so deviceDisconnect goes on
// polling until it is gone.
Status Vtl15CdmXr9::isDisconnected(bool& disconnected)
{
    int state = Vtl15CmsXr9State::State_Undefined;
    const Status fetched = fetchState(state);
    if (fetched != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to fetch state. Status:" << statusToString(fetched);
        return fetched;
    }
    if (state < Vtl15CmsXr9State::State_Connected || state > Vtl15CmsXr9State::State_DeviceLocked) {
        qWarning() << "Invalid state identifier:" << state;
        return Status_ArgumentInvalid;
    }
    disconnected = state == Vtl15CmsXr9State::State_Disconnected;
    return Status_Ok;
}

// Sorts the states for a polling caller: connected means done, ended means the link is gone or
// going, and both false means keep waiting. A refusal by the analyzer comes back as an error
// status, with both outputs untouched.
Status Vtl15CdmXr9::fetchConnectionState(bool& connected, bool& ended)
{
    int state = Vtl15CmsXr9State::State_Undefined;
    const Status fetched = fetchState(state);
    if (fetched != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to fetch state. Status:" << statusToString(fetched);
        return fetched;
    }
    switch (state) {
    case Vtl15CmsXr9State::State_Connected:
        connected = true;
        ended = false;
        return Status_Ok;
    case Vtl15CmsXr9State::State_Connecting:
        connected = false;
        ended = false;
        return Status_Ok;
    case Vtl15CmsXr9State::State_Disconnected:
    case Vtl15CmsXr9State::State_Disconnecting:
        connected = false;
        ended = true;
        return Status_Ok;
    case Vtl15CmsXr9State::State_AccessDenied: return Status_Analyzer_AccessDenied;
    case Vtl15CmsXr9State::State_DeviceLocked: return Status_Analyzer_Locked;
    default: qWarning() << "Invalid state identifier:" << state; return Status_ArgumentInvalid;
    }
}

Status Vtl15CdmXr9::listDevices(Vtl15CmsXr9DeviceList& list)
{
    // Emptied first, so a failed search does not leave the devices of an earlier one in the list.
    list.setDevices(QList<Vtl15CmsXr9SerialNumber>());
    Vtl15CtcXr9ListDevices telegram;
    const Status processed = dongleProcessTelegram(telegram, true);
    if (processed != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to list devices. Status:" << statusToString(processed);
        return processed;
    }
    list.setDevices(telegram.deviceList().devices());
    return Status_Ok;
}

// Repeats the connect command until the receiver reports that it is connected or connecting.
// Status_Ok with connected false means the request was accepted but the link is not up yet;
// deviceConnect polls for the rest. Denied access and a locked device end the tries at once.
Status Vtl15CdmXr9::requestConnect(const Vtl15CmsXr9Connection& connection, bool& connected)
{
    bool already = false;
    const Status checked = isConnected(already);
    if (checked != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to fetch connection status. Status:" << statusToString(checked);
        return checked;
    }
    if (already) {
        qCDebug(lcCommunicationTransports) << "Device already connected";
        return Status_Busy;
    }
    for (int i = 0; i < kConnectTries; ++i) {
        if (m_terminated) {
            bool disconnected = false;
            // The outcome is ignored on purpose: the caller gets Status_Terminated either way.
            requestDisconnect(disconnected);
            qCDebug(lcCommunicationTransports) << "Operation '"
                                               << "requestConnect"
                                               << "' terminated";
            return Status_Terminated;
        }
        // The fourth try reports 3 / 10 = 0.3 for stage 0, which its weight of 0.2 turns into 0.06
        // of the total.
        emit signalEstablishmentProgress(0, float(i) / kConnectTries);
        Vtl15CtcXr9Connect telegram;
        telegram.setConnection(connection);
        const Status processed = dongleProcessTelegram(telegram, true);
        if (processed != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to process telegram. Status:" << statusToString(processed);
            return dropRequestedLink(processed);
        }
        // Gives the receiver time to act on the command before its state is read.
        sleep(kAfterWriteMs);
        int state = Vtl15CmsXr9State::State_Undefined;
        const Status fetched = fetchState(state);
        if (fetched != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to fetch state. Status:" << statusToString(fetched);
            return dropRequestedLink(fetched);
        }
        switch (state) {
        case Vtl15CmsXr9State::State_Connected:
        case Vtl15CmsXr9State::State_Connecting:
            connected = state == Vtl15CmsXr9State::State_Connected;
            emit signalEstablishmentProgress(0, 1.0f);
            return Status_Ok;
        case Vtl15CmsXr9State::State_Disconnected:
        case Vtl15CmsXr9State::State_Disconnecting: break;
        case Vtl15CmsXr9State::State_AccessDenied:
            qCDebug(lcCommunicationTransports) << "Unable to connect. Access denied";
            return Status_Analyzer_AccessDenied;
        case Vtl15CmsXr9State::State_DeviceLocked:
            qCDebug(lcCommunicationTransports) << "Unable to connect. Device Locked";
            return Status_Analyzer_Locked;
        default: qWarning() << "Unsupported dongle status:" << state; break;
        }
    }
    qCDebug(lcCommunicationTransports) << "Request to connect not accepted";
    return Status_TimedOut;
}

Status Vtl15CdmXr9::dropRequestedLink(Status status)
{
    // A termination in the middle of a try may come after the connect command went out; the
    // receiver is told to drop the link so that it does not stay connected to the analyzer.
    if (status == Status_Terminated) {
        bool disconnected = false;
        requestDisconnect(disconnected);
    }
    return status;
}

// Runs both stages, the request and then the wait for the link. The receiver is left in the
// configuration state, so call setDongleState with the transfer state before exchanging data with
// the analyzer.
Status Vtl15CdmXr9::deviceConnect(const Vtl15CmsXr9Connection& connection)
{
    // A default-constructed connection stands for "no analyzer", as in m_connection after close,
    // so it cannot be connected to.
    if (connection == Vtl15CmsXr9Connection()) {
        qWarning() << "Invalid argument";
        return Status_ArgumentInvalid;
    }
    // Otherwise a finished stage 1 of an earlier connection would still count, and the total would
    // start near 0.8.
    m_stageProgress.clear();
    bool connected = false;
    const Status requested = requestConnect(connection, connected);
    if (requested != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Unable to process request to connect. Status:" << statusToString(requested);
        return requested;
    }
    // Skipped entirely when the request already found the link up.
    for (int i = 0; !m_terminated && !connected && i < kLinkPolls; ++i) {
        emit signalEstablishmentProgress(1, float(i) / kLinkPolls);
        bool ended = false;
        const Status fetched = fetchConnectionState(connected, ended);
        if (fetched != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to fetch connection status. Status:" << statusToString(fetched);
            return fetched;
        }
        if (ended) {
            bool disconnected = false;
            requestDisconnect(disconnected);
            qCDebug(lcCommunicationTransports)
                << "Request to establish connection terminated remotely";
            // Leaves connected false, so a link ended by the other side is reported below as
            // Status_TimedOut.
            break;
        }
        if (!connected)
            sleep(kLinkPollPauseMs);
    }
    // Tested even when the link has just come up: a termination requested by then drops it again.
    if (m_terminated) {
        bool disconnected = false;
        requestDisconnect(disconnected);
        qCDebug(lcCommunicationTransports) << "Operation '"
                                           << "deviceConnect"
                                           << "' terminated";
        return Status_Terminated;
    }
    if (!connected) {
        qCDebug(lcCommunicationTransports) << "Unable to establish connection";
        return Status_TimedOut;
    }
    // Stored only now, so connection() names an analyzer only after its link has been established.
    m_connection = connection;
    emit signalEstablishmentProgress(1, 1.0f);
    return Status_Ok;
}

Status Vtl15CdmXr9::requestDisconnect(bool& disconnected)
{
    // A termination that was asked for does not stop the disconnection; it stays asked for. One
    // asked for while the disconnection runs is left as it comes.
    std::optional<Vtl15CegBoolLocker> keepTermination;
    // The locker is created only if the flag is set, so that a termination nobody asked for is not
    // set at the end. With the flag still up, dongleProcessTelegram would return before sending
    // the disconnect command.
    if (m_terminated.load())
        keepTermination.emplace(&m_terminated, Vtl15CegBoolLocker::Mode_FalseThenTrue);

    bool already = false;
    const Status checked = isDisconnected(already);
    if (checked != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Failure to fetch connection status. Status:" << statusToString(checked);
        return checked;
    }
    if (already) {
        disconnected = true;
        return Status_Ok;
    }
    for (int i = 0; i < kDisconnectTries; ++i) {
        if (m_terminated) {
            qCDebug(lcCommunicationTransports) << "Operation '"
                                               << "requestDisconnect"
                                               << "' terminated";
            return Status_Terminated;
        }
        Vtl15CtcXr9Disconnect telegram;
        const Status processed = dongleProcessTelegram(telegram, true);
        if (processed != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to process telegram. Status:" << statusToString(processed);
            return processed;
        }
        sleep(kAfterWriteMs);
        int state = Vtl15CmsXr9State::State_Undefined;
        const Status fetched = fetchState(state);
        if (fetched != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to fetch state. Status:" << statusToString(fetched);
            return fetched;
        }
        // Disconnecting is accepted as well, but with disconnected false; the caller then has to
        // poll for the end, as deviceDisconnect does.
        if (state == Vtl15CmsXr9State::State_Disconnected
            || state == Vtl15CmsXr9State::State_Disconnecting) {
            disconnected = state == Vtl15CmsXr9State::State_Disconnected;
            return Status_Ok;
        }
        // A state outside the known range is only logged, and the command is tried again.
        if (state < Vtl15CmsXr9State::State_Connected
            || state > Vtl15CmsXr9State::State_DeviceLocked)
            qWarning() << "Unsupported dongle status:" << state;
    }
    qCDebug(lcCommunicationTransports) << "Request to disconnect not accepted";
    return Status_TimedOut;
}

// Drops the link and waits until the receiver confirms it. If a termination is already set, the
// command still goes out, but the wait for a link that is slow to go down ends with
// Status_Terminated.
Status Vtl15CdmXr9::deviceDisconnect()
{
    bool disconnected = false;
    const Status requested = requestDisconnect(disconnected);
    if (requested != Status_Ok) {
        qCDebug(lcCommunicationTransports)
            << "Unable to process request to disconnect. Status:" << statusToString(requested);
        return requested;
    }
    for (int i = 0; !disconnected; ++i) {
        if (m_terminated) {
            qCDebug(lcCommunicationTransports) << "Operation '"
                                               << "deviceDisconnect"
                                               << "' terminated";
            return Status_Terminated;
        }
        if (i == kLinkPolls) {
            qCDebug(lcCommunicationTransports) << "Unable to terminate connection";
            return Status_TimedOut;
        }
        const Status checked = isDisconnected(disconnected);
        if (checked != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to fetch connection status. Status:" << statusToString(checked);
            return checked;
        }
        if (!disconnected)
            sleep(kLinkPollPauseMs);
    }
    // Reached only once the disconnection is confirmed; after an error or timeout connection()
    // still names the analyzer.
    m_connection = Vtl15CmsXr9Connection();
    return Status_Ok;
}

// Turns the progress of one stage into the total and emits it through the one-argument signal,
// which is not connected to this slot and so does not call it again. With stage 0 at 1.0 and stage
// 1 at poll 30 of 60, the total is 0.2 * 1.0 + 0.8 * 0.5 = 0.6.
void Vtl15CdmXr9::slotEstablishmentProgress(int iStage, float fProgress)
{
    if (!stageWeights.contains(iStage)) {
        qWarning() << "Invalid stage identifier:" << iStage;
        return;
    }
    m_stageProgress[iStage] = fProgress;
    // Summed afresh from all stages each time; one that has not reported yet counts as 0.
    float total = 0.0f;
    for (auto it = stageWeights.cbegin(); it != stageWeights.cend(); ++it)
        total += it.value() * m_stageProgress.value(it.key(), 0.0f);
    emit signalEstablishmentProgress(total);
}

} // namespace Vtl15
