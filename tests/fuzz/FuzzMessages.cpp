// Linked into every fuzz target (see CMakeLists.txt): Qt's message log is dropped from the start
// of the program. The readers warn about every input they refuse, and a fuzzer feeds them
// thousands a second; the lines would only slow it down and bury its own report. A fatal
// message still reaches stderr before the abort, so that a crash says why. With the environment
// variable VTL_FUZZ_LOG set, the log stays on, for a look at what one input does.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdio>

namespace {

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

const bool installed =
    qEnvironmentVariableIsSet("VTL_FUZZ_LOG") || (qInstallMessageHandler(dropMessage), true);

} // namespace
