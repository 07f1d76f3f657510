/*
 * Checks a codec that keeps a QString as UTF-8 in a field of fixed byte width. Writing pads with
 * zero bytes and leaves room for a closing zero, so width 32 carries at most 31 bytes of text, cut
 * between whole characters. Reading stops at the first zero byte, or takes the whole field when it
 * has none. The codec works through a pointer to the caller's string, the source when writing and
 * the target when reading.
 */
#include "Vtl15CssmgFixedWidthText.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CssmgFixedWidthText : public QObject
{
    Q_OBJECT

private slots:
    void writesPaddedAndCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("kept");
        const QString z = QString::fromUtf8("\xc5\xbc");             // two UTF-8 bytes
        const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80"); // four bytes, a surrogate pair
        QTest::newRow("short") << QStringLiteral("Point 1") << 32 << QStringLiteral("Point 1");
        QTest::newRow("empty") << QString() << 32 << QString();
        QTest::newRow("31 bytes fit") << QString(31, 'a') << 32 << QString(31, 'a');
        QTest::newRow("32 bytes cut to 31") << QString(32, 'a') << 32 << QString(31, 'a');
        QTest::newRow("long") << QString(300, 'b') << 256 << QString(255, 'b');
        // 16 * 2 = 32 bytes is one too many; byte 31 would be half a character, so 15 characters,
        // 30 bytes, stay.
        QTest::newRow("two-byte chars") << z.repeated(16) << 32 << z.repeated(15);
        QTest::newRow("mixed") << z.repeated(15) + "ab" << 32 << z.repeated(15) + "a";
        // 1 + 8 * 4 = 33 bytes; seven pairs end at byte 29 and the eighth goes whole, not as half
        // a surrogate pair.
        QTest::newRow("surrogate pair") << "a" + smile.repeated(8) << 32 << "a" + smile.repeated(7);
    }
    void writesPaddedAndCut()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, kept);
        // A text of exactly width bytes is cut too, hence >=. An expected message that does not
        // come fails the test.
        if (text.toUtf8().size() >= width)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^serialized size"));
        // Not empty at the start: the size check below shows that serialize replaces the buffer
        // and does not append.
        QByteArray out("n");
        QCOMPARE(Vtl15CssmgFixedWidthText(&text, width).serialize(out), Status_Ok);
        QCOMPARE(out.size(), width);
        QCOMPARE(out.left(kept.toUtf8().size()), kept.toUtf8());
        QCOMPARE(out.mid(kept.toUtf8().size()), QByteArray(width - kept.toUtf8().size(), '\0'));
        QString read = QStringLiteral("old");
        QCOMPARE(Vtl15CssmgFixedWidthText(&read, width).deserialize(out), Status_Ok);
        QCOMPARE(read, kept);
    }

    void readsUpToFirstZeroOrAll()
    {
        QString read;
        QCOMPARE(Vtl15CssmgFixedWidthText(&read, 8).deserialize(QByteArray("ab\0cd", 5)),
                 Status_Ok);
        QCOMPARE(read, QStringLiteral("ab"));
        QCOMPARE(Vtl15CssmgFixedWidthText(&read, 4).deserialize(QByteArray("wxyz")), Status_Ok);
        QCOMPARE(read, QStringLiteral("wxyz"));
    }

    // A zero width could never hold the closing zero byte; cutting would never end.
    void zeroWidthIsRefused()
    {
        QString text = QStringLiteral("x");
        QByteArray out;
        QCOMPARE(Vtl15CssmgFixedWidthText(&text, 0).serialize(out), Status_ArgumentInvalid);
        QVERIFY(out.isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CssmgFixedWidthText)
#include "tst_vtl15cssmgfixedwidthtext.moc"
