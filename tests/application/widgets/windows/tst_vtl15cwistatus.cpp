// ctest-labels: gui
// The status and control window without an analyzer: the form before the first refresh, the
// state cell by the reported model, the messages and warnings of the control results and the
// disk-size results stored into the edited document.
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgPointUsage.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CmotAnalyzerControl.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

// Records the numbers of the messages shown.
class ShownMessages final : public Vtl15IdgMessages
{
public:
    // Records the number and answers 1 at once, without waiting for a user. The string arguments
    // are dropped, so a test can tell which messages came and in what order, but not what they
    // said.
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    // Kept in order with repeats, so a message shown twice fails a comparison that expects it
    // once.
    QList<int> ids;
};

// Returns a reference into the live-mode singleton: what a test writes here outlives its window
// and stays until init() clears it.
Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

// The settings documents are shared by all tests of the class, and init() does not reset them. A
// test that changes one either puts the value back or must not disturb the others.
Vtl15Cps& document(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source);
}

// The cells that read "---" while there is nothing to show. label_18, the state cell, belongs here
// because it starts with dashes too, but after a refresh its text depends on the model name.
QList<QLabel*> valueLabels(const Ui_Vtl15CwiStatus& form)
{
    return {form.label_9,  form.label_10, form.label_11,
            form.label_12, form.label_14, form.label_chargingState,
            form.label_16, form.label_32, form.label_softwareVersion,
            form.label_36, form.label_30, form.label_memoryAvailableForMeasurementPoint,
            form.label_23, form.label_25, form.label_27,
            form.label_29, form.label_18};
}

// A finished task as the admiral hands it to every window.
void complete(const Vtl15Imo& operation)
{
    // The signal is emitted directly with a default-constructed unit, so no task has to run.
    // Callers compare as soon as this returns and therefore count on the window's slots running
    // inside the emit.
    emit Vtl15CagTaskAdmiral::instance()->signalTaskCompleted(
        Vtl15CmgTask(Vtl15CmgAnalyzerUnit(), operation));
}

} // namespace

