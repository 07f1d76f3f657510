/*
 * Plays an R35 analyzer on a pseudo-terminal, with an in-memory file system behind it. The thread
 * of run() cuts the byte stream into frames by their size field, and answer() records each frame,
 * gets a reply from the test's handler or from analyzerReply(), applies a pending fault and writes
 * the chunks. analyzerReply() covers session, status and measurement telegrams and passes the
 * others to fileSystemReply(). The mutex guards the state shared with the test, such as files,
 * alarms, handler and fault, while single switches such as the PIN are read with load().
 */
#include "R35TestPeer.h"

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Format.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtoR35ConfirmDataRemoval.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15CtsR35FirmwareUpdate.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35GsmAlarmListWrite.h"
#include "Vtl15CtsR35OperationProgress.h"
#include "Vtl15CtsR35RegistrationControl.h"

#include <QtCore/QMutexLocker>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace VtlTest {

namespace {

using Consts = Vtl15::Vtl15CmtR35ProtocolConsts;

constexpr int kPollMs = 10;
constexpr int kSizeFieldBytes = 2;

// Reads the little-endian size at the start of a frame, or gives -1 while fewer than two bytes are
// there. The bytes 0A 01 give 10 + 256 = 266. The casts to uchar keep a byte from 0x80 up from
// turning negative.
int frameSize(const QByteArray& buffer)
{
    if (buffer.size() < kSizeFieldBytes)
        return -1;
    return int(uchar(buffer.at(0))) | (int(uchar(buffer.at(1))) << 8);
}

// Turns the name and extension fields of a telegram into the form used in the file keys: padding
// is trimmed, and the dot is added only when an extension remains, so "DATA" with "BIN" becomes
// "DATA.BIN".
QString plainName(const Vtl15::Vtl15CmsR26FileName& name)
{
    const QString extension = name.extension().trimmed();
    return name.name().trimmed() + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
}

// Parses the request into the telegram, sets the error code and encodes the answer. The result of
// parsing is not checked, so a frame that does not parse is still answered with the given code.
QByteArray answerOf(Vtl15::Vtl15ItgR35& telegram, const QByteArray& frame,
                    Consts::TelegramErrorCode code)
{
    telegram.setRequest(frame);
    telegram.setErrorCode(code);
    return telegram.answer();
}

} // namespace

Vtl15::Vtl15CmsR35AnalyzerInfo defaultR35Info(const QString& serial)
{
    Vtl15::Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(QStringLiteral("OQT-R35"));
    info.setFirmwareVersion(QStringLiteral(" "));
    // Fits the digit, dot, two digits form that R35TestModule's validator accepts. It also lies
    // between that module's two thresholds: the installation check (1.20) is covered, the extended
    // harmonics (1.31) are not.
    info.setFirmwareVersionNumber(QStringLiteral("1.30"));
    info.setHardwareVersion(QStringLiteral("B"));
    info.setSerialNumber(serial);
    return info;
}

// When no terminal pair can be opened, the master is -1, the slave path stays empty and no thread
// runs. Otherwise the path is set before the thread starts, which is the last step.
R35TestPeer::R35TestPeer()
    : m_info(defaultR35Info())
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_thread = std::thread([this] { run(); });
}

// The stop flag ends both the loop of run() and a blocked retry in writeAll(). The join comes
// before the descriptors are closed because the thread still uses the master until then.
R35TestPeer::~R35TestPeer()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

// A handler replaces analyzerReply() for every later frame; an empty one brings the built-in
// replies back. It runs on the peer's thread.
void R35TestPeer::setHandler(Handler handler)
{
    QMutexLocker locker(&m_mutex);
    m_handler = std::move(handler);
}

void R35TestPeer::setInfo(const Vtl15::Vtl15CmsR35AnalyzerInfo& info)
{
    QMutexLocker locker(&m_mutex);
    m_info = info;
}

