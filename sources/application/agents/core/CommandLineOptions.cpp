/*
 * Turns the command line into flags and an output path with Qt's QCommandLineParser. Both parse()
 * overloads reset the object, declare the options, parse, and then let read() copy the choices.
 * They differ on bad input: process() ends the program itself, while the list form returns false
 * before read() runs. Options, path precedence and result file names are separate tables, so a
 * change to a report option has to be carried through them and the flags.
 */
#include "CommandLineOptions.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// A null longName means that the option has one name only; a null valueName makes it a plain
// switch, otherwise it requires a value.
struct OptionRow
{
    const char* shortName;
    const char* longName;
    const char* valueName;
    const char* description;
};

// The parser's options in their order; the last three are read by the application state.
const OptionRow kOptions[] = {
    {"sft", "semi_functional_tests", nullptr, "Is semi functional tests enabled."},
    {"rpnn", "report_printer_norm_none_data_excluded", "default_value",
     "ReportPrinterNorm output path."},
    {"rpni", "report_printer_norm_interruptions_excluded", "default_value",
     "ReportPrinterNorm output path."},
    {"rpna", "report_printer_norm_all_data_excluded", "default_value",
     "ReportPrinterNorm output path."},
    {"rpnu", "report_printer_norm_user", "default_value", "ReportPrinterNormUser output path."},
    {"rpu", "report_printer_user", "default_value", "ReportPrinterUser output path."},
    {"m", nullptr, nullptr, ""},
    {"ingore-hw-version", nullptr, nullptr, ""},
    {"oqtR82", nullptr, nullptr, ""},
};

// The value options in the order in which a later one wins the output path.
const char* const kPathOptions[] = {"rpnn", "rpni", "rpna", "rpnu", "rpu"};

struct ResultRow
{
    const char* option;
    const char* fileName;
};

// resultFileName() picks a row by the index of its flag, so the rows must keep the order of the
// flags array there. That order has rpu before rpnu, unlike kOptions and kPathOptions.
const ResultRow kResultFiles[] = {
    {"rpnn", "_testNormNoneDataExcludedReportResult.txt"},
    {"rpni", "_testNormInterruptionsExcludedReportResult.txt"},
    {"rpna", "_testNormAllDataExcludedReportResult.txt"},
    {"rpu", "_testUserReportResult.txt"},
    {"rpnu", "_testNormUserReportResult.txt"},
};

} // namespace

void CommandLineOptions::addOptions(QCommandLineParser& parser) const
{
    for (const OptionRow& row : kOptions) {
        // The parser stays in its default mode, where a single dash introduces one-letter options,
        // so the longer names need two dashes, as in "--sft".
        QStringList names{QString::fromLatin1(row.shortName)};
        if (row.longName)
            names << QString::fromLatin1(row.longName);
        if (row.valueName)
            parser.addOption(QCommandLineOption(names, QString::fromLatin1(row.description),
                                                QString::fromLatin1(row.valueName)));
        else
            parser.addOption(QCommandLineOption(names, QString::fromLatin1(row.description)));
    }
}

void CommandLineOptions::read(const QCommandLineParser& parser)
{
    m_scriptedRun = parser.isSet(QStringLiteral("sft"));
    m_normNone = parser.isSet(QStringLiteral("rpnn"));
    m_normInterruptions = parser.isSet(QStringLiteral("rpni"));
    m_normAll = parser.isSet(QStringLiteral("rpna"));
    m_normUser = parser.isSet(QStringLiteral("rpnu"));
    m_user = parser.isSet(QStringLiteral("rpu"));
    // The table order decides, not the order on the command line: "--rpu b --rpnn a" stores "a"
    // first and then overwrites it with "b".
    for (const char* option : kPathOptions) {
        const QString name = QString::fromLatin1(option);
        if (parser.isSet(name)) {
            // The separate flag keeps an empty value distinguishable from an absent option.
            m_hasOutputPath = true;
            m_outputPath = parser.value(name);
        }
    }
}

void CommandLineOptions::parse(const QCoreApplication& application)
{
    *this = CommandLineOptions();
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(application);
    read(parser);
}

bool CommandLineOptions::parse(const QStringList& arguments, QString* errorText)
{
    *this = CommandLineOptions();
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        // A caller that passes null learns only that parsing failed.
        if (errorText)
            *errorText = parser.errorText();
        return false;
    }
    read(parser);
    return true;
}

QString CommandLineOptions::resultFileName() const
{
    // The lowest index wins: with rpu and rpnu both set, index 3 is met before 4 and the rpu file
    // name is returned.
    const bool flags[] = {m_normNone, m_normInterruptions, m_normAll, m_user, m_normUser};
    for (int i = 0; i < int(sizeof(flags) / sizeof(flags[0])); ++i) {
        if (flags[i])
            return QString::fromLatin1(kResultFiles[i].fileName);
    }
    return QString();
}

} // namespace Vtl15
