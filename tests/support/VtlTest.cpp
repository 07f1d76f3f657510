/*
 * Sets the process-wide zone, platform plugin and locale; must run before the application object,
 * which reads the plugin name when constructed.
 */
#include "VtlTest.h"

#include <QtCore/QLocale>

#include <cstdlib>
#include <ctime>

namespace VtlTest {

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "UTC");
    // Makes the C library take up the TZ set above.
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(isDecimalCommaRun() ? QLocale(QLocale::German, QLocale::Germany)
                                            : QLocale::c());
}

bool isDecimalCommaRun()
{
    // Exact match: "de_DE.UTF-8" gives false.
    return qgetenv("VTL_TEST_LOCALE") == "de_DE";
}

} // namespace VtlTest
