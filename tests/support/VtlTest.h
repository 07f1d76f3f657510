#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstring>

namespace VtlTest {

// The one time-out of asynchronous test waits (QTRY_VERIFY_WITH_TIMEOUT and friends).
constexpr int kWaitTimeoutMs = 10000;

// Fixes what a test must not inherit from the machine: the time zone (TZ, UTC unless the test run
// chose a zone with daylight saving time), the default locale (C, or de_DE for the decimal-comma
// run) and the platform plugin (offscreen).
void prepareEnvironment();

// True in the run under the decimal-comma locale.
bool isDecimalCommaRun();

// Bit patterns of floating-point values, for tests of NaN markers and exact encodings.
inline quint32 bitsOf(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleWithBits(quint64 bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Switches the debug output of one logging category on while the object lives, so that a test
// can expect the debug lines of the library it tests (they are off by default).
class DebugOutputOn
{
public:
    explicit DebugOutputOn(const char* category)
    {
        QLoggingCategory::setFilterRules(
            QStringLiteral("%1.debug=true").arg(QLatin1String(category)));
    }
    ~DebugOutputOn() { QLoggingCategory::setFilterRules(QString()); }
    DebugOutputOn(const DebugOutputOn&) = delete;
    DebugOutputOn& operator=(const DebugOutputOn&) = delete;
};

} // namespace VtlTest

// Qt Test main that prepares the environment first. Use instead of QTEST_MAIN.
#define VTL_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        VtlTest::prepareEnvironment();                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Qt Test main for tests that need no GUI at all.
#define VTL_TEST_MAIN_CORE(TestObject)                                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        VtlTest::prepareEnvironment();                                                             \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Qt Test main for tests of what the program writes while the system locale is one whose digits
// are not ASCII (Arabic, Egypt): files, logs and names must come out the same under it. The
// system locale is taken from the environment when the application starts, so it is set before;
// a machine that cannot give that locale fails the run rather than let it prove nothing.
#define VTL_TEST_MAIN_CORE_ARABIC_SYSTEM_LOCALE(TestObject)                                        \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        qputenv("LC_ALL", "ar_EG.UTF-8");                                                          \
        qputenv("LANG", "ar_EG.UTF-8");                                                            \
        VtlTest::prepareEnvironment();                                                             \
        QCoreApplication app(argc, argv);                                                          \
        if (QLocale::system().zeroDigit() == QLatin1Char('0')) {                                   \
            qCritical("the system locale has ASCII digits");                                       \
            return 1;                                                                              \
        }                                                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
