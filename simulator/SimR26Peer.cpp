/*
 * Plays an R26-family analyzer at the far end of byte links. Bytes enter through receive, which
 * buffers them per link, cuts whole requests out and passes each to answer. There one of four
 * command tables supplies the telegram, which parses the request, is filled by its handler and
 * encodes the answer; a refusal becomes a status answer instead. Planned faults change the reply
 * after that, so the command has already taken effect. The links share one card, one set of
 * settings and one session, guarded by one mutex that answer expects to be held. A link logs in
 * with "ZA" before most commands, and "ZL" or a lost link frees the session.
 */
#include "SimR26Peer.h"

#include "R26CommandSizes.h"
#include "SimFaults.h"
#include "SimR26Card.h"
#include "SimR26Live.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26ConnectionEnd.h"
#include "Vtl15CtcR26FirmwareUpdateStart.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CttR26CurrentDirectoryChange.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15CttR26FileRead.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QMutexLocker>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

namespace Vtl {

using namespace Vtl15;
using OperationStatus = Vtl15ItgR26::OperationStatus;

namespace {

constexpr int kCodeBytes = Vtl15ItgR26::kCommandCodeBytes;

// The blank cards of the peers alive, removed when the process ends: a peer that is never
// destroyed (a rig a test keeps until its program ends) leaves no folder behind either. A peer
// destroyed before removes its own at once.
class BlankCardSweep
{
public:
    // The sweep is built on first use and destroyed at normal process exit, which is when its
    // destructor removes the folders still listed.
    static BlankCardSweep& instance()
    {
        static BlankCardSweep sweep;
        return sweep;
    }

    // Has its own lock because peers on different threads share this set, and each of them holds
    // no more than its own mutex.
    void add(const QString& path)
    {
        QMutexLocker locker(&m_mutex);
        m_paths.insert(path);
    }
    // Forgets the path without touching the folder; deleting it is left to the peer's
    // QTemporaryDir.
    void remove(const QString& path)
    {
        QMutexLocker locker(&m_mutex);
        m_paths.remove(path);
    }

    ~BlankCardSweep()
    {
        // qAsConst keeps the range loop from detaching, and so copying, the shared set.
        for (const QString& path : qAsConst(m_paths))
            QDir(path).removeRecursively();
    }

private:
    BlankCardSweep() = default;

