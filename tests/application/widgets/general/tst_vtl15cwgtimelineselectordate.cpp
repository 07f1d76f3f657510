// ctest-labels: gui
// The period rows and configuration items of the time-line menu: the start and stop reason texts
// with the clamp of the period, the time stamps shown with the display shift but picked without
// it by a double click on a line's icon or date (not on its description), and the item that
// passes its rows' picks on, grows by 32 pixels a row and keeps its height when cleared; both
// lines show their mark.
#include "CommonRepresentationsClamps.h"
#include "RecordingPeriod.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "Vtl15CwgTimelineSelectorItem.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// The LL suffix on the first factor makes the whole product 64-bit: an hour is 3,600,000,000,000
// ns, far beyond a 32-bit int.
constexpr qint64 kHourNs = 3600LL * 1000 * 1000 * 1000;
// 2 March 2026 10:00 and 11:00 UTC.
constexpr qint64 kBegin = 1772445600LL * 1000 * 1000 * 1000;
constexpr qint64 kEnd = kBegin + kHourNs;

// The row's labels are reached by object name, so a name passed here must be that of an existing
// QLabel; the result is used without a null check.
QString labelText(const QWidget& row, const char* name)
{
    return row.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Sends the double click to the row itself at the centre of the named label, so the row has to
// work out from the position which label was hit. The label's geometry is in its parent's
// coordinates, which fits labels placed directly in the row, and it means something only after the
// row has been laid out.
void doubleClick(QWidget& row, const char* name)
{
    auto* label = row.findChild<QLabel*>(QString::fromLatin1(name));
    QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, label->geometry().center());
}

} // namespace

// Every test builds its own row or item, so the tests share only the constants above and can run
// in any order.
class TstVtl15CwgTimelineSelectorDate : public QObject
{
    Q_OBJECT

private slots:
    void bothLinesShowTheirMark()
    {
        // No period is set here: the marks must be there from construction on.
        Vtl15CwgTimelineSelectorDate row(0);
        for (const char* name : {"begin_icon", "end_icon"}) {
            const auto* icon = row.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(icon);
            QVERIFY2(!icon->pixmap(Qt::ReturnByValue).isNull(), name);
        }
    }