// The fault applies to the next count frames, whether a handler or the built-in replies answer
// them. A second call replaces a fault that is still pending.
void R35TestPeer::setFault(Fault fault, int count)
{
    QMutexLocker locker(&m_mutex);
    m_fault = fault;
    m_faultCount = count;
}

QList<QByteArray> R35TestPeer::received() const
{
    QMutexLocker locker(&m_mutex);
    return m_received;
}

int R35TestPeer::receivedCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_received.size();
}

// The third byte of a frame packs three things: the identifier in its upper six bits, the
// operation in bit 1 and the answer mark in bit 0. For 0x16 the identifier is 5, the operation 1
// and the answer bit 0. Frames too short to have this byte give -1.
int R35TestPeer::identifierOf(const QByteArray& frame)
{
    return frame.size() < 3 ? -1 : int(uchar(frame.at(2)) >> 2);
}

int R35TestPeer::operationOf(const QByteArray& frame)
{
    return frame.size() < 3 ? -1 : int((uchar(frame.at(2)) >> 1) & 1);
}

// Builds an answer by hand, without a telegram class. The six bytes around the payload are two for
// the size, one for the identifier, one for the error code and two for the CRC. A payload of 300
// bytes gives 306, written as 32 01. The request must have at least three bytes.
QByteArray R35TestPeer::answerFrame(const QByteArray& request, int errorCode,
                                    const QByteArray& payload)
{
    const int size = payload.size() + 6;
    QByteArray frame;
    frame.append(char(size & 0xFF));
    frame.append(char((size >> 8) & 0xFF));
    // Keeps the identifier and operation of the request and sets the bit that marks an answer.
    frame.append(char(uchar(request.at(2)) | 1));
    frame.append(char(errorCode));
    frame.append(payload);
    // The CRC covers everything appended so far, size field included, so it has to come last.
    frame.append(Vtl15::Vtl15CmgR35CrcCalculator().calculate(frame));
    return frame;
}

// Flips bits in the last byte, which always changes it. The length and the size field stay right,
// so the receiver still gets a whole frame and fails only on the checksum.
QByteArray R35TestPeer::spoilCrc(QByteArray frame)
{
    if (!frame.isEmpty())
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0x5A);
    return frame;
}

