#pragma once

#include "SimCardFiles.h"
#include "SimR35Identity.h"
#include "SimReply.h"
#include "SimSubscriberCard.h"
#include "Vtl15CmsR35AnalyzerConfiguration.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35GsmAlarmList.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vtl15 {
class Vtl15CmsR35AnalyzerStatus;
}

namespace Vtl {

struct SimFault;
class SimFaultPlan;
class SimTelegramCounter;

// The analyzer side of the R35 protocol: takes one received request frame and gives the answer
// an analyzer of this family sends, using the project's own telegram codecs to read requests and
// build answers. It keeps the analyzer's state between telegrams (session, analyzer state,
// written settings). One instance may serve several links (a pty and TCP connections); each link
// calls with its own id. Thread-safe: every public operation holds the analyzer's mutex.
class SimR35Analyzer
{
public:
    using Consts = Vtl15::Vtl15CmtR35ProtocolConsts;
    using Handler = std::function<Consts::TelegramErrorCode(SimR35Analyzer&, Vtl15::Vtl15ItgR35&)>;

    // One telegram the analyzer understands: a fresh telegram object of that identifier and
    // operation (made for the request frame at hand), and what the analyzer does with a request of it (fill the answer record, change
    // state) with the answer's error code as result.
    struct Row
    {
        Consts::TelegramIdentifier identifier;
        Consts::TelegramOperation operation;
        std::function<std::unique_ptr<Vtl15::Vtl15ItgR35>(const SimR35Analyzer&,
                                                          const QByteArray& request)>
            create;
        Handler handle;
        // Accepted before a login (the identity and status reads, login and logout).
        bool withoutSession = false;
        // The answer payload, for telegrams whose answer the program only reads (no codec
        // writes it); the telegram class then only reads the request.
        std::function<QByteArray(const SimR35Analyzer&)> rawAnswer;
    };

    // The card the disk answers and the identification file describe: 32 KiB clusters, 8 GB.
    static constexpr quint32 kBytesPerCluster = 32768;
    static constexpr quint32 kClusterCount = 262144;
    static constexpr int kPointCount = 4;
    // What every progress poll of a running format adds to its progress, until set otherwise.
    static constexpr int kFormatStepPercent = 25;

    // The identity answer of an analyzer (meter name cut to its 7 wire characters).
    static Vtl15::Vtl15CmsR35AnalyzerInfo infoOf(const SimR35Identity& identity);

    // faults and counter are shared with the other analyzers of a run and must outlive this one;
    // either may be null.
    SimR35Analyzer(const SimR35Identity& identity, SimFaultPlan* faults,
                   SimTelegramCounter* counter);
    ~SimR35Analyzer();

    // The reply to one whole received frame (the link has cut it out of its byte stream).
    SimReply handle(int link, const QByteArray& frame);
    // A link went away: a session it held ends.
    void linkLost(int link);

    // The reported analyzer state (AnalyzerStateSpace values; 1 stopped, 4 no card, ...).
    int analyzerState() const;
    // Hours since the analyzer was made: its energy counters run from then at the live signal's
    // powers.
    double countedHours() const;
    void setAnalyzerState(int state);
    // The point a start or a change of point chose last, by index (0 for point 1).
    int activePoint() const;
    // What the status answer reports of the memory besides the state: the active point's free
    // space in percent and the registration interval number (0 none, 1 to 4). Until set, the free
    // space is the share of the active point's clusters that the card's recordings leave free
    // (as the disk answer counts them) and the interval number 0.
    void setStatusMemory(float freeSpacePercent, int intervalNumber);
    // The last recording on the analyzer's clock: its begin and, once stopped, its end; both
    // invalid before the first start.
    Vtl15::Vtl15CmtDateTime recordingBegin() const;
    Vtl15::Vtl15CmtDateTime recordingEnd() const;
    SimR35Identity identity() const;
    // The identity from now on, as of an analyzer whose firmware was changed between two
    // connections.
    void setIdentity(const SimR35Identity& identity);
    // How long the analyzer stays silent once a firmware update started.
    void setFirmwareQuietMs(int ms);
    // The card the file telegrams work on; empty for an analyzer without card folder.
    void setCardFolder(const QString& folder);
    // How far each progress poll moves a running format, in percent (0: a card whose format
    // never ends).
    void setFormatStepPercent(int percent);
    // The link that holds the session, or -1.
    int sessionLink() const;
    // The configuration flags as the program wrote them last (all off before the first write).
    Vtl15::Vtl15CmsR35AnalyzerConfiguration configuration() const;
    // The clock as a read answers it now: the present time in UTC with the zone and summer-time
    // flag written last.
    Vtl15::Vtl15CmsR35RealTimeClock clock() const;
    // The configuration of the point (by index) as a read answers it: as written last, or the
    // analyzer's own before the first write; writtenPointCount says how many points were written.
    Vtl15::Vtl15CmsR35MeasurementPoint point(int index) const;
    int writtenPointCount() const;
    // The settings the analyzer keeps, as its telegrams carry them: "point N" for the four
    // points (the answer of the point's read, in the firmware's layout) and "telegram ID" for
    // each settings telegram written at least once (the request of its last write).
    QMap<QString, QByteArray> settingsImages() const;
    // The probes' orientation as the program wrote it last (none inverted before the first write).
    Vtl15::Vtl15CmsR35ClampsOrientation clampsOrientation() const;
    // The SMS alarm list the analyzer keeps: as the program wrote it last, or as set here (the
    // record's four empty, inactive entries before either).
    Vtl15::Vtl15CmsR35GsmAlarmList gsmAlarms() const;
    void setGsmAlarms(const Vtl15::Vtl15CmsR35GsmAlarmList& alarms);
    // The SIM card of the GSM modem (see SimSubscriberCard): what it waits for, reported in the
    // status answer's modem state, and its PIN as the last unlock or change left it.
    SimSubscriberCard::State simCardState() const;
    void setSimCardState(SimSubscriberCard::State state);
    QString simCardPin() const;
    // Every whole request frame received so far, in order (a container as one frame, also the
    // requests left unanswered), and forgetting them.
    QList<QByteArray> received() const;
    void clearReceived();
    // Milliseconds the analyzer's clock runs ahead of the host's (behind when negative); every
    // clock write sets it (one without a date-time is refused).
    qint64 clockAheadMs() const;
    void setClockAheadMs(qint64 ms);