    // Every one-byte code has its text: the named reasons, the user's for the other codes below
    // 15, and nothing from 15 up to the largest code.
    void everyReasonCodeHasItsText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The position in the list is the reason code, so an entry must not be moved or dropped:
        // index 7 is "Reset", index 13 "Resumption". The two null strings at 14+1 and 15 cover the
        // first code without text.
        const QStringList texts{"User",    "User",        "User",  "Resumption", "User",
                                "User",    "User",        "Reset", "Memory",     "Battery",
                                "Card",    "Temperature", "User",  "Resumption", "Unknown",
                                QString(), QString()};
        for (int code = 0; code < texts.size(); ++code)
            QTest::addRow("%d", code) << code << texts.at(code);
        // 255 is the largest value a quint8 holds; a null and an empty QString compare equal, so
        // either answer passes.
        QTest::newRow("255") << 255 << QString();
    }

    void everyReasonCodeHasItsText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(Vtl15CwgTimelineSelectorDate::reasonText(quint8(code)), text);
    }

    void reasonTexts_data()
    {
        QTest::addColumn<int>("startReason");
        QTest::addColumn<int>("stopReason");
        QTest::addColumn<int>("clamp");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        // The name is taken from the clamp table rather than written out, so the test checks how
        // the row joins reason and clamp, not the wording of the name.
        const QString clamp = QString::fromStdString(CommonRepresentations::clampDisplayName(2));
        QTest::newRow("resumption, no clamp")
            << 13 << 7 << 0 << QString("(Resumption)") << QString("(Reset)");
        QTest::newRow("user with a clamp")
            << 0 << 9 << 2 << QString("(User / %1)").arg(clamp) << QString("(Battery)");
        // A reason without text still leaves its parentheses, hence "()" and not an empty label.
        QTest::newRow("silent stop") << 12 << 15 << 0 << QString("(User)") << QString("()");
        QTest::newRow("codes above the table")
            << 200 << 14 << 0 << QString("()") << QString("(Unknown)");
    }

    void reasonTexts()
    {
        QFETCH(int, startReason);
        QFETCH(int, stopReason);
        QFETCH(int, clamp);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        Vtl15CwgTimelineSelectorDate row(0);
        // The five arguments are begin, end, start reason, stop reason and clamp. The clamp is
        // expected only in the begin line, and clamp 0 adds nothing there.
        row.setPeriod(
            RecordingPeriod(kBegin, kEnd, quint8(startReason), quint8(stopReason), quint8(clamp)));
        QCOMPARE(labelText(row, "begin_description"), begin);
        QCOMPARE(labelText(row, "end_description"), end);
    }

    void shownShiftedPickedStored()
    {
        // With a shift of two hours the period beginning at 10:00 has to be shown as 12:00, while
        // a pick must still report 10:00.
        Vtl15CwgTimelineSelectorDate row(2 * kHourNs);
        row.setPeriod(RecordingPeriod(kBegin, kEnd));
        // The double clicks below aim at label positions, so the row needs a real size and a
        // finished layout first.
        row.resize(400, 80);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(
            labelText(row, "begin_date"),
            Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime(quint64(kBegin + 2 * kHourNs)),
                                             Vtl15CegDateTimeFormater::DateTimeFormat_Seconds));
        QSignalSpy begins(&row, &Vtl15CwgTimelineSelectorDate::signalBeginSelected);
        QSignalSpy ends(&row, &Vtl15CwgTimelineSelectorDate::signalEndSelected);
        doubleClick(row, "end_icon");
        // The end line must report only the stored end; the begin signal is checked after the next
        // click.
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).value<Vtl15CmtDateTime>(), Vtl15CmtDateTime(quint64(kEnd)));
        doubleClick(row, "begin_date");
        QCOMPARE(begins.count(), 1);
        QCOMPARE(begins.at(0).at(0).value<Vtl15CmtDateTime>(), Vtl15CmtDateTime(quint64(kBegin)));
        doubleClick(row, "end_description");
        // The sum stays at the two earlier picks, so the description reported neither a begin nor
        // an end.
        QCOMPARE(begins.count() + ends.count(), 2);
    }

    void itemRowsAndTitle()
    {
        Vtl15CwgTimelineSelectorItem item;
        item.resize(400, 200);
        // A child of a hidden widget is never visible, so the item is shown first; otherwise the
        // check that the title frame is hidden would pass for any item.
        item.show();
        auto* titleFrame = item.findChild<QFrame*>(QStringLiteral("frame"));
        QVERIFY(!titleFrame->isVisible());
        item.setTitle(QStringLiteral("Configuration No. 7 (User)"));
        QVERIFY(titleFrame->isVisible());
        for (int i = 0; i < 3; ++i)
            item.addPeriod(0, RecordingPeriod(kBegin + i * kHourNs, kEnd + i * kHourNs));
        QCOMPARE(item.periods().size(), 3);
        // Three rows at 32 pixels are 96, which leaves 30 pixels for the rest of the item.
        QCOMPARE(item.minimumHeight(), 126);

        QSignalSpy ends(&item, &Vtl15CwgTimelineSelectorItem::signalEndSelected);
        // Emitting the middle row's signal directly tests the forwarding alone, without a mouse
        // position, and shows that rows other than the first and last are connected.
        emit item.periods().at(1)->signalEndSelected(Vtl15CmtDateTime(quint64(kEnd)));
        QCOMPARE(ends.count(), 1);

        // The QPointer turns null when the row is destroyed. No event loop runs between clearing
        // and the check, so the rows must be deleted at once and not by a deferred delete.
        QPointer<Vtl15CwgTimelineSelectorDate> row = item.periods().first();
        item.clearPeriods();
        QVERIFY(!row);
        QVERIFY(item.periods().isEmpty());
        QCOMPARE(item.minimumHeight(), 126);
    }
};

VTL_TEST_MAIN(TstVtl15CwgTimelineSelectorDate)
#include "tst_vtl15cwgtimelineselectordate.moc"
