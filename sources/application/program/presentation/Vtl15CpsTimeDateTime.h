#pragma once

#include "Vtl15CpgDateTime.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The analyzer clock of the settings presenter: the date-time, time zone and summer-time flag last
// read from the analyzer, a date-time chosen by the user, and the values to send to the analyzer.
class Vtl15CpsTimeDateTime : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kSummerTimeShiftSeconds = 3600;

    explicit Vtl15CpsTimeDateTime(QObject* parent = nullptr);
    Vtl15CpsTimeDateTime(const Vtl15CpsTimeDateTime& other);
    ~Vtl15CpsTimeDateTime() override = default;

    // Copies every value without a signal.
    Vtl15CpsTimeDateTime& operator=(const Vtl15CpsTimeDateTime& other);

    // The analyzer's clock as reported; the setters emit signalDataChanged() only on a change.
    const Vtl15CpgDateTime& analyzerDateTime() const { return m_analyzerDateTime; }
    void setAnalyzerDateTime(const QDateTime& dateTime);
    // UTC offset of the analyzer in minutes (negative west of UTC).
    int timeZone() const { return m_timeZone; }
    void setTimeZone(int minutes);
    bool isDst() const { return m_dst; }
    void setDst(bool dst);

    // A date-time chosen by the user; signalDataChanged() on a change.
    const Vtl15CpgDateTime& userDateTime() const { return m_userDateTime; }
    void setUserDateTime(const QDateTime& dateTime);

    // What the next clock request sends; stored without a signal (a null date-time is allowed).
    const Vtl15CpgDateTime& sendDateTime() const { return m_sendDateTime; }
    void setSendDateTime(const QDateTime& dateTime);
    int requestedTimeZone() const { return m_requestedTimeZone; }
    void setRequestedTimeZone(int minutes);
    bool requestedDst() const { return m_requestedDst; }
    void setRequestedDst(bool dst);

    // Seconds that take the analyzer's local clock to UTC: -(time zone x 60), and 3600 less with
    // summer time on.
    qint64 utcOffsetSeconds() const;
    // The analyzer's date-time moved by utcOffsetSeconds().
    QDateTime analyzerUtcDateTime() const;

private:
    Vtl15CpgDateTime m_analyzerDateTime;
    Vtl15CpgDateTime m_userDateTime;
    Vtl15CpgDateTime m_sendDateTime;
    int m_timeZone = 0;
    int m_requestedTimeZone = 0;
    bool m_dst = false;
    bool m_requestedDst = false;
};

} // namespace Vtl15
