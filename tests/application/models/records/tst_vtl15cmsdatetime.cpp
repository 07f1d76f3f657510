/*
 * Checks the date-time record both as a record, which stays valid without a time, and as a value
 * that converts to and from Vtl15CmtDateTime without loss.
 */
#include "Vtl15CmsDateTime.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {
// Seconds are fixed at 0 and the time defaults to midnight, so at(2000, 1, 1) is 2000-01-01
// 00:00:00.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour = 0, quint8 minute = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(year, month, day, hour, minute, 0);
    return t;
}
} // namespace

class TstVtl15CmsDateTime : public QObject
{
    Q_OBJECT

private slots:
    void nullRecordIsStillValid()
    {
        const Vtl15CmsDateTime null;
        QVERIFY(null.isNull());
        QCOMPARE(null.nanoseconds(), quint64(0));
        // The record's validity is the record base's, true even without a time.
        QVERIFY(null.isValid());
        const Vtl15Ims& base = null;
        QVERIFY(base.isValid());
    }

    void valueIsTheDateTime()
    {
        const Vtl15CmsDateTime fields(2024, 5, 17, 12, 30, 0);
        QCOMPARE(static_cast<const Vtl15CmtDateTime&>(fields), at(2024, 5, 17, 12, 30));
        QVERIFY(!fields.isNull());
        // 30 February does not exist; the result is null and does not roll over into March.
        QVERIFY(Vtl15CmsDateTime(2021, 2, 30, 0, 0, 0).isNull());

        Vtl15CmsDateTime assigned;
        assigned = at(2000, 1, 1);
        QVERIFY(assigned == at(2000, 1, 1));
        const Vtl15CmtDateTime back = Vtl15CmsDateTime(at(1999, 12, 31));
        QCOMPARE(back, at(1999, 12, 31));
        QCOMPARE(fields.year(), 2024);

        // The log form is the date-time's.
        QString text;
        // The expected text includes the trailing space and nine digits for the nanoseconds.
        QDebug(&text) << fields;
        QCOMPARE(text, QStringLiteral("t(2024.05.17 12:30:00.000000000) "));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsDateTime)
#include "tst_vtl15cmsdatetime.moc"
