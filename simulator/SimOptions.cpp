/*
 * Declares the simulator's command line and turns a parsed one into a SimOptions. fromArguments()
 * does the whole path: it registers the options with addTo(), parses the arguments and hands the
 * parser to read(). A caller with a parser of its own has to keep that order. read() first pairs
 * the per-analyzer lists by position, then checks the settings shared by the run, and stops at the
 * first value it refuses with a message in *error.
 */
#include "SimOptions.h"

#include "SimModels.h"
#include "SimNormFile.h"
#include "SimRecordingCard.h"
#include "Vtl15AnalyzerKey.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QRegularExpression>

namespace Vtl {

namespace {

// A year of synthetic recording at most.
constexpr int kMaximumRecordingDays = 366;
// The values of --recording-data.
const char* const kStandardAndUserData = "standard,user";
const char* const kStandardData = "standard";

// The values of a comma-separated option, e.g. "--serial 000101,000102".
QStringList listValue(const QCommandLineParser& parser, const QString& name)
{
    // Repeated options and comma lists join into one list. Empty parts are dropped, so a position
    // cannot be left blank: "1.56,,1.50" has two entries, and 1.50 goes to the second analyzer.
    QStringList values;
    for (const QString& value : parser.values(name))
        values << value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return values;
}

// The i-th value, or the last one given, or fallback.
QString nth(const QStringList& values, int i, const QString& fallback)
{
    if (values.isEmpty())
        return fallback;
    // With two values a,b the analyzers 0, 1 and 2 get a, b and b, so a single --firmware serves
    // every analyzer of the run.
    return values.value(i, values.last());
}

bool readPort(const QString& text, quint16* port)
{
    // The value is read as 32 bits and then held against 65535, since a direct cast would turn
    // 70000 into 4464. On failure *port keeps what it had; 0 is accepted.
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 0xFFFF)
        return false;
    *port = quint16(value);
    return true;
}

} // namespace

