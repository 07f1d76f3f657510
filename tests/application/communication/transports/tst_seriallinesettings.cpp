// ctest-links: vtl_communication_r35 vtl_communication_r26
// The line settings each serial transport gives its port, as the port asks the terminal driver
// for them while it is open: the USB links of both families at 921600 baud, 8 data bits, one stop
// bit and no flow control, with even parity (R35, R43, R64, R18, R26, R26kx), none (R57, HQZ-R57)
// or odd (the R91 family); the R26kx RS-232 link with the settings of its record.

#include "VtlTest.h"

#include "Vtl15CctR26kxSerialUsb.h"
#include "Vtl15CmtsSettings.h"
#include "Vtl15IctHQZR57SerialUsb.h"
#include "Vtl15IctJmvR91SerialUsb.h"
#include "Vtl15IctR18SerialUsb.h"
#include "Vtl15IctR26SerialUsb.h"
#include "Vtl15IctR26kxSerial.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IctR43SerialUsb.h"
#include "Vtl15IctR57SerialUsb.h"
#include "Vtl15IctR64SerialUsb.h"
#include "Vtl15IctR91SerialUsb.h"
#include "Vtl15IctR91psSerialUsb.h"

#include <QtCore/QMutex>

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace Vtl15;

namespace {

// The settings last asked of the driver for each terminal path. A pseudo-terminal's driver
// keeps no parity of its own (it clears the parity-enable bit and forces 8 data bits), so the
// test keeps what the port asks, and gives it back when the port reads the settings before it
// changes one of them, as the driver of a real converter would.
QMutex requestedLock;
std::map<std::string, termios>& requestedSettings()
{
    static std::map<std::string, termios> settings;
    return settings;
}

std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

bool requestedFor(const QString& path, termios* line)
{
    QMutexLocker locker(&requestedLock);
    const auto it = requestedSettings().find(path.toStdString());
    if (it == requestedSettings().end())
        return false;
    *line = it->second;
    return true;
}

void forgetRequested(const QString& path)
{
    QMutexLocker locker(&requestedLock);
    requestedSettings().erase(path.toStdString());
}

} // namespace

// Every setting a port takes passes here on its way to the C library.
extern "C" __attribute__((visibility("default"))) int tcsetattr(int fd, int actions,
                                                                const termios* settings)
{
    using Real = int (*)(int, int, const termios*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcsetattr"));
    if (real == nullptr)
        return -1;
    const int result = real(fd, actions, settings);
    const std::string path = pathOf(fd);
    if (result == 0 && settings != nullptr && !path.empty()) {
        QMutexLocker locker(&requestedLock);
        requestedSettings()[path] = *settings;
    }
    return result;
}

extern "C" __attribute__((visibility("default"))) int tcgetattr(int fd, termios* settings)
{
    using Real = int (*)(int, termios*);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "tcgetattr"));
    if (real == nullptr)
        return -1;
    const int result = real(fd, settings);
    if (result == 0 && settings != nullptr) {
        QMutexLocker locker(&requestedLock);
        const auto it = requestedSettings().find(pathOf(fd));
        if (it != requestedSettings().end())
            *settings = it->second;
    }
    return result;
}

namespace {

// A pseudo-terminal whose master side stays with the test: the driver answers a settings query
// on the master with the settings of the slave, which the transport opens.
class Terminal final
{
public:
    Terminal()
        : m_master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
        // A slave path of an earlier terminal may come again.
        forgetRequested(m_path);
    }
    ~Terminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    QString path() const { return m_path; }
    // The speed the driver holds: the slave's, asked on the master.
    bool settings(termios* line) const { return ::tcgetattr(m_master, line) == 0; }

private:
    int m_master = -1;
    QString m_path;
};

// A serial transport, USB or RS-232, with its port opening reachable.
template <typename Base>
class OpenableLink final : public Base
{
public:
    using Base::Base;
    const Vtl15ImtcCapabilities* capabilities() const override { return nullptr; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }
    using Base::closePrivate;
    using Base::openPrivate;
};