// Builds the reply without writing it, so it can call itself for the telegrams inside a container.
// It takes the mutex itself where it needs shared state. An identifier that neither this switch
// nor fileSystemReply() knows leaves the reply without chunks, and nothing is sent.
R35TestPeer::Reply R35TestPeer::analyzerReply(const QByteArray& frame)
{
    Reply reply;
    switch (identifierOf(frame)) {
    case Consts::TelegramIdentifier_Settings_Login: {
        Vtl15::Vtl15CtsR35ConnectionBegin login;
        // The code can be compared only after the request is parsed; answerOf() then parses the
        // same frame again for the answer.
        login.setRequest(frame);
        const bool accepted = login.record().code() == m_pin.load();
        reply.chunks << answerOf(login, frame,
                                 accepted ? Consts::TelegramErrorCode_Ok
                                          : Consts::TelegramErrorCode_AccessDenied);
        break;
    }
    case Consts::TelegramIdentifier_Settings_Logout: {
        Vtl15::Vtl15CtsR35ConnectionEnd logout;
        reply.chunks << answerOf(logout, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_AnalyzerInfo: {
        Vtl15::Vtl15CtsR35AnalyzerInfo info;
        {
            // The lock is held just for the copy, as the test may replace the record through
            // setInfo() meanwhile.
            QMutexLocker locker(&m_mutex);
            info.setRecord(m_info);
        }
        reply.chunks << answerOf(info, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_AnalyzerStatus: {
        Vtl15::Vtl15CtsR35AnalyzerStatus status;
        status.setRequest(frame);
        Vtl15::Vtl15CmsR35AnalyzerStatus record;
        record.setAnalyzerState(m_state.load());
        status.setRecord(record);
        status.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << status.answer();
        break;
    }
    case Consts::TelegramIdentifier_Settings_RegistrationControl: {
        Vtl15::Vtl15CtsR35RegistrationControl control;
        // The test picks the error code, so a refused start or stop of the registration can be
        // played.
        reply.chunks << answerOf(control, frame,
                                 Consts::TelegramErrorCode(m_controlErrorCode.load()));
        break;
    }
    case Consts::TelegramIdentifier_Measurements_AggregatePhase: {
        // No measured values are set for this and the next live telegrams: the answer carries what
        // the telegram holds after parsing the request.
        Vtl15::Vtl15CtmR35Parameters parameters;
        reply.chunks << answerOf(parameters, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Measurements_Phasor: {
        Vtl15::Vtl15CtmR35Phasor phasor;
        reply.chunks << answerOf(phasor, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_InstallationCorrectness: {
        Vtl::AnalyzerInstallationCorrectnessTelegram check;
        reply.chunks << answerOf(check, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Measurements_TimePlot: {
        Vtl15::Vtl15CtmR35TimePlot plot;
        reply.chunks << answerOf(plot, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Other_Transport: {
        // The inner requests one after the other, answered in their order.
        QByteArray inner = frame.mid(4, frame.size() - 6);
        QByteArray answers;
        // Six bytes are the smallest frame, so a shorter rest ends the loop. Two inner requests of
        // six bytes make a container of 4 + 12 + 2 = 18 bytes, of which the middle 12 are walked
        // here.
        while (inner.size() >= 6) {
            const int size = frameSize(inner);
            // A size that cannot be right ends the walk, but the answers gathered so far are still
            // sent.
            if (size < 6 || size > inner.size())
                break;
            // Inner answers are joined without pauses; an inner request that gets no reply adds
            // nothing.
            for (const QByteArray& chunk : analyzerReply(inner.left(size)).chunks)
                answers.append(chunk);
            inner.remove(0, size);
        }
        // The container itself reports Ok even if an inner answer carries an error code of its
        // own.
        reply.chunks << answerFrame(frame, Consts::TelegramErrorCode_Ok, answers);
        break;
    }
    default: fileSystemReply(frame, reply); break;
    }
    return reply;
}

// The path is the full key, starting with "/" and with "/" between folders. Folders have no
// entries of their own: they exist as long as the key of some file runs through them.
void R35TestPeer::setFile(const QString& path, const QByteArray& bytes)
{
    QMutexLocker locker(&m_mutex);
    m_files.insert(path, bytes);
}

// Gives empty bytes for a missing file as well as for an empty one; files() tells the two apart.
QByteArray R35TestPeer::file(const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    return m_files.value(path);
}

// The offset and length of each file write, in the order they came, which shows how a transfer was
// cut into blocks.
QList<QPair<int, int>> R35TestPeer::writes() const
{
    QMutexLocker locker(&m_mutex);
    return m_writes;
}

Vtl15::Vtl15CmsR35GsmAlarmList R35TestPeer::alarms() const
{
    QMutexLocker locker(&m_mutex);
    return m_alarms;
}

void R35TestPeer::setAlarms(const Vtl15::Vtl15CmsR35GsmAlarmList& alarms)
{
    QMutexLocker locker(&m_mutex);
    m_alarms = alarms;
}

int R35TestPeer::firmwareUpdates() const
{
    QMutexLocker locker(&m_mutex);
    return m_firmwareUpdates;
}

QStringList R35TestPeer::files() const
{
    QMutexLocker locker(&m_mutex);
    return m_files.keys();
}

// Answers the telegrams that work on files, alarms, firmware and format progress. The mutex is
// held for the whole call, so each request sees and leaves a consistent state; nothing called from
// here may take it again.
void R35TestPeer::fileSystemReply(const QByteArray& frame, Reply& reply)
{
    QMutexLocker locker(&m_mutex);
    // The root already ends in a slash, so only other folders get one: "/" stays "/", and "/A"
    // becomes "/A/". A file name can then be appended directly.
    const QString prefix = m_currentDirectory == QLatin1String("/")
        ? m_currentDirectory
        : m_currentDirectory + QLatin1Char('/');
    switch (identifierOf(frame)) {
    case Consts::TelegramIdentifier_FileSystem_CurrentDirectoryPrint: {
        Vtl15::Vtl15CtfR35CurrentDirectoryPrint print;
        print.setRequest(frame);
        print.record().setPath(m_currentDirectory);
        print.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << print.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_CurrentDirectoryChange: {
        Vtl15::Vtl15CtfR35CurrentDirectoryChange change;
        change.setRequest(frame);
        // Root and parent can come as a flag or as the names "\" and "..". A folder name is taken
        // without a check that it exists, and the answer is Ok in each case.
        const QString name = change.record().name().trimmed();
        if (change.record().isRoot() || name == QLatin1String("\\"))
            m_currentDirectory = QStringLiteral("/");
        else if (change.record().isParent() || name == QLatin1String(".."))
            m_currentDirectory = m_currentDirectory.section(QLatin1Char('/'), 0, -2);
        else
            m_currentDirectory = prefix + name;
        // Going up from "/A/B" leaves "/A", but going up from "/A" leaves an empty text, which
        // must become the root again.
        if (m_currentDirectory.isEmpty())
            m_currentDirectory = QStringLiteral("/");
        change.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << change.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_CurrentDirectoryList: {
        Vtl15::Vtl15CtfR35CurrentDirectoryList list;
        list.setRequest(frame);
        QStringList folders;
        // Derives the listing from the keys. In the root, "/B.TXT" leaves "B.TXT" and becomes a
        // file entry, while "/A/X.TXT" leaves "A/X.TXT" and only names the folder "A".
        for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            const QString rest = it.key().mid(prefix.size());
            const int slash = rest.indexOf(QLatin1Char('/'));
            Vtl15::Vtl15CmsR26FileSizeDateTime size(quint32(it.value().size()),
                                                    Vtl15::Vtl15CmsDateTime());
            if (slash >= 0) {
                // Several files below one folder must list it once.
                if (!folders.contains(rest.left(slash)))
                    folders << rest.left(slash);
                continue;
            }
            // The name ends at the first dot and the rest is the extension, so "A.B.C" splits into
            // "A" and "B.C".
            list.record().append(Vtl15::Vtl15CmsR26FileNameSizeDateTime(
                Vtl15::Vtl15CmsR26FileName(rest.section(QLatin1Char('.'), 0, 0),
                                           rest.section(QLatin1Char('.'), 1)),
                size));
        }
        // Folders follow the files, marked by the extension "DIR" and a size of 0.
        for (const QString& folder : folders) {
            list.record().append(Vtl15::Vtl15CmsR26FileNameSizeDateTime(
                Vtl15::Vtl15CmsR26FileName(folder, QStringLiteral("DIR")),
                Vtl15::Vtl15CmsR26FileSizeDateTime(0, Vtl15::Vtl15CmsDateTime())));
        }
        list.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << list.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_FileRead: {
        Vtl15::Vtl15CtfR35FileRead read;
        read.setRequest(frame);
        const Vtl15::Vtl15CmsR26FileName& name = read.record().fileName();
        const QString path = prefix + name.name().trimmed()
            + (name.extension().trimmed().isEmpty()
                   ? QString()
                   : QLatin1Char('.') + name.extension().trimmed());
        // Tells a missing file, which is an error, from an empty one or a read past the end, which
        // give Ok without data. Near the end the data are shorter than asked: offset 8 and size 4
        // in a file of 10 bytes give 2 bytes.
        const bool present = m_files.contains(path);
        read.record().setData(m_files.value(path).mid(int(read.record().seekInfo().offset()),
                                                      int(read.record().seekInfo().size())));
        read.setErrorCode(present ? Consts::TelegramErrorCode_Ok
                                  : Consts::TelegramErrorCode_OperationError);
        reply.chunks << read.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_Remove: {
        Vtl15::Vtl15CtfR35Remove remove;
        remove.setRequest(frame);
        const QString path = prefix + plainName(remove.record());
        // Removing a file that is not there reports an operation error.
        const bool present = m_files.remove(path) > 0;
        remove.setErrorCode(present ? Consts::TelegramErrorCode_Ok
                                    : Consts::TelegramErrorCode_OperationError);
        reply.chunks << remove.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_Create: {
        Vtl15::Vtl15CtfR35Create create;
        create.setRequest(frame);
        // An existing file of this name is emptied.
        m_files.insert(prefix + plainName(create.record()), QByteArray());
        create.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << create.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_FileWrite: {
        Vtl15::Vtl15CtfR35FileWrite write;
        write.setRequest(frame);
        const QString path = prefix + plainName(write.record().fileName());
        // Looks the file up or creates it, so a write needs no create before it.
        QByteArray& bytes = m_files[path];
        const int offset = int(write.record().seekInfo().offset());
        // A write beyond the end first grows the file to the offset, so the data land where asked:
        // 3 bytes at offset 8 of a file of 4 bytes make it 11 long. A write inside the file
        // replaces as many bytes as it brings.
        if (bytes.size() < offset)
            bytes.resize(offset);
        bytes.replace(offset, write.record().data().size(), write.record().data());
        m_writes << qMakePair(offset, write.record().data().size());
        write.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << write.answer();
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_FileClose: {
        Vtl15::Vtl15CtfR35FileClose close;
        reply.chunks << answerOf(close, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_FirmwareUpdate: {
        Vtl15::Vtl15CtsR35FirmwareUpdate update;
        // Only counted; the firmware version in the analyzer's info does not change.
        ++m_firmwareUpdates;
        reply.chunks << answerOf(update, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_GsmAlarmList: {
        // Reading and writing the alarm list share one identifier, so the operation bit chooses
        // the telegram class.
        if (operationOf(frame) == Consts::TelegramOperation_Write) {
            Vtl15::Vtl15CtsR35GsmAlarmListWrite write;
            write.setRequest(frame);
            m_alarms = write.record();
            write.setErrorCode(Consts::TelegramErrorCode_Ok);
            reply.chunks << write.answer();
        } else {
            Vtl15::Vtl15CtsR35GsmAlarmListRead read;
            read.setRequest(frame);
            read.setRecord(m_alarms);
            read.setErrorCode(Consts::TelegramErrorCode_Ok);
            reply.chunks << read.answer();
        }
        break;
    }
    case Consts::TelegramIdentifier_FileSystem_Format: {
        Vtl15::Vtl15CtfR35Format format;
        m_files.clear();
        m_currentDirectory = QStringLiteral("/");
        // The files are gone at once, but the progress starts again from 0 so that the client
        // still has to poll it.
        m_formatProgress = 0;
        reply.chunks << answerOf(format, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    case Consts::TelegramIdentifier_Settings_OperationProgress: {
        Vtl15::Vtl15CtsR35OperationProgress progress;
        progress.setRequest(frame);
        // Each poll moves the progress on before reporting it: with a step of 40 the answers are
        // 40, 80, 100 and then 100 again. The cap also keeps the value within the quint8 it is
        // sent in.
        m_formatProgress = qMin(100, m_formatProgress + m_formatStep.load());
        progress.record().setProgress(quint8(m_formatProgress));
        progress.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks << progress.answer();
        break;
    }
    case Consts::TelegramIdentifier_Other_ConfirmDataRemoval: {
        // The confirmation is acknowledged but changes no file here.
        Vtl15::Vtl15CtoR35ConfirmDataRemoval confirm;
        reply.chunks << answerOf(confirm, frame, Consts::TelegramErrorCode_Ok);
        break;
    }
    default: break;
    }
}

void R35TestPeer::run()
{
    QByteArray buffer;
    char bytes[4096];
    while (!m_stop.load()) {
        // While reading is switched off, the bytes wait in the terminal, as with an analyzer that
        // does not take its input. Those already in the buffer are not lost.
        if (!m_reading.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        pollfd fd{m_master, POLLIN, 0};
        if (::poll(&fd, 1, kPollMs) <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_master, bytes, sizeof bytes);
        if (count <= 0)
            continue;
        buffer.append(bytes, int(count));
        for (;;) {
            const int size = frameSize(buffer);
            // A size below the smallest frame cannot be waited for: the bytes are dropped.
            if (size >= 0 && size < 6) {
                buffer.clear();
                break;
            }
            // The rest of the frame is still to come; what is buffered stays for the next read.
            if (size < 0 || buffer.size() < size)
                break;
            const QByteArray frame = buffer.left(size);
            buffer.remove(0, size);
            answer(frame);
        }
    }
}

// Runs on the peer's thread for each whole frame. The frame is recorded even when a fault keeps it
// unanswered, so received() shows repeated requests too.
void R35TestPeer::answer(const QByteArray& frame)
{
    Handler handler;
    Fault fault = Fault_None;
    {
        QMutexLocker locker(&m_mutex);
        m_received << frame;
        // Copied so that the handler runs without the lock and may itself call the peer's locking
        // methods.
        handler = m_handler;
        if (m_faultCount > 0) {
            fault = m_fault;
            --m_faultCount;
        }
    }
    if (fault == Fault_Silence)
        return;
    Reply reply = handler ? handler(frame) : analyzerReply(frame);
    // The last chunk holds the end of the frame, and with it the CRC.
    if (fault == Fault_BadCrc && !reply.chunks.isEmpty())
        reply.chunks.last() = spoilCrc(reply.chunks.last());
    // The reply is swapped for a logout answer only after it was built, so what the request
    // changed, such as a written file, remains.
    if (fault == Fault_Foreign) {
        Vtl15::Vtl15CtsR35ConnectionEnd foreign;
        foreign.setErrorCode(Consts::TelegramErrorCode_Ok);
        reply.chunks = QList<QByteArray>() << foreign.answer();
    }
    if (fault == Fault_Split) {
        QList<QByteArray> pieces;
        for (const QByteArray& chunk : reply.chunks) {
            // Cuts each chunk after the third byte and again in the middle: 20 bytes become pieces
            // of 3, 7 and 10. A frame of 6 bytes gives 3, 0 and 3, where the empty piece writes
            // nothing. Chunks need at least six bytes for these cuts.
            const int half = chunk.size() / 2;
            pieces << chunk.left(3) << chunk.mid(3, half - 3) << chunk.mid(half);
        }
        reply.chunks = pieces;
        // The pieces need a gap between them, or they could reach the reader as one block.
        reply.pauseMs = qMax(reply.pauseMs, 30);
    }
    for (int i = 0; i < reply.chunks.size(); ++i) {
        if (i > 0 && reply.pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMs));
        writeAll(reply.chunks.at(i));
    }
}

// Writes until everything is out, since one call may take only part of the bytes. An interrupted
// or full terminal is tried again after 1 ms, and another error gives the rest up. The stop flag
// is checked so that the destructor does not wait for a client that no longer reads.
void R35TestPeer::writeAll(const QByteArray& bytes)
{
    int offset = 0;
    while (offset < bytes.size() && !m_stop.load()) {
        const ssize_t written =
            ::write(m_master, bytes.constData() + offset, bytes.size() - offset);
        if (written > 0) {
            offset += int(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace VtlTest