    QMutex m_mutex;
    QSet<QString> m_paths;
};

// What the analyzer does with one command it plays: fill the answer, give the operation status.
struct R26Row
{
    // Two-letter command code, matched exactly by findRow.
    QByteArray code;
    // Makes a fresh telegram for each request, so nothing carries over from an earlier one.
    std::function<std::unique_ptr<Vtl15ItgR26>()> create;
    // Runs after the telegram has accepted the request and with the peer's mutex held. The casts
    // in the handlers rely on create of the same row having made that very class, so the two must
    // be changed together. The session link comes by reference because login and logout change it.
    std::function<OperationStatus(Vtl15ItgR26&, int link, int& sessionLink, const SimR35Identity&,
                                  int state, SimCardFiles& files)>
        handle;
    // True for commands answered on a link that holds no session; a row that leaves it out
    // requires the login.
    bool withoutSession = false;
};

// Whatever the reason a card operation failed, the host sees the same operation error.
OperationStatus verdict(bool done)
{
    return done ? Vtl15ItgR26::OperationStatus_Ok : Vtl15ItgR26::OperationStatus_OperationError;
}

// Built once and never changed afterwards, so the row pointers that findRow hands out stay valid.
const std::vector<R26Row>& rows()
{
    static const std::vector<R26Row> table = {
        {QByteArrayLiteral("ZA"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtcR26ConnectionBegin); },
         [](Vtl15ItgR26& t, int link, int& session, const SimR35Identity& identity, int,
            SimCardFiles&) {
             const auto& login = static_cast<Vtl15CtcR26ConnectionBegin&>(t);
             // The PIN is checked before the session, so a second link with a wrong PIN is denied
             // access rather than told that the device is busy.
             if (login.pin().code() != identity.pin)
                 return Vtl15ItgR26::OperationStatus_AccessDenied;
             // -1 means that no link holds the session. With the session on link 2, a login from
             // link 1 gets busy, while link 2 may log in again and keeps it.
             if (session != -1 && session != link)
                 return Vtl15ItgR26::OperationStatus_DeviceBusy_Medium;
             session = link;
             return Vtl15ItgR26::OperationStatus_Ok;
         },
         true},
        {QByteArrayLiteral("ZL"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtcR26ConnectionEnd); },
         [](Vtl15ItgR26&, int link, int& session, const SimR35Identity&, int, SimCardFiles&) {
             // A logout from a link without the session still succeeds, but leaves the session of
             // the other link alone.
             if (session == link)
                 session = -1;
             return Vtl15ItgR26::OperationStatus_Ok;
         },
         true},
        {QByteArrayLiteral("OV"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtcR26VersionGet); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity& identity, int, SimCardFiles&) {
             static_cast<Vtl15CtcR26VersionGet&>(t).setVersion(SimR26Card::versionOf(identity));
             return Vtl15ItgR26::OperationStatus_Ok;
         },
         true},
        {QByteArrayLiteral("OS"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtcR26StateGet); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int state, SimCardFiles&) {
             // Battery voltage and temperature are fixed values. The active point and the free
             // memory are added later in answer, since this handler is not given the settings.
             Vtl15CmsR26AnalyzerState record;
             record.setState(state);
             record.setBatteryVoltage(4.0f);
             record.setTemperature(24.5f);
             static_cast<Vtl15CtcR26StateGet&>(t).setAnalyzerState(record);
             return Vtl15ItgR26::OperationStatus_Ok;
         },
         true},
        {QByteArrayLiteral("ZF"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CtcR26FirmwareUpdateStart); },
         [](Vtl15ItgR26&, int, int&, const SimR35Identity&, int, SimCardFiles&) {
             // Accepted without changing anything.
             return Vtl15ItgR26::OperationStatus_Ok;
         }},
        // The card's files in its current directory.
        {QByteArrayLiteral("FD"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26DirectoryList); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             // A missing card is an error, while an empty directory gives an empty list with
             // status Ok.
             if (!files.hasCard())
                 return Vtl15ItgR26::OperationStatus_OperationError;
             Vtl15CmaR26DirectoryList list;
             // Entries whose names do not fit the analyzer's name and extension fields are left
             // out silently; the listing still succeeds.
             for (const SimCardFiles::Entry& entry : files.list()) {
                 // The analyzer lists a folder under its name with the extension "DIR"; a
                 // folder name with a dot of its own has no such form.
                 if ((entry.folder && !entry.extension.isEmpty())
                     || entry.name.size() > Vtl15CmsR26FileName::kNameCharacters
                     || entry.extension.size() > Vtl15CmsR26FileName::kExtensionCharacters)
                     continue;
                 // Converted in UTC, so the listed time does not depend on the host's time zone.
                 const Vtl15CmsDateTime modified(Vtl15CmtDateTime::fromQDateTime(
                     QDateTime::fromSecsSinceEpoch(entry.modifiedSecs, Qt::UTC)));
                 list.append(Vtl15CmsR26FileNameSizeDateTime(
                     Vtl15CmsR26FileName(entry.name,
                                         entry.folder ? QStringLiteral("DIR") : entry.extension),
                     Vtl15CmsR26FileSizeDateTime(entry.folder ? 0 : entry.size, modified)));
             }
             static_cast<Vtl15CttR26DirectoryList&>(t).setDirectoryList(list);
             return Vtl15ItgR26::OperationStatus_Ok;
         }},
        {QByteArrayLiteral("FA"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileCreate); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             return verdict(
                 files.create(static_cast<Vtl15CttR26FileCreate&>(t).fileName().fullName()));
         }},
        {QByteArrayLiteral("FQ"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileClose); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             return verdict(
                 files.close(static_cast<Vtl15CttR26FileClose&>(t).fileName().fullName()));
         }},
        {QByteArrayLiteral("FE"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileRemove); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             auto& remove = static_cast<Vtl15CttR26FileRemove&>(t);
             // The record is changed as a copy and set back below; without setFileRemove the
             // answer would not carry the new value.
             Vtl15CmaR26FileRemove record = remove.fileRemove();
             if (!files.remove(record.fileName().fullName()))
                 return Vtl15ItgR26::OperationStatus_OperationError;
             record.setAnswerValue(0);
             remove.setFileRemove(record);
             return Vtl15ItgR26::OperationStatus_Ok;
         }},
        // The current directory: changed by root, parent and a named folder, answered always.
        {QByteArrayLiteral("FC"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26CurrentDirectoryChange); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             auto& change = static_cast<Vtl15CttR26CurrentDirectoryChange&>(t);
             Vtl15CmaR26DirectoryChange record = change.directoryChange();
             // Asking for the current directory moves nothing, so its success depends on a card
             // being present. The other commands replace this value with the result of the move.
             bool done = files.hasCard();
             switch (record.command()) {
             case Vtl15CmaR26DirectoryChange::Command_RootDirectory:
                 done = files.changeDirectory(QStringLiteral("\\"));
                 break;
             case Vtl15CmaR26DirectoryChange::Command_ParentDirectory:
                 done = files.changeDirectory(QStringLiteral(".."));
                 break;
             case Vtl15CmaR26DirectoryChange::Command_Directory:
                 done = files.changeDirectory(record.directory());
                 break;
             case Vtl15CmaR26DirectoryChange::Command_CurrentDirectory: break;
             }
             if (!done)
                 return Vtl15ItgR26::OperationStatus_OperationError;
             // Read after the move, so the answer names the directory now current.
             record.setPath(files.currentDirectory());
             change.setDirectoryChange(record);
             return Vtl15ItgR26::OperationStatus_Ok;
         }},
        {QByteArrayLiteral("FR"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileRead); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             auto& read = static_cast<Vtl15CttR26FileRead&>(t);
             Vtl15CmaR26FileRead record = read.fileRead();
             QByteArray data;
             // The offset and size come straight from the request. If 512 bytes are asked for and
             // the read yields 76, the answer keeps the offset and announces 76.
             if (!files.read(record.fileName().fullName(), record.seekInfo().offset(),
                             record.seekInfo().size(), &data))
                 return Vtl15ItgR26::OperationStatus_OperationError;
             // The last block of a file is shorter: the answer announces what it holds.
             record.seekInfo().setOffsetAndSize(record.seekInfo().offset(), quint32(data.size()));
             record.setData(data);
             read.setFileRead(record);
             return Vtl15ItgR26::OperationStatus_Ok;
         }},
        // The log marks of erased points are taken; the card's log is not written.
        {QByteArrayLiteral("FP"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileLogUpdate); },
         [](Vtl15ItgR26&, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             // The request's content is not looked at; a present card is enough for success.
             return verdict(files.hasCard());
         }},
        {QByteArrayLiteral("FW"),
         [] { return std::unique_ptr<Vtl15ItgR26>(new Vtl15CttR26FileWrite); },
         [](Vtl15ItgR26& t, int, int&, const SimR35Identity&, int, SimCardFiles& files) {
             const Vtl15CmaR26FileWrite& write = static_cast<Vtl15CttR26FileWrite&>(t).fileWrite();
             // Bytes beyond the announced size do not reach the file: with a size of 100 and 512
             // data bytes, the first 100 are written. If fewer bytes came than announced, left()
             // passes on what there is.
             return verdict(files.write(write.fileName().fullName(), write.seekInfo().offset(),
                                        write.data().left(int(write.seekInfo().size()))));
         }},
    };
    return table;
}