// The same for the concrete R26kx USB transport, whose port opening is its R26 base's.
class R26kxUsbLink final : public Vtl15CctR26kxSerialUsb
{
public:
    R26kxUsbLink()
        : Vtl15CctR26kxSerialUsb(QStringLiteral("OQT-R26Kx"))
    {
    }
    using Vtl15CctR26kxSerialUsb::closePrivate;
    using Vtl15CctR26kxSerialUsb::openPrivate;
};

enum Link {
    Link_R35,
    Link_R43,
    Link_R64,
    Link_R18,
    Link_R57,
    Link_HqzR57,
    Link_DvxR91,
    Link_JmvR91,
    Link_DvxR91Ps,
    Link_R26,
    Link_R26kxUsb,
    Link_R26kxRs232Even9600,
    Link_R26kxRs232Hardware115200
};

// What the port asked while open (closing gives the terminal its earlier settings back), and
// that the driver took its speed; the transport may be made for the call.
template <typename Transport, typename Port>
bool openAndRead(Transport&& transport, const Port& port, const Terminal& terminal, termios* line)
{
    if (transport.openPrivate(port) != Status_Ok)
        return false;
    termios held{};
    const bool read = requestedFor(terminal.path(), line) && terminal.settings(&held)
        && ::cfgetospeed(&held) == ::cfgetospeed(line);
    transport.closePrivate(true);
    return read;
}

Vtl15CmtsSettings rs232(const QString& port, QSerialPort::BaudRate rate, QSerialPort::Parity parity,
                        QSerialPort::StopBits stop, QSerialPort::FlowControl flow)
{
    Vtl15CmtsSettings settings;
    settings.setPortName(port);
    settings.setBaudRate(rate);
    settings.setDataBits(QSerialPort::Data8);
    settings.setParity(parity);
    settings.setStopBits(stop);
    settings.setFlowControl(flow);
    return settings;
}

// Opens the port of the terminal with the link's own settings and reads them back.
bool lineOf(Link link, const Terminal& terminal, termios* line)
{
    const QString port = terminal.path();
    switch (link) {
    case Link_R35:
        return openAndRead(OpenableLink<Vtl15IctR35SerialUsb>(QStringLiteral("OQT-R35")), port,
                           terminal, line);
    case Link_R43:
        return openAndRead(OpenableLink<Vtl15IctR43SerialUsb>(QStringLiteral("OQT-R43")), port,
                           terminal, line);
    case Link_R64:
        return openAndRead(OpenableLink<Vtl15IctR64SerialUsb>(QStringLiteral("OQT-R64")), port,
                           terminal, line);
    case Link_R18:
        return openAndRead(OpenableLink<Vtl15IctR18SerialUsb>(QStringLiteral("OQT-R18")), port,
                           terminal, line);
    case Link_R57:
        return openAndRead(
            OpenableLink<Vtl15IctR57SerialUsb>(QStringLiteral("OQT-R57"), QStringLiteral("R57")),
            port, terminal, line);
    case Link_HqzR57:
        return openAndRead(OpenableLink<Vtl15IctHQZR57SerialUsb>(QStringLiteral("HQZ-R57")), port,
                           terminal, line);
    case Link_DvxR91:
        return openAndRead(OpenableLink<Vtl::Vtl15IctR91SerialUsb>(QStringLiteral("DVX-R91")), port,
                           terminal, line);
    case Link_JmvR91:
        return openAndRead(OpenableLink<Vtl::Vtl15IctJmvR91SerialUsb>(QStringLiteral("JMV-R91")),
                           port, terminal, line);
    case Link_DvxR91Ps:
        return openAndRead(OpenableLink<Vtl::Vtl15IctR91psSerialUsb>(QStringLiteral("DVX-R91-PS")),
                           port, terminal, line);
    case Link_R26:
        return openAndRead(OpenableLink<Vtl15IctR26SerialUsb>(QStringLiteral("OQT-R26")), port,
                           terminal, line);
    case Link_R26kxUsb: return openAndRead(R26kxUsbLink(), port, terminal, line);
    case Link_R26kxRs232Even9600:
        return openAndRead(OpenableLink<Vtl15IctR26kxSerial>(QStringLiteral("OQT-R26Kx")),
                           rs232(port, QSerialPort::Baud9600, QSerialPort::EvenParity,
                                 QSerialPort::TwoStop, QSerialPort::NoFlowControl),
                           terminal, line);
    case Link_R26kxRs232Hardware115200:
        return openAndRead(OpenableLink<Vtl15IctR26kxSerial>(QStringLiteral("OQT-R26Kx")),
                           rs232(port, QSerialPort::Baud115200, QSerialPort::NoParity,
                                 QSerialPort::OneStop, QSerialPort::HardwareControl),
                           terminal, line);
    }
    return false;
}