// Each test builds its window on the stack, so its connections end with the test and a later emit
// cannot reach an old window. The presenters and the admiral are singletons and carry their state
// from one test to the next.
class TstVtl15CwiStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15IdgMessages::setInstalled(&m_messages); }
    // The installed pointer refers to a member of this object, so it is taken back before the
    // object is destroyed.
    void cleanupTestCase() { Vtl15IdgMessages::setInstalled(nullptr); }
    // Qt Test calls this before each test function and also before each data row, so neither a
    // meter name nor a recorded message passes from one row to the next.
    void init()
    {
        m_messages.ids.clear();
        statusData().clear();
    }

    // The window is deliberately left unshown here: show() brings the first refresh, after which
    // label_28 reads "TIME" and the box has no entries, as stateWithoutAnalyzer() checks.
    void formBeforeTheFirstRefresh()
    {
        Vtl15CwiStatus window;
        const Ui_Vtl15CwiStatus& form = window.form();
        QCOMPARE(window.objectName(), QStringLiteral("Vtl15CwiStatus"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Control"));
        for (QLabel* label : valueLabels(form))
            QCOMPARE(label->text(), QStringLiteral("---"));
        // Both icon cells start empty: the state icon comes with the first refresh, and the
        // point number has none.
        for (const QLabel* icon : {form.label_17, form.label_19})
            QVERIFY2(icon->pixmap(Qt::ReturnByValue).isNull(), qPrintable(icon->objectName()));
        QCOMPARE(form.label_28->text(), QStringLiteral("DURATION"));
        QCOMPARE(form.comboBox->count(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(form.comboBox->itemText(i).isEmpty());
        // Stop stands left of Start.
        QCOMPARE(form.horizontalLayout_2->indexOf(form.toolButton_stop), 0);
        QCOMPARE(form.horizontalLayout_2->indexOf(form.toolButton_start), 1);
        // The shortcut sits on the close button, so Escape takes the same path as a click on it.
        QCOMPARE(form.toolButton_close->shortcut(), QKeySequence(Qt::Key_Escape));
    }

    // Five model names give "---" in the state cell; another name, or none at all, gives
    // "Disconnected".
    void stateWithoutAnalyzer_data()
    {
        QTest::addColumn<QString>("meterName");
        QTest::addColumn<QString>("state");
        // A null string, not just an empty one, marks the row in which the name field is never
        // written.
        QTest::newRow("no status") << QString() << "Disconnected";
        QTest::newRow("full model") << "OQT-R35"
                                    << "Disconnected";
        QTest::newRow("OQT-R57") << "OQT-R57"
                                 << "---";
        QTest::newRow("HQZ-R57") << "HQZ-R57"
                                 << "---";
        QTest::newRow("DVX-R91") << "DVX-R91"
                                 << "---";
        QTest::newRow("DVX-R91-PS") << "DVX-R91-PS"
                                    << "---";
        QTest::newRow("JMV-R91") << "JMV-R91"
                                 << "---";
        // This name begins with the listed OQT-R57, so a comparison by prefix would wrongly give
        // "---".
        QTest::newRow("name is compared whole") << "OQT-R57X"
                                                << "Disconnected";
    }

    void stateWithoutAnalyzer()
    {
        QFETCH(QString, meterName);
        QFETCH(QString, state);
        if (!meterName.isNull())
            statusData().setText(Vtl15CplStatusData::Field_MeterName, meterName);
        // The status data speak of a recording in progress, yet both buttons must stay disabled
        // and the state cell must not mention it: without an analyzer these values do not count.
        statusData().setText(Vtl15CplStatusData::Field_Reserved15, QStringLiteral("2"));
        statusData().setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);

        Vtl15CwiStatus window;
        const Ui_Vtl15CwiStatus& form = window.form();
        window.show();
        QCOMPARE(form.label_18->text(), state);
        QVERIFY(!form.toolButton_start->isEnabled());
        QVERIFY(!form.toolButton_stop->isEnabled());
        // The four blank entries the form starts with are gone after the refresh.
        QCOMPARE(form.comboBox->count(), 0);
        QVERIFY(!form.comboBox->isEnabled());
        // The captions of a refresh, without the suffix of a full status.
        QCOMPARE(form.label_24->text(), QStringLiteral("START"));
        QCOMPARE(form.label_26->text(), QStringLiteral("STOP"));
        QCOMPARE(form.label_28->text(), QStringLiteral("TIME"));
        for (QLabel* label : valueLabels(form)) {
            if (label != form.label_18)
                QCOMPARE(label->text(), QStringLiteral("---"));
        }
    }

    // The share is the memory size given to the current point. It decides the message only in the
    // memory-full rows; the others use 25.0 throughout.
    void controlResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("share");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QString>("warning");
        QTest::newRow("ok") << int(Status_Ok) << 25.0 << QList<int>() << QString();
        // The one row that expects both a message and a logged warning.
        QTest::newRow("operation error")
            << int(Status_OperationError) << 25.0 << QList<int>{Message_OperationError}
            << "Error occured. Status: Status_OperationError";
        QTest::newRow("probes") << int(Status_Analyzer_AutoProbesDetectionError) << 25.0
                                << QList<int>{Message_AutoProbesFailed} << QString();
        QTest::newRow("scheduler") << int(Status_Analyzer_SchedulerTimePassed) << 25.0
                                   << QList<int>{Message_SchedulerTimeStale} << QString();
        QTest::newRow("memory full, no share")
            << int(Status_Analyzer_ResourceFull) << 0.0 << QList<int>{Message_NoDiskSpaceAllocated}
            << QString();
        QTest::newRow("memory full, share just under a tenth")
            << int(Status_Analyzer_ResourceFull) << 0.09 << QList<int>{Message_NoDiskSpaceAllocated}
            << QString();
        // The limit itself counts as allocated: 0.09 still reports that no space was allocated,
        // while 0.1 reports that none is left.
        QTest::newRow("memory full, a tenth") << int(Status_Analyzer_ResourceFull) << 0.1
                                              << QList<int>{Message_NoDiskSpaceLeft} << QString();
        // A status without a message of its own reaches the log only, named by statusToString().
        QTest::newRow("other") << int(Status_TimedOut) << 25.0 << QList<int>()
                               << "Error occured. Status: " + statusToString(Status_TimedOut);
    }

    void controlResults()
    {
        QFETCH(int, status);
        QFETCH(double, share);
        QFETCH(QList<int>, messages);
        QFETCH(QString, warning);
        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        // The window finds the share through two places that must agree: the current point in the
        // status data and that point's size in the Remote document.
        statusData().setCurrentPoint(point);
        Vtl15CpsMemory& memory =
            document(Vtl15CagPresenterSettings::SettingsSource_Remote).memory();
        const double kept = memory.size(point);
        memory.setSize(point, share);

        Vtl15CwiStatus window;
        Vtl15CmotAnalyzerControl control(false, true, Vtl15CmgMeasurementPointNumber());
        control.setStatus(Status(status));
        // The expectation must be set before the task completes. Qt Test matches the whole text
        // and fails the test if the warning never comes.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(warning));
        complete(control);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed share in the shared document.
        memory.setSize(point, kept);
        QCOMPARE(m_messages.ids, messages);
    }

    void pointChangeWritesThePointAndHoldsTheControls()
    {
        Vtl15CwiStatus window;
        const Ui_Vtl15CwiStatus& form = window.form();
        window.show();
        // The slot takes an index from 0, while the document numbers points from 1: index 1 is
        // stored as point 2.
        window.slotPointChanged(1);
        QCOMPARE(document(Vtl15CagPresenterSettings::SettingsSource_Local)
                     .control()
                     .measurementPoint()
                     .number(),
                 2);
        QVERIFY(!form.toolButton_start->isEnabled());
        QVERIFY(!form.comboBox->isEnabled());
        QVERIFY(!form.toolButton_stop->isEnabled());
    }

    void diskSizeStoresUsage()
    {
        constexpr quint32 kBlock = 32768;
        const auto first = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const auto second = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        const auto third = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        Vtl15CmotDiskSize disk(true);
        disk.setBlockSize(kBlock);
        Vtl15CmgPointUsage usage;
        // 8 MiB, or 8388608 bytes. The same object is refilled for each point, so this size still
        // holds for the second one.
        usage.setSize(qint64(8) << 20);
        usage.setUsed(kBlock); // one allocated block counts as empty
        disk.setPointUsage(first, usage);
        usage.setUsed(qint64(2) << 20);
        disk.setPointUsage(second, usage);
        usage.setSize(0); // no allocation: no share, no division by zero
        usage.setUsed(0);
        disk.setPointUsage(third, usage);
        // Less than a MiB used is kept to the byte, not rounded down to nothing.
        const auto fourth = Vtl15CmgMeasurementPointNumber::fromNumber(4);
        usage.setSize(qint64(8) << 20);
        usage.setUsed(512000);
        disk.setPointUsage(fourth, usage);

        Vtl15CwiStatus window;
        Vtl15CpsMemory& memory = document(Vtl15CagPresenterSettings::SettingsSource_Local).memory();
        // Starting values that differ from the expected zeros, so a result that is never stored
        // cannot pass.
        memory.setUsage(first, 50.0);
        memory.setUsedSize(first, 4);

        // The dequeued result carries the same figures and must go first: only while 50.0 is still
        // in the document can the check show that nothing was stored.
        disk.setStatus(Status_Dequeued);
        complete(disk);
        QCOMPARE(memory.usage(first), 50.0);

        disk.setStatus(Status_Ok);
        complete(disk);
        // One block of 32768 bytes in 8 MiB would be about 0.39 percent, but it is stored as 0.
        QCOMPARE(memory.usage(first), 0.0);
        QCOMPARE(memory.usedSize(first), qint64(0));
        // 2 MiB used of 8 MiB gives 25 percent; usedSize() counts whole MiB and usedBytes() the
        // exact bytes.
        QCOMPARE(memory.usage(second), 25.0);
        QCOMPARE(memory.usedSize(second), qint64(2));
        QCOMPARE(memory.usage(third), 0.0);
        QCOMPARE(memory.usedBytes(second), qint64(2) << 20);
        QCOMPARE(memory.usedBytes(fourth), qint64(512000));
        // 512000 bytes are less than 1048576, so the count in whole MiB is 0 although usedBytes()
        // keeps the figure.
        QCOMPARE(memory.usedSize(fourth), qint64(0));
    }

    void dequeuedStatusIsSilent()
    {
        Vtl15CwiStatus window;
        window.show();
        Vtl15CmotAnalyzerStatus status;
        status.setStatus(Status_Dequeued);
        // The list is static and init() does not empty it.
        s_warnings.clear();
        // Installed only after the window is shown, so warnings from building it are not
        // collected.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
        complete(status);
        status.setStatus(Status_TimedOut);
        complete(status);
        // Restored before the comparison, since a failure there returns early and would leave this
        // handler in place for the following tests.
        qInstallMessageHandler(previous);
        // Comparing the whole list proves both halves: the timed-out status warns exactly once and
        // the dequeued one not at all.
        QCOMPARE(s_warnings,
                 QStringList{"Unable to process task. Status: " + statusToString(Status_TimedOut)});
    }

private:
    // qInstallMessageHandler() takes a plain function pointer, so this has to be static, and so
    // does the list it fills. Messages of other types are swallowed while it is installed.
    static void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_warnings.append(text);
    }

    static QStringList s_warnings;
    ShownMessages m_messages;
};

QStringList TstVtl15CwiStatus::s_warnings;

VTL_TEST_MAIN(TstVtl15CwiStatus)
#include "tst_vtl15cwistatus.moc"
