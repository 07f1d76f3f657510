#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl {

// One named failure the simulator plays instead of, or on top of, a good answer.
struct SimFault
{
    enum Kind : int {
        // The answer's CRC is wrong (its last byte inverted).
        Kind_BadCrc = 0,
        // The request is read and never answered.
        Kind_Silence = 1,
        // The answer leaves in two pieces with a pause between them.
        Kind_SplitFrame = 2,
        // A complete frame of another telegram goes out before the answer.
        Kind_ForeignFrame = 3,
        // The link goes away instead of answering (a pty closes its master, TCP drops the peer).
        Kind_DropLink = 4,
        // The answer leaves after argument milliseconds.
        Kind_Delay = 5,
        // The answer carries the error code given as argument and no payload.
        Kind_ErrorCode = 6,
        // The answer's payload loses its last argument bytes (at least one); its length and CRC
        // are made to match, so the frame is whole but of the wrong size. R35 family only.
        Kind_ShortAnswer = 7
    };

    static constexpr int kAnyTelegram = -1;
    static constexpr int kUnlimited = -1;

    Kind kind = Kind_BadCrc;
    int argument = 0;
    // The wire identifier code it applies to, or kAnyTelegram.
    int telegram = kAnyTelegram;
    // How many more telegrams it spoils, or kUnlimited.
    int remaining = kUnlimited;
    // How many of the telegrams it applies to still pass untouched before it spoils any.
    int skip = 0;

    // "MODE[:ARG][@TELEGRAM][+SKIP][*COUNT]" with MODE one of bad-crc, silence, split, foreign,
    // drop, delay:MS, error:CODE, short:BYTES, e.g. "error:35@1", "bad-crc@4*1", "delay:300", "error:36@Od+1*1"
    // (the second "Od" from now). TELEGRAM is an R35 wire identifier code or an R26 command's two
    // letters ("silence@OS"). False for any other text; fault is then untouched.
    static bool parse(const QString& text, SimFault* fault);
    // The number an R26 command is counted and selected by: its two letters as a big-endian
    // 16-bit value ("OS" is 0x4F53); kAnyTelegram for another length.
    static int r26CommandNumber(const QByteArray& code);
    // The mode names, for --help.
    static QStringList modeNames();
    // The text parse() reads back.
    QString toString() const;
};

// The faults of a run, shared by every link of the simulator. Thread-safe: tests running the
// simulator in-process change the plan while it answers.
class SimFaultPlan
{
public:
    SimFaultPlan() = default;
    SimFaultPlan(const SimFaultPlan& other);
    SimFaultPlan& operator=(const SimFaultPlan& other);

    void add(const SimFault& fault);
    void clear();
    QList<SimFault> faults() const;
    // The faults that apply to one received telegram of wire code telegram, each counted off
    // once; spent faults leave the plan. A fault still skipping counts off one skip instead.
    QList<SimFault> take(int telegram);

private:
    mutable QMutex m_mutex;
    QList<SimFault> m_faults;
};

} // namespace Vtl