// Null is no error here: it tells answer to try the other command tables.
const R26Row* findRow(const QByteArray& code)
{
    for (const R26Row& row : rows()) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

// The fault plan and the counter are borrowed and may be null; when given they must outlive the
// peer, since receive uses them. The last step gives a new peer its blank card.
SimR26Peer::SimR26Peer(const SimR35Identity& identity, SimFaultPlan* faults,
                       SimTelegramCounter* counter)
    : m_identity(identity)
    , m_faults(faults)
    , m_counter(counter)
{
    setCardFolder(QString());
}

// Runs before the members are destroyed, so the path is off the sweep's list before QTemporaryDir
// deletes the folder.
SimR26Peer::~SimR26Peer()
{
    if (m_blankCard && m_blankCard->isValid())
        BlankCardSweep::instance().remove(m_blankCard->path());
}

void SimR26Peer::setAnalyzerState(int state)
{
    QMutexLocker locker(&m_mutex);
    m_state = state;
}

int SimR26Peer::analyzerState() const
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

// An empty folder name selects the blank card. It is created once and kept, so switching to
// another folder and back finds the files written to it earlier.
void SimR26Peer::setCardFolder(const QString& folder)
{
    QMutexLocker locker(&m_mutex);
    if (!folder.isEmpty()) {
        // A folder given by the caller is never put on the sweep's list, so it is not deleted with
        // the peer or at exit.
        m_files.setRoot(folder);
        return;
    }
    if (!m_blankCard) {
        // Named for the simulator, whatever the process calls itself (or before it says).
        m_blankCard = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("vantrel-simulator-card-XXXXXX")));
        // Listed as soon as it exists, so that exit removes it even if this peer is never
        // destroyed.
        if (m_blankCard->isValid())
            BlankCardSweep::instance().add(m_blankCard->path());
        const Vtl15CmgR26DirTreeLayout layout;
        for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
            // A failure here is a warning and not fatal: the peer goes on with the folders that
            // could be made, or with an empty root if there is no temporary folder at all.
            if (!m_blankCard->isValid()
                || !QDir(m_blankCard->path()).mkpath(layout.pointFolder(point)))
                qWarning("unable to lay out the blank card");
        }
    }
    m_files.setRoot(m_blankCard->isValid() ? m_blankCard->path() : QString());
}

