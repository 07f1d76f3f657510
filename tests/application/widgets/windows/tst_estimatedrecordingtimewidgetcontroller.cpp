// ctest-labels: gui
// The configuration wizard's estimated-recording-time line: every load recomputes it, nothing
// is stored or reported, and the controller owns the line unless a page deleted it first; the
// estimate's figures for a quarter of a 1 GiB card.
#include "EstimatedRecordingTimeWidget.h"
#include "EstimatedRecordingTimeWidgetController.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using Vtl::EstimatedRecordingTimeWidget;
using Vtl::EstimatedRecordingTimeWidgetController;

class TstEstimatedRecordingTimeWidgetController : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

    static Vtl15::Vtl15Cps& local()
    {
        return Vtl15::Vtl15CagPresenterSettings::instance()->settings(0);
    }

private slots:
    void estimate_data()
    {
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<double>("free");
        QTest::addColumn<double>("share");
        QTest::addColumn<qint64>("cardMiB");
        QTest::addColumn<double>("usage");
        QTest::addColumn<quint64>("seconds");
        // 25 % of 1024 MiB at 1024 bytes per second.
        QTest::newRow("no analyzer connected")
            << QString() << 1.0 << 25.0 << qint64(1024) << 1024.0 << quint64(262144);
        QTest::newRow("decimal comma and percent")
            << "37,5%" << 0.375 << 25.0 << qint64(1024) << 1024.0 << quint64(98304);
        QTest::newRow("free text no number")
            << "n/a" << 1.0 << 25.0 << qint64(1024) << 1024.0 << quint64(262144);
        // The share counts to one decimal, halves away from zero: 12.25 % is 12.3 %.
        QTest::newRow("share rounded up")
            << QString() << 1.0 << 12.25 << qint64(100) << 1.0 << quint64(12897484);
        QTest::newRow("share rounded down")
            << QString() << 1.0 << 12.24 << qint64(100) << 1.0 << quint64(12792627);
        // A 64 GiB card at one byte per second: 2^36 seconds, past 32 bits.
        QTest::newRow("beyond 32 bits")
            << QString() << 1.0 << 100.0 << qint64(65536) << 1.0 << quint64(68719476736ULL);
        QTest::newRow("no usage") << QString() << 1.0 << 25.0 << qint64(1024) << 0.0 << quint64(0);
    }

    void estimate()
    {
        QFETCH(QString, freeText);
        QFETCH(double, free);
        QFETCH(double, share);
        QFETCH(qint64, cardMiB);
        QFETCH(double, usage);
        QFETCH(quint64, seconds);
        const double fraction =
            freeText.isNull() ? 1.0 : EstimatedRecordingTimeWidget::freeFraction(freeText);
        QCOMPARE(fraction, free);
        QCOMPARE(EstimatedRecordingTimeWidget::estimatedSeconds(share, cardMiB, fraction, usage),
                 seconds);
    }

    void loadRecomputes()
    {
        local().currentMeasurementPoint().general().setAnalyzer(nullptr);
        auto* widget = new EstimatedRecordingTimeWidget;
        EstimatedRecordingTimeWidgetController controller(widget);
        QCOMPARE(controller.widget(), widget);
        widget->pointLabel()->setText(QStringLiteral("P3"));
        controller.populate(local());
        QVERIFY(widget->captionLabel()->text().isEmpty()); // populate computes nothing
        controller.load(0, local());
        QCOMPARE(widget->captionLabel()->text(), QStringLiteral("Estimated recording time:"));
        QCOMPARE(widget->timeLabel()->text(), QStringLiteral("---")); // no model, no estimate
        QCOMPARE(widget->pointLabel()->text(), QStringLiteral("P3"));

        // A single-point model.
        m_analyzer.type = 9;
        local().currentMeasurementPoint().general().setAnalyzer(&m_analyzer);
        controller.load(0, local());
        QCOMPARE(widget->pointLabel()->text(), QStringLiteral("P-"));
        QCOMPARE(widget->timeLabel()->text(), QStringLiteral("---"));
        local().currentMeasurementPoint().general().setAnalyzer(nullptr);

        bool called = false;
        controller.setChangeHandler([&called]() { called = true; });
        controller.store(local());
        QVERIFY(!called);
        QVERIFY(controller.summary().isEmpty());
    }

    void ownership()
    {
        QPointer<EstimatedRecordingTimeWidget> owned = new EstimatedRecordingTimeWidget;
        {
            EstimatedRecordingTimeWidgetController controller(owned);
        }
        QVERIFY(owned.isNull());

        // Placed on a page that goes first: the controller must not delete the line again.
        auto controller = std::make_unique<EstimatedRecordingTimeWidgetController>(
            new EstimatedRecordingTimeWidget);
        {
            QWidget page;
            (new QVBoxLayout(&page))->addWidget(controller->widget());
        }
        QCOMPARE(controller->widget(), nullptr);
        controller->load(0, local());
        controller.reset();
    }
};

VTL_TEST_MAIN(TstEstimatedRecordingTimeWidgetController)
#include "tst_estimatedrecordingtimewidgetcontroller.moc"
