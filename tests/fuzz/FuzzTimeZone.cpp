// Linked into every fuzz target (see CMakeLists.txt): the corpus replays of the test command run
// under TZ=UTC, and the fuzzer takes the same zone unless TZ is set, so that what it finds replays
// alike. Without the variable the C library also looks at /etc/localtime again at every
// local-time conversion, a good part of the cost of the decoders that stamp new records with the
// current time.

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace {

const bool zoneSet = qEnvironmentVariableIsSet("TZ") || qputenv("TZ", QByteArrayLiteral("UTC"));

} // namespace