// Returned by value under the lock, so the caller's copy does not follow later commands.
SimR26Settings SimR26Peer::settings() const
{
    QMutexLocker locker(&m_mutex);
    return m_settings;
}

void SimR26Peer::setClockOffsetSecs(qint64 seconds)
{
    QMutexLocker locker(&m_mutex);
    m_settings.setClockOffsetSecs(seconds);
}

void SimR26Peer::setMainsFrequency(float hertz)
{
    QMutexLocker locker(&m_mutex);
    m_mainsHz = hertz;
}

// The list is a snapshot: requests that arrive later do not change it.
QList<QByteArray> SimR26Peer::received() const
{
    QMutexLocker locker(&m_mutex);
    return m_received;
}

void SimR26Peer::clearReceived()
{
    QMutexLocker locker(&m_mutex);
    m_received.clear();
}

// The link that holds the session, or -1 when there is none.
int SimR26Peer::sessionLink() const
{
    QMutexLocker locker(&m_mutex);
    return m_sessionLink;
}

// The CRC is calculated over the status byte alone and appended to it.
QByteArray SimR26Peer::statusAnswer(quint8 status)
{
    const QByteArray byte(1, char(status));
    return byte + Vtl15CmgR26CrcCalculator().calculate(byte);
}

// One call may give no reply, one or several, because bytes need not arrive in whole requests. If
// a request of 10 bytes comes as 6 and then 9, the first call returns nothing; the second finds 15
// bytes, answers the first 10 and keeps 5. The lock is held throughout and QMutex is not recursive
// by default, so code called from here must not use the public methods that lock.
std::vector<SimReply> SimR26Peer::receive(int link, const QByteArray& bytes)
{
    QMutexLocker locker(&m_mutex);
    // Creates an empty buffer the first time a link is heard; each link has its own, so
    // interleaved links do not mix their bytes.
    QByteArray& buffer = m_buffers[link];
    buffer.append(bytes);
    std::vector<SimReply> replies;
    while (buffer.size() >= kCodeBytes) {
        const QByteArray code = buffer.left(kCodeBytes);
        // The length depends on the command code alone, which is why two bytes are enough to know
        // where the request ends.
        const int size = r26CommandSize(code).requestBytes;
        if (size == 0) {
            // A code no table knows: its length is unknown, so all begun bytes go.
            if (m_counter != nullptr)
                m_counter->countUnknown();
            buffer.clear();
            SimReply reply;
            reply.frame = statusAnswer(Vtl15ItgR26::OperationStatus_WrongParameter);
            replies.push_back(reply);
            break;
        }
        // The begun request stays buffered until more bytes arrive, or until gap or linkLost drops
        // it.
        if (buffer.size() < size)
            break;
        const QByteArray request = buffer.left(size);
        buffer.remove(0, size);
        // Recorded before it is answered, so refused requests and those whose reply a fault spoils
        // are in the list too.
        m_received.append(request);

        const int telegram = SimFault::r26CommandNumber(code);
        if (m_counter != nullptr)
            m_counter->countTelegram(telegram);
        // Taken once for each whole request, whether or not the command then succeeds.
        const QList<SimFault> faults =
            m_faults != nullptr ? m_faults->take(telegram) : QList<SimFault>();
        SimReply reply;
        // The command runs before the faults are applied. A login hit by the silence fault
        // therefore still opens the session, just as when an answer is lost on the line.
        reply.frame = answer(link, request);
        // Faults apply in list order, so an error code that follows a bad CRC replaces the spoiled
        // frame with a sound status answer.
        for (const SimFault& fault : faults) {
            switch (fault.kind) {
            case SimFault::Kind_BadCrc:
                // Inverting the last byte guarantees a different value, for example 0x12 becomes
                // 0xED.
                reply.frame[reply.frame.size() - 1] =
                    char(~quint8(reply.frame.at(reply.frame.size() - 1)));
                break;
            case SimFault::Kind_Silence: reply.silent = true; break;
            case SimFault::Kind_SplitFrame: reply.split = true; break;
            case SimFault::Kind_ForeignFrame:
                // Travels beside the reply's own frame, which stays as it was.
                reply.foreignFrame = statusAnswer(Vtl15ItgR26::OperationStatus_OperationFailed);
                break;
            case SimFault::Kind_DropLink: reply.dropLink = true; break;
            // Several delays do not add up; the longest counts, so 50 and 200 give 200.
            case SimFault::Kind_Delay: reply.delayMs = qMax(reply.delayMs, fault.argument); break;
            case SimFault::Kind_ErrorCode:
                reply.frame = statusAnswer(quint8(fault.argument));
                break;
            // The R26 frames are answered whole.
            case SimFault::Kind_ShortAnswer: break;
            }
        }
        replies.push_back(reply);
        // The card format handler may leave a second answer to be sent later. It is queued right
        // behind the direct reply, with a delay of its own.
        const QByteArray late = m_format.takeLateAnswer();
        if (!late.isEmpty()) {
            SimReply later;
            later.frame = late;
            later.delayMs = SimR26Format::kLateAnswerDelayMs;
            replies.push_back(later);
        }
    }
    return replies;
}

