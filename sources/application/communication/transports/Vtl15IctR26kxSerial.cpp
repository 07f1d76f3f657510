/*
 * Finds analyzers on serial ports, opens a link to one of them and carries its telegrams over
 * QSerialPort. A scan probes port and line-setting pairs and fills m_found; openDevice takes its
 * settings from that list, so a scan must have found the analyzer before it can be opened.
 * Telegrams pass from processTelegram through exchangeWithRepeats (repeats on a wrong CRC) and
 * exchange (sends and waits) down to writeData and readData. Scans and links share the one m_port,
 * and m_settings, which sets the answer wait and the chunk size of the exchange in progress.
 * m_current is valid only once the analyzer has identified itself on the link.
 */
#include "Vtl15IctR26kxSerial.h"

#include "AnswerChunks.h"
#include "ConnectionFilter.h"
#include "OneExchange.h"
#include "R26SessionLogin.h"
#include "R26kxSerialLine.h"
#include "SerialMediumSource.h"
#include "TransportsLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CesSerialEnumerator.h"
#include "Vtl15CpdSerialPort.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IctSerialUsb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtSerialPort/QSerialPort>

#include <cerrno>
#include <cstring>

namespace Vtl15 {

Vtl15IctR26kxSerial::Vtl15IctR26kxSerial(const QString& moduleName, QObject* parent)
    : Vtl15IctSerial(moduleName, parent)
{
}

Vtl15IctR26kxSerial::~Vtl15IctR26kxSerial() = default;

// A copy, so the caller's descriptor does not follow a later close or change of settings.
Vtl15CmdR26kxSerial Vtl15IctR26kxSerial::current() const
{
    return m_current;
}

// The settings of the last successful open or change, a probe's included; closing the port does
// not reset them.
Vtl15CmtsSettings Vtl15IctR26kxSerial::portSettings() const
{
    return m_settings;
}

Status Vtl15IctR26kxSerial::portNames(QStringList& ports)
{
    // The system's ports and the serial devices configured beside them (a pseudo-terminal is
    // not among the system's).
    ports = Vtl15CesSerialEnumerator::ports();
    return Status_Ok;
}

// Virtual, so that a subclass can supply another serial number; deviceList asks once per scan, and
// a change made during the scan has no effect on it.
QString Vtl15IctR26kxSerial::connectionFilter() const
{
    return scanConnectionFilter();
}

bool Vtl15IctR26kxSerial::probe(const Vtl15CmtsSettings& settings, Vtl15CmdR26kxSerial& descriptor)
{
    // The telegrams sent here go out with retry false, so a silent port costs one send and one
    // answer wait per telegram instead of three sends of three waits.
    bool found = false;
    if (openPrivate(settings) == Status_Ok) {
        // Settings are compared before the identity is read: a wrong or missing answer ends the
        // probe here. The port is closed again either way, as lost, because no login took place
        // that a logout would have to end. When openPrivate fails, nothing is closed, so a port
        // that was already open stays as it was.
        if (comparePortSettings(settings) == Status_Ok)
            found = fetchDescriptor(descriptor, settings);
        closePrivate(true);
    }
    qCDebug(lcCommunicationTransports).noquote()
        << settings.toString() + QStringLiteral(" | ") + (found ? "+" : "-");
    return found;
}

void Vtl15IctR26kxSerial::announceFound(const Vtl15CmdR26kxSerial& descriptor,
                                        std::vector<std::unique_ptr<Vtl15Imd>>& result)
{
    {
        // The lock ends before the signal goes out. A slot called directly may ask accepts(),
        // which takes the same non-recursive mutex and would block for good. The entry is added
        // first, so such a slot already finds the analyzer accepted.
        QMutexLocker locker(&m_foundLock);
        m_found.append(descriptor);
    }
    result.push_back(std::make_unique<Vtl15CmdR26kxSerial>(descriptor));
    emit signalFound(descriptor, this);
    // The scan blocks its thread between probes, so events queued for that thread are delivered
    // here.
    QCoreApplication::processEvents();
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15IctR26kxSerial::deviceList()
{
    std::vector<std::unique_ptr<Vtl15Imd>> result;
    {
        // The old list goes even when the medium turns out to be switched off below: after that
        // scan accepts() and openDevice know no analyzer.
        QMutexLocker locker(&m_foundLock);
        m_found.clear();
    }
    // A scan leaves the ports as it found them: the port of an open link is not probed (its
    // probe could not take it) and keeps its session, and the link's analyzer is listed as found
    // there; the other ports are probed and closed again.
    const QString heldPort = m_port ? m_settings.portName() : QString();
    QStringList configured = m_scanPorts;
    QList<Vtl15CmtsSettings> combinations = m_scanSettings;
    // The settings that worked last time on a port, tried before the others; only the medium's
    // own scan reads and keeps them.
    Vtl15CpdSerialPort remembered;
    bool tryOthers = true;
    // Ports or settings given through the setters replace the configured ones entirely; remembered
    // then stays empty, so the first-try branch below is never taken.
    if (!m_scanGiven) {
        // The medium switched off is not scanned at all.
        const Vtl15CpdSerial medium = serialMediumSettings();
        if (!medium.isActive())
            return result;
        const Vtl15CmtsPermissibleSettings permissible = serialPermissibleSettings(medium);
        configured = permissible.portNameList();
        combinations = serialScanCombinations(permissible);
        tryOthers = medium.tryOthers();
        const QList<Vtl15CpdSerialPortItem> items = rememberedSerialPorts();
        for (const Vtl15CpdSerialPortItem& item : items)
            remembered.add(item);
    }
    QStringList system;
    const Status listed = portNames(system);
    // Without a port list nothing can be probed, so the scan ends as complete. Status_NotFound
    // only means that there are no ports and is not worth a warning.
    if (listed != Status_Ok) {
        if (listed != Status_NotFound)
            qWarning() << "Failure to create device list. Status:" << statusToString(listed);
        emit signalScanningProgress(1.0f, this);
        return result;
    }
    // A configured port counts when the system lists it or it names a device file (a
    // pseudo-terminal is not listed).
    QStringList ports;
    for (const QString& port : qAsConst(configured)) {
        if (system.contains(port) || QFileInfo::exists(port))
            ports.append(port);
    }

    const QString filter = connectionFilter();
    const auto admitted = [&filter](const Vtl15CmdR26kxSerial& descriptor) {
        return filter.isEmpty() || filter == descriptor.serial();
    };
    // Progress counts port and setting pairs: 2 ports with 4 combinations make 8 steps. When the
    // first port is settled by its remembered settings, all 4 of its steps count at once and the
    // progress is 0.5.
    const int perPort = combinations.size();
    const int steps = ports.size() * perPort;
    int step = 0;
    bool rememberedChanged = false;
    for (const QString& port : qAsConst(ports)) {
        if (port == heldPort) {
            // The held port is listed from m_current without any traffic, and only when it passes
            // the serial filter like a probed analyzer.
            if (m_current.isValid() && admitted(m_current))
                announceFound(m_current, result);
            step += perPort;
            // With no combinations steps is 0 although a port is in the list, so the division
            // needs this guard.
            if (steps > 0)
                emit signalScanningProgress(float(step) / float(steps), this);
            continue;
        }
        Vtl15CpdSerialPortItem stored;
        // perPort is checked first because first() below needs a non-empty list. The first
        // combination serves as a template: port, baud rate, parity, stop bits and flow control
        // are replaced, while data bits, packet size and inter-packet delay stay those of the
        // combination.
        if (perPort > 0 && remembered.find(port, stored)) {
            // A stop request takes effect between probes, not within one; what was found so far is
            // still returned.
            if (isTerminated()) {
                emit signalScanningProgress(1.0f, this);
                return result;
            }
            Vtl15CmtsSettings settings = combinations.first();
            settings.setPortName(port);
            settings.setBaudRate(stored.baudRate());
            settings.setParity(stored.parity());
            settings.setStopBits(stored.stopBits());
            settings.setFlowControl(stored.flowControl());
            Vtl15CmdR26kxSerial descriptor;
            const bool found = probe(settings, descriptor);
            if (found && admitted(descriptor))
                announceFound(descriptor, result);
            // The port is done when its settings still work, or when only they may be tried:
            // its whole share of the combinations counts as searched.
            if (found || !tryOthers) {
                step += perPort;
                emit signalScanningProgress(float(step) / float(steps), this);
                continue;
            }
        }
        // Each settings object is a copy, so setting the port name leaves the shared combinations
        // alone. A hit does not end the loop: the remaining combinations are tried too, and an
        // analyzer answering to several of them is listed for each.
        for (Vtl15CmtsSettings settings : qAsConst(combinations)) {
            if (isTerminated()) {
                emit signalScanningProgress(1.0f, this);
                return result;
            }
            settings.setPortName(port);
            Vtl15CmdR26kxSerial descriptor;
            if (probe(settings, descriptor)) {
                // An analyzer the user did not ask for is neither listed nor remembered.
                if (!admitted(descriptor))
                    continue;
                const Vtl15CpdSerialPortItem item(port, settings.baudRate(), settings.parity(),
                                                  settings.flowControl(), settings.stopBits());
                // Only the medium's own scan remembers settings; a scan with given ports or
                // settings leaves the program configuration untouched.
                if (!m_scanGiven && remembered.add(item)) {
                    rememberSerialPort(item);
                    rememberedChanged = true;
                }
                announceFound(descriptor, result);
            }
            ++step;
            emit signalScanningProgress(float(step) / float(steps), this);
        }
    }
    // Stored once after the last port rather than after each hit.
    if (rememberedChanged)
        storeRememberedSerialPorts();
    if (steps == 0)
        emit signalScanningProgress(1.0f, this);
    return result;
}

bool Vtl15IctR26kxSerial::accepts(const Vtl15Imd& descriptor) const
{
    QMutexLocker locker(&m_foundLock);
    for (const Vtl15CmdR26kxSerial& found : m_found) {
        if (found.isValid() && sameAnalyzer(found, descriptor))
            return true;
    }
    return false;
}

// Callers use the result as a test too: openDevice passes the same descriptor twice, which
// refreshes the entry and tells whether the scan had found this analyzer at all.
bool Vtl15IctR26kxSerial::replaceFound(const Vtl15CmdR26kxSerial& old,
                                       const Vtl15CmdR26kxSerial& fresh)
{
    QMutexLocker locker(&m_foundLock);
    for (Vtl15CmdR26kxSerial& found : m_found) {
        if (sameAnalyzer(found, old)) {
            found = fresh;
            return true;
        }
    }
    return false;
}

Status Vtl15IctR26kxSerial::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    // The check sends a telegram on an existing link. If that link is dead, it is closed here and
    // the opening goes on; only a link that still answers makes the call fail as busy.
    if (closeIfLost()) {
        qWarning() << "Connection already established";
        return Status_Busy;
    }
    m_current.clear();
    // The first match: the same analyzer may have answered on several ports or line settings,
    // and the scan listed first the settings it tries first.
    Vtl15CmdR26kxSerial stored;
    {
        // The match is copied out so that the mutex is free during the slow port traffic that
        // follows, and accepts() on another thread need not wait for it.
        QMutexLocker locker(&m_foundLock);
        for (const Vtl15CmdR26kxSerial& found : m_found) {
            if (sameAnalyzer(found, descriptor)) {
                stored = found;
                break;
            }
        }
    }
    if (!stored.isValid()) {
        qWarning() << "Invalid argument";
        return Status_ArgumentInvalid;
    }
    m_settings = stored.settings();
    const Status opened = openPrivate(m_settings);
    if (opened != Status_Ok) {
        qWarning() << "Operation 'openPrivate' failed. Status:" << statusToString(opened);
        return opened;
    }

    // Decides how a failed opening is closed. After a failed login or identity read, no logout is
    // sent. When the analyzer answered but is not one the scan found, the session is open and the
    // line works, so closeDevice(false) logs out first.
    bool lost = false;
    Status session = openPrivatePost(options);
    Vtl15CmdR26kxSerial fresh;
    if (session != Status_Ok) {
        qWarning() << "Operation 'openPrivatePost' failed. Status:" << statusToString(session);
        lost = true;
    } else if (!fetchDescriptor(fresh, m_settings)) {
        qWarning() << "Unable to fetch analyzer descriptior";
        session = Status_IOError;
        lost = true;
    } else if (!replaceFound(fresh, fresh)) {
        qWarning() << "Unable to replace descriptiors";
        session = Status_NoMatch;
    }
    if (session != Status_Ok) {
        qWarning() << "Operation 'openSession' failed. Status:" << statusToString(session);
        closeDevice(lost);
        return session;
    }
    m_current = fresh;
    descriptor = fresh;
    return Status_Ok;
}

// Succeeds even when no port was open; the status of closePrivate is dropped because m_current is
// cleared in any case.
Status Vtl15IctR26kxSerial::closeDevice(bool abort)
{
    closePrivate(abort);
    m_current.clear();
    return Status_Ok;
}

// Returns true only for a link that has just answered. Without a known analyzer nothing is sent. A
// failed check closes the port without a logout, which would only wait for an answer again, and
// the result is false because no link is left.
bool Vtl15IctR26kxSerial::closeIfLost()
{
    if (!m_current.isValid())
        return false;
    if (checkLink() != Status_Ok) {
        closeDevice(true);
        return false;
    }
    return true;
}

Status Vtl15IctR26kxSerial::changePortSettings(const Vtl15CmtsSettings& settings)
{
    const Status applied = applyPortSettings(settings);
    if (applied != Status_Ok) {
        qWarning() << "unable set port settings. status:" << statusToString(applied);
        return applied;
    }
    // Must be set before fetchDescriptor: exchange takes its answer wait and chunk size from
    // m_settings, which have to fit the new line settings.
    m_settings = settings;
    // Until the analyzer answers with the new settings, the link serves no known analyzer: a
    // failure below leaves it reported as not connected, though the port stays open.
    const Vtl15CmdR26kxSerial old = m_current;
    m_current.clear();
    Vtl15CmdR26kxSerial fresh;
    if (!fetchDescriptor(fresh, m_settings)) {
        qWarning() << "Unable to fetch analyzer descriptior";
        return Status_IOError;
    }
    if (!replaceFound(old, fresh)) {
        qWarning() << "Unable to replace descriptiors";
        return Status_NoMatch;
    }
    m_current = fresh;
    return Status_Ok;
}

Status Vtl15IctR26kxSerial::openPrivate(const Vtl15CmtsSettings& settings)
{
    if (m_port) {
        qWarning() << "Device already connected";
        return Status_Busy;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(settings.portName());
    // The port object exists but is closed: QSerialPort keeps these values and applies them when
    // it opens, so the line never runs with defaults. The status needs no check, since a missing
    // port is the only failure and m_port was created just above.
    applyPortSettings(settings);
    if (!m_port->open(QIODevice::ReadWrite)) {
        qWarning() << "Failure to open device:" << settings.portName();
        m_port.reset();
        return Status_IOError;
    }
    // Set only after a successful open, so a failed attempt leaves the previous settings in place.
    m_settings = settings;
    return Status_Ok;
}

Status Vtl15IctR26kxSerial::applyPortSettings(const Vtl15CmtsSettings& settings)
{
    if (!m_port) {
        qWarning() << "device not created";
        return Status_NoResources;
    }
    m_port->setBaudRate(settings.baudRate(), QSerialPort::AllDirections);
    m_port->setDataBits(settings.dataBits());
    m_port->setParity(settings.parity());
    m_port->setStopBits(settings.stopBits());
    m_port->setFlowControl(settings.flowControl());
    return Status_Ok;
}

Status Vtl15IctR26kxSerial::checkPort() const
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    return Status_Ok;
}

// The port is checked first, so without an open port its status is returned and no login is
// started.
Status Vtl15IctR26kxSerial::openPrivatePost(const QVariant& access)
{
    const Status port = checkPort();
    if (port != Status_Ok)
        return port;
    return r26OpenSession(*this, access);
}

Status Vtl15IctR26kxSerial::closePrivate(bool lost)
{
    if (!m_port)
        return Status_NoResources;
    if (!m_port->isOpen())
        return Status_NotReady;
    // The logout needs the port still open, so it comes before close(). It calls
    // exchangeWithRepeats directly and so does not take m_mutex. Its result is ignored: the port
    // is closed whether or not the analyzer answers.
    if (!lost) {
        Vtl15CtcR26ConnectionEnd logout;
        exchangeWithRepeats(logout, false);
    }
    m_port->close();
    m_port.reset();
    return Status_Ok;
}

// Uses the identity request as a sign of life. Only the exchange's status counts, not the identity
// that came back, and m_version is overwritten by an answer.
Status Vtl15IctR26kxSerial::checkLink()
{
    const Status port = checkPort();
    if (port != Status_Ok)
        return port;
    return processTelegram(&m_version, false);
}

bool Vtl15IctR26kxSerial::fetchDescriptor(Vtl15CmdR26kxSerial& descriptor,
                                          const Vtl15CmtsSettings& settings)
{
    if (processTelegram(&m_version, false) != Status_Ok)
        return false;
    // A status answer leaves an older identity in the kept telegram; it names no analyzer.
    if (m_version.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
        return false;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (!validator) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR26Version& version = m_version.version();
    // The identity answer's seven letters name the family ("OQT-R26"); the model's validator
    // names the variant, as the scan and the registered analyzers do.
    descriptor = Vtl15CmdR26kxSerial(validator->modelName(version.meterName().trimmed()),
                                     validator->serialNumberText(version.serialNumber()),
                                     version.hardwareVersion().trimmed(),
                                     version.firmwareVersion().trimmed(), name(), settings);
    // The descriptor is already filled when an invalid serial number makes the result false, so
    // callers must use it only on true.
    return validator->isSerialNumberValid(descriptor.serial());
}

// Status_Ok only when the analyzer answered and its own settings agree with the given ones; a
// failed exchange returns its own status, so a silent line and a mismatch can be told apart.
Status Vtl15IctR26kxSerial::comparePortSettings(const Vtl15CmtsSettings& settings)
{
    Vtl15CtcR26kxPortSettingsGet get;
    const Status sent = processTelegram(&get, false);
    if (sent != Status_Ok)
        return sent;
    // A status answer holds no settings and never matches.
    return r26kxComparePortSettings(get, settings);
}

// The mutex covers the whole of exchangeWithRepeats, so no other telegram sent this way gets
// between a request, its answer and the repeats. retry reaches exchange and chooses between one
// and three sends.
Status Vtl15IctR26kxSerial::processTelegram(Vtl15Itg* telegram, bool retry)
{
    return exchangeOneAtATime<Vtl15ItgR26>(
        telegram, m_mutex, "not a oqtR26 telegram...", true,
        [&](Vtl15ItgR26& family) { return exchangeWithRepeats(family, retry); });
}

Status Vtl15IctR26kxSerial::exchangeWithRepeats(Vtl15ItgR26& telegram, bool repeat)
{
    int repeats = 0;
    for (;;) {
        const Status result = exchange(telegram, repeat);
        if (result == Status_Ok)
            return result;
        if (result == Status_CrcInvalid) {
            // The check comes before the increment: wrong CRCs 1 to 3 each lead to a repeat and
            // the fourth is returned, which makes four exchanges at most. These repeats happen
            // with repeat false as well.
            if (repeats == kCrcRepeats) {
                qCDebug(lcCommunicationTransports)
                    << "Maximum retries on answer CRC error exceeded. Giving up...";
                return result;
            }
            ++repeats;
            qWarning() << "Invalid answer CRC:" << repeats;
            continue;
        }
        if (result == Status_TimedOut) {
            qCDebug(lcCommunicationTransports)
                << "Maximum retries on time-out exceeded. Giving up...";
            return result;
        }
        qCDebug(lcCommunicationTransports)
            << "Failure to processTelegram:" << statusToString(result);
        return result;
    }
}

int Vtl15IctR26kxSerial::answerTimeoutMs(int bytes) const
{
    if (m_fixedAnswerTimeoutMs > 0)
        return m_fixedAnswerTimeoutMs;
    return r26kxAnswerTimeoutMs(qint32(m_settings.baudRate()), bytes);
}

Status Vtl15IctR26kxSerial::exchange(Vtl15ItgR26& telegram, bool repeat)
{
    const Status port = checkPort();
    if (port != Status_Ok)
        return port;
    // The same number limits the sends and the waits of each send. With repeat, a silent analyzer
    // and a wait of 200 ms take 3 x 3 x 200 = 1800 ms before the time-out; without it, 200 ms.
    const int attempts = repeat ? kAttemptsWithRepeats : 1;
    for (int send = 0; send < attempts; ++send) {
        const Status written = writeData(telegram.request());
        if (written != Status_Ok) {
            qCDebug(lcCommunicationTransports)
                << "Failure to send data. Status:" << statusToString(written);
            return written;
        }

        // An answer size of 0 means that the length is not known in advance; 65535 then stands in
        // for both the chunk size and the wait calculation. A configured packet size limits only
        // the chunk, while the wait still follows the whole answer.
        const int expected =
            telegram.answerSize() == 0 ? kUnknownAnswerBytes : telegram.answerSize();
        const int packet = m_settings.packetSize() != 0 ? m_settings.packetSize() : expected;
        const int timeout = answerTimeoutMs(expected);
        // Starts empty for each send, so part of an answer to an earlier send is not joined to the
        // new one.
        QByteArray answer;
        int waits = 0;
        while (waits < attempts) {
            if (!waitForAnswerBytes(timeout)) {
                ++waits;
                continue;
            }
            // Slept before each read, on top of the answer wait: with 10 ms, an answer read in 5
            // chunks takes 50 ms longer.
            if (m_settings.interPacketDelay() != 0)
                QThread::msleep(ulong(m_settings.interPacketDelay()));
            QByteArray chunk(packet, '\0');
            const Status read = appendAnswerChunk(readData(chunk), chunk, answer);
            if (read != Status_Ok)
                return read;
            Status result = Status_Ok;
            // The answer so far is judged after each chunk. ReadOn continues without using up a
            // wait, so a long answer may come in many pieces; ReadOnCounted uses one, so without
            // repeat the first of them ends the exchange as timed out.
            switch (r26AnswerStep(telegram, answer, result)) {
            case R26AnswerStep::Done: return result;
            case R26AnswerStep::ReadOnCounted: ++waits; break;
            case R26AnswerStep::ReadOn: break;
            }
        }
    }
    return Status_TimedOut;
}

bool Vtl15IctR26kxSerial::waitForAnswerBytes(int milliseconds)
{
    if (checkPort() != Status_Ok)
        return false;
    // Bytes already buffered are checked first, because waitForReadyRead waits for new data and
    // could time out although an answer is there.
    return m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(milliseconds);
}

Status Vtl15IctR26kxSerial::writeData(const QByteArray& bytes)
{
    const Status port = checkPort();
    if (port != Status_Ok)
        return port;
    // Drops input left from an earlier exchange, such as a late answer, which would otherwise be
    // read as the answer to this request.
    m_port->readAll();
    QByteArray remaining = bytes;
    int emptyWrites = 0;
    // A write may take only part of the bytes, so the rest is offered again. Empty writes are
    // counted in total, not in a row: for 10 bytes, writes of 6, 0 and 4 succeed with one empty
    // write, while the third empty write ends the loop.
    while (!remaining.isEmpty() && emptyWrites < kEmptyWritesAllowed) {
        const qint64 written = writeToPort(remaining);
        if (written < 0) {
            // Saved at once, because the calls that build the message may change errno.
            const int error = errno;
            qCDebug(lcCommunicationTransports).noquote()
                << QStringLiteral("Failure to write to device: %1. Status: %2. Errno: %3: %4")
                       .arg(m_port->errorString())
                       .arg(written)
                       .arg(error)
                       .arg(QString::fromLocal8Bit(std::strerror(error)));
            return Status_WriteError;
        }
        if (written == 0)
            ++emptyWrites;
        else
            remaining.remove(0, int(written));
    }
    // Bytes that never left make a request the analyzer cannot answer: that is a failed write,
    // not a success followed by a time-out.
    if (!remaining.isEmpty()) {
        qCDebug(lcCommunicationTransports)
            << "Maximun number of zero-length writes exceeded. Giving up...";
        return Status_WriteError;
    }
    // Waits at most a second for buffered bytes, and not at all when input has already arrived, so
    // that reading can start immediately.
    if (m_port->bytesAvailable() == 0 && m_port->bytesToWrite() > 0)
        m_port->waitForBytesWritten(kWriteTimeoutMs);
    return Status_Ok;
}

qint64 Vtl15IctR26kxSerial::writeToPort(const QByteArray& bytes)
{
    return m_port->write(bytes);
}

Status Vtl15IctR26kxSerial::readData(QByteArray& bytes)
{
    const Status port = checkPort();
    if (port != Status_Ok)
        return port;
    // The incoming size of bytes is the limit and its storage is the read buffer. The resize
    // afterwards cuts off the unused filler, down to an empty array when nothing was read, which
    // still counts as success.
    const qint64 count = m_port->read(bytes.data(), bytes.size());
    if (count < 0) {
        qCDebug(lcCommunicationTransports) << "Failure to read from device";
        return Status_ReadError;
    }
    bytes.resize(int(count));
    return Status_Ok;
}

} // namespace Vtl15
