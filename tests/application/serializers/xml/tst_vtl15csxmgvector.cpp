// ctest-links: vtl_models_operations vtl_engines_systems
// ctest-variants: de_DE
// The fixed-length float vector "Vector": its layout, a round trip, and the refusal of a vector or
// an element of the wrong length in both directions.

#include "VtlTest.h"

#include "Vtl15CsxmgVector.h"

#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using Floats = QVector<float>;

// Prefills the target in read(). The refused rows expect exactly these four values back, so a
// partial write would show, for example as 0.5 in place of 9.
const Floats kKept{9.0f, 8.0f, 7.0f, 6.0f};

// Item i carries the value i.5, which a float holds exactly, so rows can compare without
// tolerance: a count of 3 gives 0.5, 1.5 and 2.5. The extra markup goes in after the last item,
// still inside the vector.
QByteArray itemsText(int count, const QString& extra = QString())
{
    QString text = QStringLiteral("<Vector>");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<Item value=\"%1.5\"/>").arg(i);
    return (text + extra + QStringLiteral("</Vector>")).toUtf8();
}

} // namespace

class TstVtl15CsxmgVector : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        Floats values{230.0f, -0.5f};
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("Limits"));
        document.appendChild(parent);
        // One call has two results to check: the returned text and the element appended under the
        // parent. 230 and -0.5 are exact in binary, so the ten decimals show no rounding residue.
        const QByteArray own = Vtl15CsxmgVector(&values, 2, &parent).serialize();
        QCOMPARE(QString::fromUtf8(own),
                 QStringLiteral("<Vector>\n"
                                "    <Item value=\"2.3000000000e+02\"/>\n"
                                "    <Item value=\"-5.0000000000e-01\"/>\n"
                                "</Vector>\n"));
        QCOMPARE(parent.childNodes().count(), 1);
        QCOMPARE(parent.firstChildElement().tagName(), QStringLiteral("Vector"));
        QCOMPARE(parent.firstChildElement().elementsByTagName(QStringLiteral("Item")).count(), 2);

        // Length 0 matches an empty vector, so this is an accepted write with a self-closed
        // element, not a refusal.
        Floats none;
        QCOMPARE(Vtl15CsxmgVector(&none, 0, nullptr).serialize(), QByteArray("<Vector/>\n"));
    }

    void roundTrip()
    {
        // One digit plus ten decimals exceed the nine significant digits a float needs, so 0.1f,
        // written as 1.0000000149e-01, reads back as the same float and the comparison can be
        // exact.
        Floats values{0.1f, 3.0e-7f, -1234.5678f, 0.0f};
        const QByteArray text = Vtl15CsxmgVector(&values, 4, nullptr).serialize();
        Floats read;
        QCOMPARE(Vtl15CsxmgVector(&read, 4, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(read, values);
    }

    // A vector of the wrong length writes nothing, so the file keeps no half table.
    void writeRefused()
    {
        Floats three{1.0f, 2.0f, 3.0f};
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("Limits"));
        document.appendChild(parent);
        // Has to be registered before the call; Qt Test fails the function if the warning never
        // comes. The requested length stands first, the vector's own second.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^incorrect vector size 4 != 3 status:"));
        QVERIFY(Vtl15CsxmgVector(&three, 4, &parent).serialize().isEmpty());
        QVERIFY(!parent.hasChildNodes());
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<Floats>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("four") << itemsText(4) << int(Status_Ok) << Floats{0.5f, 1.5f, 2.5f, 3.5f}
                              << QString();
        // A missing value and the unparsable "x" both read as 0 and still count as items, so the
        // length check passes.
        QTest::newRow("second without value")
            << QByteArray("<Vector><Item value=\"1\"/><Item/><Item value=\"x\"/>"
                          "<Item value=\"4\"/></Vector>")
            << int(Status_Ok) << Floats{1.0f, 0.0f, 0.0f, 4.0f} << QString();
        // Items are counted at any depth: three direct ones and the one inside Group make four.
        QTest::newRow("nested item counts")
            << itemsText(3, QStringLiteral("<Group><Item value=\"7\"/></Group>")) << int(Status_Ok)
            << Floats{0.5f, 1.5f, 2.5f, 7.0f} << QString();
        QTest::newRow("too few") << itemsText(3) << int(Status_SizeInvalid) << kKept
                                 << "incorrect vector size 4 != 3";
        QTest::newRow("too many") << itemsText(5) << int(Status_SizeInvalid) << kKept
                                  << "incorrect vector size 4 != 5";
        QTest::newRow("none") << itemsText(0) << int(Status_SizeInvalid) << kKept
                              << "incorrect vector size 4 != 0";
        // An unclosed vector and a well-formed text with another root element end in the same
        // status and the same start of the warning.
        QTest::newRow("not XML") << QByteArray("<Vector><Item value=\"1\"/>")
                                 << int(Status_ReadError) << kKept << "settings element not found:";
        QTest::newRow("other element") << QByteArray("<Item value=\"1\"/>") << int(Status_ReadError)
                                       << kKept << "settings element not found:";
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(Floats, expected);
        QFETCH(QString, warning);
        Floats values = kKept;
        // Rows without a warning register nothing. The text is escaped because it is matched as a
        // pattern, anchored at the start only, so the rest of the message is free.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(int(Vtl15CsxmgVector(&values, 4, nullptr).deserialize(text)), status);
        QCOMPARE(values, expected);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CsxmgVector)
#include "tst_vtl15csxmgvector.moc"