// Expects m_mutex to be held. The order of the checks decides which status the host sees: unknown
// command, then CRC and parameters, then session, then the command's own result.
QByteArray SimR26Peer::answer(int link, const QByteArray& request)
{
    const QByteArray code = request.left(kCodeBytes);
    const R26Row* row = findRow(code);
    // The command tables in turn: the peer's own rows, the card format, the live side, the
    // settings.
    std::unique_ptr<Vtl15ItgR26> telegram = row != nullptr ? row->create() : nullptr;
    // A table is asked only while no telegram has been found, so the first match wins. The two
    // flags remember which table it was, because the handler must come from the same one.
    const bool format = !telegram && (telegram = SimR26Format::create(code)) != nullptr;
    const bool live = !telegram && (telegram = SimR26Live::create(code)) != nullptr;
    if (!telegram)
        telegram = SimR26Settings::create(code);
    if (!telegram)
        return statusAnswer(Vtl15ItgR26::OperationStatus_OperationError);
    // Parsed before the session is checked, so a damaged request gets the CRC error even on a link
    // that has not logged in.
    const Status parsed = telegram->setRequest(request);
    if (parsed == Status_CrcInvalid)
        return statusAnswer(Vtl15ItgR26::OperationStatus_CrcError);
    if (parsed != Status_Ok)
        return statusAnswer(Vtl15ItgR26::OperationStatus_WrongParameter);
    // The RS-232 scan asks for the line settings ("OU") before any login.
    const bool open = row != nullptr ? row->withoutSession : code == QByteArrayLiteral("OU");
    // The session belongs to one link: a login on another link does not open this one.
    if (!open && m_sessionLink != link)
        return statusAnswer(Vtl15ItgR26::OperationStatus_AccessDenied);
    OperationStatus status = Vtl15ItgR26::OperationStatus_OperationError;
    if (row != nullptr)
        status = row->handle(*telegram, link, m_sessionLink, m_identity, m_state, m_files);
    else if (format)
        status = m_format.handle(*telegram, m_state, m_files);
    else if (live)
        status = SimR26Live::handle(*telegram, m_mainsHz);
    else
        status = m_settings.handle(*telegram, m_state, m_files.root());
    // Whatever the handler had already filled in is dropped with the telegram; the host gets the
    // bare status.
    if (status != Vtl15ItgR26::OperationStatus_Ok)
        return statusAnswer(quint8(status));
    // The state reports the point the last recording command made active and what its
    // recordings leave free of its share of the card.
    if (code == QByteArrayLiteral("OS")) {
        // Completes what the "OS" row has set. The record is a copy, so it has to be set back
        // before the frame is built.
        auto& get = static_cast<Vtl15CtcR26StateGet&>(*telegram);
        Vtl15CmsR26AnalyzerState record = get.analyzerState();
        const Vtl15CmgMeasurementPointNumber active = m_settings.registrationEnable().pointNumber();
        record.setActivePoint(active);
        record.setFreeMemoryPercent(m_settings.freeMemoryPercent(active, m_files.root()));
        get.setAnalyzerState(record);
    }
    // The telegram's status is checked after encoding too, so an answer that cannot be encoded
    // becomes a status answer instead of an empty frame.
    const QByteArray frame = telegram->answer();
    if (frame.isEmpty() || telegram->status() != Status_Ok)
        return statusAnswer(Vtl15ItgR26::OperationStatus_OperationFailed);
    return frame;
}

// A pause on the line ends a begun request: its bytes are dropped and counted as garbled. With
// nothing buffered the pause counts for nothing, and the session stays open either way.
void SimR26Peer::gap(int link)
{
    QMutexLocker locker(&m_mutex);
    auto it = m_buffers.find(link);
    if (it != m_buffers.end() && !it->second.isEmpty()) {
        it->second.clear();
        if (m_counter != nullptr)
            m_counter->countGarbled();
    }
}

// Unlike gap, begun bytes are dropped without being counted, and the session is freed if this link
// held it, so that another link can log in.
void SimR26Peer::linkLost(int link)
{
    QMutexLocker locker(&m_mutex);
    m_buffers.erase(link);
    if (m_sessionLink == link)
        m_sessionLink = -1;
}

} // namespace Vtl