enum Parity {
    None,
    Even,
    Odd
};

} // namespace

Q_DECLARE_METATYPE(Link)
Q_DECLARE_METATYPE(Parity)

class TstSerialLineSettings : public QObject
{
    Q_OBJECT

private slots:
    void linesAsTheAnalyzersExpectThem_data()
    {
        QTest::addColumn<Link>("link");
        QTest::addColumn<int>("speed");
        QTest::addColumn<Parity>("parity");
        QTest::addColumn<bool>("twoStopBits");
        QTest::addColumn<bool>("hardwareFlow");

        QTest::newRow("R35 USB") << Link_R35 << int(B921600) << Even << false << false;
        QTest::newRow("R43 USB") << Link_R43 << int(B921600) << Even << false << false;
        QTest::newRow("R64 USB") << Link_R64 << int(B921600) << Even << false << false;
        QTest::newRow("R18 USB") << Link_R18 << int(B921600) << Even << false << false;
        QTest::newRow("R57 USB") << Link_R57 << int(B921600) << None << false << false;
        QTest::newRow("HQZ-R57 USB") << Link_HqzR57 << int(B921600) << None << false << false;
        QTest::newRow("DVX-R91 USB") << Link_DvxR91 << int(B921600) << Odd << false << false;
        QTest::newRow("JMV-R91 USB") << Link_JmvR91 << int(B921600) << Odd << false << false;
        QTest::newRow("DVX-R91-PS USB") << Link_DvxR91Ps << int(B921600) << Odd << false << false;
        QTest::newRow("R26 USB") << Link_R26 << int(B921600) << Even << false << false;
        QTest::newRow("R26kx USB") << Link_R26kxUsb << int(B921600) << Even << false << false;
        QTest::newRow("R26kx RS-232, 9600 even two stop bits")
            << Link_R26kxRs232Even9600 << int(B9600) << Even << true << false;
        QTest::newRow("R26kx RS-232, 115200 hardware flow")
            << Link_R26kxRs232Hardware115200 << int(B115200) << None << false << true;
    }

    void linesAsTheAnalyzersExpectThem()
    {
        QFETCH(Link, link);
        QFETCH(int, speed);
        QFETCH(Parity, parity);
        QFETCH(bool, twoStopBits);
        QFETCH(bool, hardwareFlow);

        Terminal terminal;
        QVERIFY(!terminal.path().isEmpty());
        termios line{};
        QVERIFY(lineOf(link, terminal, &line));

        QCOMPARE(int(::cfgetospeed(&line)), speed);
        QCOMPARE(int(::cfgetispeed(&line)), speed);
        QCOMPARE(int(line.c_cflag & CSIZE), int(CS8));
        QCOMPARE(bool(line.c_cflag & PARENB), parity != None);
        if (parity != None)
            QCOMPARE(bool(line.c_cflag & PARODD), parity == Odd);
        QCOMPARE(bool(line.c_cflag & CSTOPB), twoStopBits);
        QCOMPARE(bool(line.c_cflag & CRTSCTS), hardwareFlow);
        // No software flow control on any link: the frames are binary.
        QCOMPARE(bool(line.c_iflag & (IXON | IXOFF)), false);
    }
};

VTL_TEST_MAIN_CORE(TstSerialLineSettings)
#include "tst_seriallinesettings.moc"
