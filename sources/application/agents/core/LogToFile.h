#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The application's own log file "log.txt" in "/Tarvos/Vantrel/LOG/" under the writable user
// folder. Constructing a LogToFile writes one line "ID:<pid> yyyy.MM.dd hh:mm:ss.zzz <message>";
// callers create a temporary per message. Logging never reports a failure and never blocks for
// long: a line that cannot be written within kLockWaitMs is dropped.
//
// Thread-safe and safe between processes: a mutex serialises the threads of this process and a
// lock on the log file the processes of the user. The file keeps the newest lines and never
// grows past kLimitBytes: a line that would cross the limit first drops the oldest lines, down to
// kLimitBytes - kHeadroomBytes, through a rewrite of the file (a temporary file of its own per
// process, renamed over the log); every other line is only appended, so the cost per line stays
// flat however full the log is.
class LogToFile
{
public:
    static constexpr qint64 kLimitBytes = 1048576;
    static constexpr qint64 kHeadroomBytes = 65536;
    static constexpr int kLockWaitMs = 2000;

    explicit LogToFile(const QString& message);
    virtual ~LogToFile() = default;

    // The log file name of the interactive program.
    static constexpr const char* kLogFileName = "log.txt";
    // The one the scripted runs keep beside it, so that an automation never mixes its lines
    // into the user's log.
    static constexpr const char* kScriptedRunLogFileName = "scripted_log.txt";

    // The log folder (with its trailing "/") and the log file of this process, fixed at first use.
    static QString logFolder();
    static QString logFilePath();
    // Chooses the name of this process's log file in the log folder; only before the first use
    // of logFilePath() (start-up, GUI thread, before any other thread logs). False, with the
    // path left as it is, once the path is fixed.
    static bool setLogFileName(const QString& name);

    // The line written for a message at the present local time.
    static QString line(const QString& message);
    // Appends one line (without its line end) to the file at path under the rules above; used by
    // the constructor with logFilePath() and by tests with a file of their own.
    static void append(const QString& path, const QString& line);
};

} // namespace Vtl15
