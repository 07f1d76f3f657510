/*
 * Checks that a range keeps its two ends exactly as given, that a copy is independent of its
 * source, and that streaming a range to qDebug gives one exact text, caught by a message handler
 * that is swapped in for that one statement.
 */
#include "Vtl15CmgrDoubleRange.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

QString captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured = message;
}

} // namespace

// The value interval of a vertical axis: defaults, copies and its log text.
class TstVtl15CmgrDoubleRange : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreKeptUnordered()
    {
        const Vtl15CmgrDoubleRange defaults;
        QCOMPARE(defaults.from(), 0.0);
        QCOMPARE(defaults.to(), 0.0);
        Vtl15CmgrDoubleRange range(5.0, -1.0);
        const Vtl15CmgrDoubleRange copy = range;
        range.setFrom(2.0);
        QCOMPARE(copy.from(), 5.0);
        QCOMPARE(copy.to(), -1.0);
        QCOMPARE(range.from(), 2.0);
    }

    void logTextHasNoBlanksOfItsOwn()
    {
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        // The temporary debug stream hands its text to the handler when it is destroyed at the end
        // of this statement, so the previous handler may only come back after it.
        qDebug() << Vtl15CmgrDoubleRange(0.5, 2) << "next";
        qInstallMessageHandler(previous);
        QCOMPARE(captured, QStringLiteral("Vtl15CmgrDoubleRange(f:0.5 t:2) next"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrDoubleRange)
#include "tst_vtl15cmgrdoublerange.moc"