// No option gets a default value in the parser, so read() can tell an absent option by isSet() and
// leave the field's initial value from SimOptions standing. The defaults named in the help texts
// are plain text: a default changed in SimOptions has to be changed here as well. The option names
// are repeated as strings in read().
void SimOptions::addTo(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Plays analyzers of the R35 family over TCP or a pseudo-terminal, for tests and for "
        "working without hardware."));
    parser.addHelpOption();
    parser.addVersionOption();
    // An entry with a third string takes a value of that name; the entries without one,
    // --discovery and --recording-waveforms, are switches that read() queries with isSet() alone.
    parser.addOptions({
        {QStringLiteral("model"), QStringLiteral("Model names, comma-separated (OQT-R35)."),
         QStringLiteral("names")},
        {QStringLiteral("serial"),
         QStringLiteral(
             "Serial numbers, one per model (default: one the model accepts, PA0123 for OQT-R35)."),
         QStringLiteral("numbers")},
        {QStringLiteral("firmware"),
         QStringLiteral("Firmware versions, one per model (default: the firmware from which "
                        "the program offers the model everything, 1.56 for OQT-R35)."),
         QStringLiteral("versions")},
        {QStringLiteral("hardware"),
         QStringLiteral("Hardware versions, one per model (default: the model's current one)."),
         QStringLiteral("letters")},
        {QStringLiteral("pin"), QStringLiteral("Access codes, one per model (0)."),
         QStringLiteral("codes")},
        {QStringLiteral("sim-pin"),
         QStringLiteral("PINs of the SIM cards in the GSM modems, one per model, 4 to 8 digits; "
                        "a card with a PIN waits for it (none: no PIN lock; the PUK is "
                        "12345678)."),
         QStringLiteral("codes")},
        {QStringLiteral("transport"), QStringLiteral("tcp or pty (tcp)."), QStringLiteral("kind")},
        {QStringLiteral("address"), QStringLiteral("TCP address to listen on (127.0.0.1)."),
         QStringLiteral("address")},
        {QStringLiteral("port"),
         QStringLiteral("TCP port of the first model, the next ones follow; 0 takes free "
                        "ports (4001)."),
         QStringLiteral("port")},
        {QStringLiteral("discovery"), QStringLiteral("Answer the UDP discovery hello.")},
        {QStringLiteral("udp-port"), QStringLiteral("UDP discovery port (4003)."),
         QStringLiteral("port")},
        {QStringLiteral("state"),
         QStringLiteral("Analyzer state in status answers: 1 stopped, 2 recording, 4 no card, "
                        "5 card failure, 7 firmware update (1)."),
         QStringLiteral("state")},
        {QStringLiteral("fault"),
         QStringLiteral("A fault MODE[:ARG][@TELEGRAM][+SKIP][*COUNT], repeatable; modes: %1.")
             .arg(SimFault::modeNames().join(QStringLiteral(", "))),
         QStringLiteral("fault")},
        {QStringLiteral("card"), QStringLiteral("Folder of the memory card."),
         QStringLiteral("folder")},
        {QStringLiteral("record"),
         QStringLiteral("A recording file PATH:SIZE on the card, repeatable "
                        "(POINT1/00000001.PQA:4096)."),
         QStringLiteral("file")},
        {QStringLiteral("recording-days"),
         QStringLiteral("Days of synthetic recording of point 1 from 2026-01-01 on the card (0)."),
         QStringLiteral("days")},
        {QStringLiteral("recording-mains"),
         QStringLiteral("Mains system code of the recorded point: 1 to 12 or 14 to 16 (3)."),
         QStringLiteral("code")},
        {QStringLiteral("recording-norm"),
         QStringLiteral("Built-in norm file the recording is evaluated against "
                        "(en50160_lv_pl.xml; microinstallations_50kW.xml for a "
                        "micro-installation recording)."),
         QStringLiteral("file")},
        {QStringLiteral("recording-waveforms"),
         QStringLiteral("The recording also logs an oscillogram at the end of every averaging "
                        "interval.")},
        {QStringLiteral("recording-data"),
         QStringLiteral("What the recording keeps: \"standard,user\" the norm's record beside "
                        "the user's, \"standard\" the norm's record alone (standard,user)."),
         QStringLiteral("kinds")},
        {QStringLiteral("id-key"),
         QStringLiteral("Key of the identification file on the card, 32 hexadecimal digits, or "
                        "\"none\" for no identification file (default: the key the program "
                        "reads cards with when none is configured)."),
         QStringLiteral("hex")},
        {QStringLiteral("firmware-quiet-ms"),
         QStringLiteral("Silence after a firmware update starts, in ms (3000)."),
         QStringLiteral("ms")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the generated card contents (1)."),
         QStringLiteral("number")},
        {QStringLiteral("counter-file"),
         QStringLiteral("JSON file rewritten with the counts of received telegrams."),
         QStringLiteral("file")},
        {QStringLiteral("registry"),
         QStringLiteral("Virtual-port registry file to enter the pseudo-terminals in "
                        "(default: $VTL_VIRTUAL_PORTS)."),
         QStringLiteral("file")},
    });
}

