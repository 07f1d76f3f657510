// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Starting and stopping a recording from the main window's Control window, on the point the user
// chose there: the registered simulated OQT-R69P over TCP and an OQT-R26 on a USB cable record on
// that point and stop again. The OQT-R69P's status answer carries the recording's begin and how
// long it runs, and its end once stopped: the window shows them under START, TIME and STOP.
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
const QString kUsbR26 = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 123;
// The simulator's analyzer states.
constexpr int kStopped = 1;
constexpr int kRecording = 2;
// What a field of the Control window shows without a value.
const QString kNoValue = QStringLiteral("---");
constexpr quint64 kNanosecondsPerSecond = 1000000000;

} // namespace

class TstUserJobControl : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobControl(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<Vtl::SimThread> m_usb;

    // The state and the active point (0 for the first) the simulated analyzer of the model keeps.
    int stateOf(const QString& model) const
    {
        return model == kUsbR26 ? m_usb->r26Peer()->analyzerState()
                                : m_simulator->analyzer()->analyzerState();
    }
    int activePointOf(const QString& model) const
    {
        if (model == kUsbR26)
            return m_usb->r26Peer()->settings().registrationEnable().pointNumber().index();
        return m_simulator->analyzer()->activePoint();
    }

    static QString shown(const QWidget* window, const char* label)
    {
        const auto* field = window->findChild<QLabel*>(QString::fromLatin1(label));
        return field ? field->text() : QString();
    }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRegisteredSimulator(kModule, kSerial, kCode);
        QVERIFY(m_simulator);
        m_usb = VtlTest::startUsbAnalyzer(m_program, kUsbR26, kPin,
                                          m_program.home() + QStringLiteral("/r26-card"), 0);
        QVERIFY(m_usb && m_usb->r26Peer());
    }

    void cleanupTestCase()
    {
        m_simulator.reset();
        m_usb.reset();
    }

    // A job that stopped half-way leaves no connection to the next.
    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void recordingOnTheChosenPoint_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pin");
        // Whether the model's status answer tells the recording's begin, end and duration.
        QTest::addColumn<bool>("timed");
        QTest::newRow("registered OQT-R69P") << kModule << kSerial << QString() << true;
        QTest::newRow("OQT-R26 on USB")
            << kUsbR26 << QString::fromLatin1(Vtl::simModel(kUsbR26).defaultSerialNumber)
            << QString::number(kPin) << false;
    }
    // Point 3 chosen in the Control window, Start, then Stop.
    void recordingOnTheChosenPoint()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, pin);
        QFETCH(bool, timed);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(serial, pin));
        QCOMPARE(stateOf(model), kStopped);
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionStartStop"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Vtl15CagUserInterface::instance()->statusScreen(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwiStatus* control = Vtl15CagUserInterface::instance()->statusScreen()->statusWindow();
        auto* points = control->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* start = control->findChild<QToolButton*>(QStringLiteral("toolButton_start"));
        auto* stop = control->findChild<QToolButton*>(QStringLiteral("toolButton_stop"));
        QVERIFY(points && start && stop);
        QTRY_VERIFY_WITH_TIMEOUT(points->isEnabled() && points->count() >= 3,
                                 VtlTest::kWaitTimeoutMs);

        // The user picks the third point from the list.
        points->setCurrentIndex(2);
        emit points->activated(2);
        QTRY_COMPARE_WITH_TIMEOUT(activePointOf(model), 2, VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), VtlTest::kWaitTimeoutMs);
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(model), kRecording, VtlTest::kWaitTimeoutMs);
        QCOMPARE(activePointOf(model), 2);
        QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), VtlTest::kWaitTimeoutMs);
        QString begun;
        if (timed) {
            // While it records: its begin under START, no end, and a duration that grows.
            QTRY_VERIFY_WITH_TIMEOUT(shown(control, "label_25") != kNoValue
                                         && shown(control, "label_29") != kNoValue,
                                     VtlTest::kWaitTimeoutMs);
            begun = shown(control, "label_25");
            QCOMPARE(shown(control, "label_27"), kNoValue);
            const QString ranFor = shown(control, "label_29");
            QTRY_VERIFY_WITH_TIMEOUT(shown(control, "label_29") != ranFor, VtlTest::kWaitTimeoutMs);
            QCOMPARE(shown(control, "label_25"), begun);
        }
        VtlTest::screenshot(QStringLiteral("control-recording-") + model);

        QTest::mouseClick(stop, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(model), kStopped, VtlTest::kWaitTimeoutMs);
        if (timed) {
            // Stopped: the begin stays, the end comes, and the duration is the recording's.
            const Vtl15CmtDateTime begin = m_simulator->analyzer()->recordingBegin();
            const Vtl15CmtDateTime end = m_simulator->analyzer()->recordingEnd();
            QVERIFY(begin.isValid() && end.isValid() && end.nanoseconds() > begin.nanoseconds());
            const QString ranFor =
                Vtl15CmtDateTimeSpan::fromSeconds((end.nanoseconds() - begin.nanoseconds())
                                                  / kNanosecondsPerSecond)
                    .toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
            QTRY_COMPARE_WITH_TIMEOUT(shown(control, "label_29"), ranFor, VtlTest::kWaitTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(shown(control, "label_27") != kNoValue,
                                     VtlTest::kWaitTimeoutMs);
            QCOMPARE(shown(control, "label_25"), begun);
            QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), VtlTest::kWaitTimeoutMs);
        }
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobControl)
#include "tst_userjobcontrol.moc"