    // The wire identifier code a frame's type byte carries; -1 for a frame too short to have one.
    static int identifierOf(const QByteArray& frame);
    // Answers of telegrams with a wire code outside the identifier table: the 6-byte answer of
    // that type byte with an error code (no telegram class can frame it).
    static QByteArray rawErrorAnswer(quint8 typeByte, quint8 errorCode);

private:
    using Stored = std::map<int, std::unique_ptr<Vtl15::Vtl15ItgR35>>;

    // The answer of one frame that is not a container, with the faults chosen for it applied.
    QByteArray answerOne(int link, const QByteArray& frame, SimReply& reply);
    QByteArray answerContainer(int link, const QByteArray& frame, SimReply& reply);
    static void applyLinkFaults(const QList<SimFault>& faults, QByteArray& answer, SimReply& reply);
    const Row* findRow(Consts::TelegramIdentifier identifier,
                       Consts::TelegramOperation operation) const;
    static const std::vector<Row>& rows();
    // The rows of a settings record that is read with R and written with W (both holding the
    // same record type): a write keeps the record, a read answers the kept one (before the first
    // write a fresh record, which initial may fill).
    template <typename R, typename W>
    static void addSettingsPair(std::vector<Row>& rows, std::function<void(R&)> initial = {});
    // The clock a read answers; the caller holds the mutex.
    Vtl15::Vtl15CmsR35RealTimeClock currentClock() const;
    // The analyzer clock's present moment in whole seconds; the caller holds the mutex.
    Vtl15::Vtl15CmtDateTime clockMoment() const;
    // A recording starts now, or the running one stops now; the caller holds the mutex.
    void beginRecording();
    void endRecording();
    // What the status answer reports; the caller holds the mutex.
    Vtl15::Vtl15CmsR35AnalyzerStatus currentStatus() const;
    // The share of the active point's clusters its recordings on the card leave free, in
    // percent; the caller holds the mutex.
    float cardFreeSpacePercent() const;
    // The chain index of the point telegrams this analyzer's firmware speaks.
    int pointLayoutIndex() const;
    // The point telegram that reads a request of the given operation: the R18 line reads and
    // writes its point as a recording-configuration frame, and takes a selected point's write in
    // the layout of its firmware as well; the other models speak their firmware's layout.
    std::unique_ptr<Vtl15::Vtl15ItgR35> createPointTelegram(Consts::TelegramOperation operation,
                                                            const QByteArray& request) const;

    mutable QMutex m_mutex;
    SimR35Identity m_identity;
    SimFaultPlan* m_faults = nullptr;
    SimTelegramCounter* m_counter = nullptr;
    int m_state = 1;
    // The point a start or a change of point chose, by index.
    int m_activePoint = 0;
    // Set by setStatusMemory; otherwise the free space follows the card.
    std::optional<float> m_freeSpacePercent;
    int m_intervalNumber = 0;
    // When the last recording began and, once stopped, ended on the analyzer's clock; not set
    // before the first start.
    Vtl15::Vtl15CmtDateTime m_recordingBegin;
    Vtl15::Vtl15CmtDateTime m_recordingEnd;
    int m_sessionLink = -1;
    // The link whose request is being answered (handlers look at it).
    int m_currentLink = -1;
    bool m_massStorageRequested = false;
    SimCardFiles m_files;
    SimSubscriberCard m_simCard;
    int m_firmwareQuietMs = 0;
    // While running, requests go unanswered (the analyzer restarts with its new firmware).
    QElapsedTimer m_firmwareQuiet;
    // Started at construction, never restarted; the energy counters read it.
    QElapsedTimer m_counting;
    // Milliseconds the analyzer clock runs ahead of the host's.
    qint64 m_clockOffsetMs = 0;
    // Percent of the running card format, or -1 when none runs.
    int m_formatProgress = -1;
    int m_formatStepPercent = kFormatStepPercent;
    QList<QByteArray> m_received;
    // The last written record of each settings telegram, by identifier, as the write telegram.
    Stored m_stored;
    // The last written configuration of each point, by point index.
    std::map<int, Vtl15::Vtl15CmsR35MeasurementPoint> m_points;
};

} // namespace Vtl