bool SimOptions::read(const QCommandLineParser& parser, SimOptions* options, QString* error)
{
    // Everything is gathered in a local copy that reaches *options only at the very end, so a
    // refused command line leaves the caller's options as they were.
    SimOptions result;
    const QStringList models = listValue(parser, QStringLiteral("model"));
    const QStringList serials = listValue(parser, QStringLiteral("serial"));
    const QStringList firmwares = listValue(parser, QStringLiteral("firmware"));
    const QStringList hardwares = listValue(parser, QStringLiteral("hardware"));
    const QStringList pins = listValue(parser, QStringLiteral("pin"));
    const QStringList simPins = listValue(parser, QStringLiteral("sim-pin"));
    // Only models and serial numbers decide how many analyzers there are; surplus firmware
    // versions or PINs are ignored. One model with three serials gives three analyzers of that
    // model, and no list at all still gives one.
    const int count = qMax(1, qMax(models.size(), serials.size()));
    const SimR35Identity defaults;
    // The member starts with one default analyzer, which would otherwise stay in front of those
    // built below.
    result.analyzers.clear();
    for (int i = 0; i < count; ++i) {
        SimR35Identity identity;
        // The name is not checked here. simModel() answers an unknown one with its OQT-R35 row, so
        // such an analyzer gets the serial number PA0123 unless one is given.
        identity.model = nth(models, i, defaults.model);
        // Without a number of its own an analyzer takes one its model's validator accepts.
        identity.serialNumber =
            nth(serials, i, QString::fromLatin1(simModel(identity.model).defaultSerialNumber));
        // The version fields stay empty when the option is absent. The length check further down
        // therefore asks firmware() and hardware() instead of these raw fields.
        identity.firmwareVersion = nth(firmwares, i, QString());
        identity.hardwareVersion = nth(hardwares, i, QString());
        bool ok = true;
        // The default goes through text as well, so that given and default codes share one
        // conversion. toUInt() refuses a minus sign, and leading zeros do not count: "007" becomes
        // 7.
        const uint pin = nth(pins, i, QString::number(defaults.pin)).toUInt(&ok);
        if (!ok || pin > 999) {
            *error = QStringLiteral("a PIN is a number of up to three digits");
            return false;
        }
        identity.pin = quint16(pin);
        identity.simCardPin = nth(simPins, i, QString());
        // An empty PIN means a card without a lock and skips the check. \A and \z tie the pattern
        // to the whole text; with $ in place of \z a trailing line break would still match.
        if (!identity.simCardPin.isEmpty()
            && !QRegularExpression(QStringLiteral("\\A\\d{4,8}\\z"))
                    .match(identity.simCardPin)
                    .hasMatch()) {
            *error = QStringLiteral("a SIM card PIN has 4 to 8 digits");
            return false;
        }
        // Only lengths are checked, not the characters: "PA0123" just fits with 6, "1.56" with 4.
        if (identity.serialNumber.size() > 6 || identity.firmware().size() > 4
            || identity.hardware().size() != 1) {
            *error = QStringLiteral(
                "serial numbers have up to 6 characters, firmware versions up to 4, hardware "
                "versions 1");
            return false;
        }
        result.analyzers << identity;
    }

    const QString transport = parser.value(QStringLiteral("transport"));
    // An absent option and an empty value both mean TCP. The comparison is case-sensitive, so
    // "TCP" is refused.
    if (transport.isEmpty() || transport == QLatin1String("tcp")) {
        result.transport = Transport_Tcp;
    } else if (transport == QLatin1String("pty")) {
        result.transport = Transport_Pty;
    } else {
        *error = QStringLiteral("the transport is tcp or pty");
        return false;
    }
    // setAddress() runs only when the option is given, because the test stops at isSet();
    // otherwise the loopback address from SimOptions stays.
    if (parser.isSet(QStringLiteral("address"))
        && !result.address.setAddress(parser.value(QStringLiteral("address")))) {
        *error = QStringLiteral("not an address: %1").arg(parser.value(QStringLiteral("address")));
        return false;
    }
    if (parser.isSet(QStringLiteral("port"))
        && !readPort(parser.value(QStringLiteral("port")), &result.port)) {
        *error = QStringLiteral("not a port: %1").arg(parser.value(QStringLiteral("port")));
        return false;
    }
    result.discovery = parser.isSet(QStringLiteral("discovery"));
    if (parser.isSet(QStringLiteral("udp-port"))
        && !readPort(parser.value(QStringLiteral("udp-port")), &result.discoveryPort)) {
        *error = QStringLiteral("not a port: %1").arg(parser.value(QStringLiteral("udp-port")));
        return false;
    }
    if (parser.isSet(QStringLiteral("state"))) {
        bool ok = false;
        result.analyzerState = parser.value(QStringLiteral("state")).toInt(&ok);
        // The whole range of one byte is let through, not just the states the help text lists. A
        // failed toInt() has already put 0 into the field by now, but result is dropped on return.
        if (!ok || result.analyzerState < 0 || result.analyzerState > 255) {
            *error = QStringLiteral("the state is a number from 0 to 255");
            return false;
        }
    }
    // Read with values() rather than listValue(): each use of the option is one fault, and a comma
    // stays part of its text. The plan receives the faults in the order given. --record below
    // works the same way.
    for (const QString& text : parser.values(QStringLiteral("fault"))) {
        SimFault fault;
        if (!SimFault::parse(text, &fault)) {
            *error = QStringLiteral("not a fault: %1").arg(text);
            return false;
        }
        result.faults.add(fault);
    }
    result.cardFolder = parser.value(QStringLiteral("card"));
    for (const QString& text : parser.values(QStringLiteral("record"))) {
        SimCard::File file;
        if (!SimCard::parseFile(text, &file)) {
            *error = QStringLiteral("not a card file PATH:SIZE: %1").arg(text);
            return false;
        }
        result.recordings << file;
    }
    if (parser.isSet(QStringLiteral("recording-days"))) {
        bool ok = false;
        result.recordingDays = parser.value(QStringLiteral("recording-days")).toInt(&ok);
        // Both ends are allowed: 0 asks for no recording, 366 is the longest one.
        if (!ok || result.recordingDays < 0 || result.recordingDays > kMaximumRecordingDays) {
            *error = QStringLiteral("the recording days are a number from 0 to %1")
                         .arg(kMaximumRecordingDays);
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("recording-mains"))) {
        bool ok = false;
        result.recordingMains = parser.value(QStringLiteral("recording-mains")).toInt(&ok);
        if (!ok || !SimRecordingCard::isRecordedMains(result.recordingMains)) {
            *error = QStringLiteral("not a mains system code of a recording: %1")
                         .arg(parser.value(QStringLiteral("recording-mains")));
            return false;
        }
    }
    result.recordingWaveforms = parser.isSet(QStringLiteral("recording-waveforms"));
    // The value is compared as a whole, comma included, so "user,standard" is refused. The comma
    // does not separate list entries here as it does for --model.
    if (parser.isSet(QStringLiteral("recording-data"))) {
        const QString kinds = parser.value(QStringLiteral("recording-data"));
        if (kinds == QLatin1String(kStandardAndUserData))
            result.recordingData = SimRecordingCard::RecordedData::StandardAndUser;
        else if (kinds == QLatin1String(kStandardData))
            result.recordingData = SimRecordingCard::RecordedData::StandardOnly;
        else {
            *error =
                QStringLiteral("the recording keeps \"%1\" or \"%2\", not \"%3\"")
                    .arg(QLatin1String(kStandardAndUserData), QLatin1String(kStandardData), kinds);
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("recording-norm"))) {
        result.recordingNorm = parser.value(QStringLiteral("recording-norm"));
        // The payload is built just to learn whether the norm exists, and its bytes are thrown
        // away. An unknown name also logs payload()'s own warning. The default norm does not pass
        // through this check.
        if (SimNormFile::payload(result.recordingNorm).isEmpty()) {
            *error = QStringLiteral("no built-in norm %1").arg(result.recordingNorm);
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        result.seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok) {
            *error = QStringLiteral("the seed is a non-negative number");
            return false;
        }
    }
    // A simulator started by hand makes cards a fresh installation of the program reads.
    result.identityKey = Vtl15::defaultAnalyzerKey();
    // "none" has to be handled before the text is parsed as a key: an empty key is a valid result
    // here, meaning no identification file, while an empty key from analyzerKeyFromText() means
    // unreadable text.
    if (parser.isSet(QStringLiteral("id-key"))
        && parser.value(QStringLiteral("id-key")) == QLatin1String("none")) {
        result.identityKey.clear();
    } else if (parser.isSet(QStringLiteral("id-key"))) {
        result.identityKey = Vtl15::analyzerKeyFromText(parser.value(QStringLiteral("id-key")));
        if (result.identityKey.isEmpty()) {
            *error = QStringLiteral("the identification key is 32 hexadecimal digits");
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("firmware-quiet-ms"))) {
        bool ok = false;
        result.firmwareQuietMs = parser.value(QStringLiteral("firmware-quiet-ms")).toInt(&ok);
        // 0 is accepted and means no silence.
        if (!ok || result.firmwareQuietMs < 0) {
            *error = QStringLiteral("the firmware silence is a number of milliseconds");
            return false;
        }
    }
    result.counterFile = parser.value(QStringLiteral("counter-file"));
    // The option wins over the environment even when its value is empty, which turns the registry
    // off for a run with VTL_VIRTUAL_PORTS set: SimPortRegistry treats an empty path as nothing to
    // do.
    result.registryFile = parser.isSet(QStringLiteral("registry"))
        ? parser.value(QStringLiteral("registry"))
        : QString::fromLocal8Bit(qgetenv("VTL_VIRTUAL_PORTS"));
    *options = result;
    return true;
}

bool SimOptions::fromArguments(const QStringList& arguments, SimOptions* options, QString* error)
{
    QCommandLineParser parser;
    addTo(parser);
    // parse() reports a bad command line through its result, where process() would print the error
    // and end the program, and would also act on --help and --version itself. Here those two are
    // merely recorded in the parser.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    return read(parser, options, error);
}

} // namespace Vtl
