#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCommandLineParser;
class QCoreApplication;

namespace Vtl15 {

// The options of the command line: the scripted-run options and the three switches the
// application state reads itself ("-m", "--ingore-hw-version", "--oqtR82"), which are declared
// only so that the parser accepts them. A positional argument is a file to open.
class CommandLineOptions
{
public:
    // Parses the application's arguments. An unknown option, or a value option without its
    // value, prints the parser's error and ends the process with a failure status.
    void parse(const QCoreApplication& application);
    // Parses a list (the first entry the program path); false with the parser's error text when
    // it does not parse, the record then holds no choice.
    bool parse(const QStringList& arguments, QString* errorText = nullptr);

    bool scriptedRun() const { return m_scriptedRun; }
    bool normReportNoneExcluded() const { return m_normNone; }
    bool normReportInterruptionsExcluded() const { return m_normInterruptions; }
    bool normReportAllExcluded() const { return m_normAll; }
    bool normUserReport() const { return m_normUser; }
    bool userReport() const { return m_user; }
    // The value of the last of "rpnn", "rpni", "rpna", "rpnu", "rpu" present; absent: false.
    bool hasOutputPath() const { return m_hasOutputPath; }
    QString outputPath() const { return m_outputPath; }

    bool isNormReportRun() const { return m_normNone || m_normInterruptions || m_normAll; }
    bool isUserReportRun() const { return m_user || m_normUser; }
    // Any of the six scripted-run options: the start is an automation, not the user's.
    bool isAnyScriptedRun() const
    {
        return m_scriptedRun || isNormReportRun() || isUserReportRun();
    }

    // The result file name of the first set flag of rpnn, rpni, rpna, rpu, rpnu; empty for none.
    QString resultFileName() const;

private:
    void addOptions(QCommandLineParser& parser) const;
    void read(const QCommandLineParser& parser);

    bool m_scriptedRun = false;
    bool m_normNone = false;
    bool m_normInterruptions = false;
    bool m_normAll = false;
    bool m_normUser = false;
    bool m_user = false;
    bool m_hasOutputPath = false;
    QString m_outputPath;
};

} // namespace Vtl15
