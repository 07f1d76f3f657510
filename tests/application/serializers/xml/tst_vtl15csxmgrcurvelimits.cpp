// ctest-links: vtl_models_operations vtl_engines_systems
// ctest-variants: de_DE
// The voltage-tolerance curve codecs: the layout of a curve, a round trip of the whole
// "CurveLimits" with non-default curves, the fallbacks of values that do not read, and the input
// they refuse, leaving the curves as they were.

#include "VtlTest.h"

#include "Vtl15CsxmgrCurveANSI.h"
#include "Vtl15CsxmgrCurveCBEMA.h"
#include "Vtl15CsxmgrCurveLimits.h"
#include "Vtl15CsxmgrCurveSetANSI.h"

#include "Vtl15CmgrCurveLimits.h"

#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

// A curve as text, for comparing whole curves in one step.
QString describe(const Vtl15ImgrCurve& curve)
{
    QString text = QStringLiteral("band %1..%2 points").arg(curve.lastYMin()).arg(curve.lastYMax());
    for (int i = 0; i < curve.pointCount(); ++i)
        text += QStringLiteral(" (%1,%2)").arg(curve.pointAt(i).x()).arg(curve.pointAt(i).y());
    if (curve.curveType() == Vtl15ImgrCurve::CurveType_ANSI) {
        // The cast relies on the type check just before it. The word "lines" is added even when an
        // ANSI curve has none, while the text of a CBEMA curve ends after its points.
        const auto& ansi = static_cast<const Vtl15CmgrCurveANSI&>(curve);
        text += QStringLiteral(" lines");
        for (int i = 0; i < ansi.lineCount(); ++i)
            text += QStringLiteral(" %1").arg(ansi.lineAt(i).type());
    }
    return text;
}

// Fixed order: ANSI upper and lower, then CBEMA upper and lower. Two curves that changed places
// therefore give a different text.
QString describe(const Vtl15CmgrCurveLimits& limits)
{
    return describe(limits.ansi().upperCurve()) + " | " + describe(limits.ansi().lowerCurve())
        + " | " + describe(limits.cbema().upperCurve()) + " | "
        + describe(limits.cbema().lowerCurve());
}

// Adds three points behind any the curve already has. The x values go up in steps of 0.1 from the
// shift and y stays the same: a shift of 0.01 gives x 0.01, 0.11 and 0.21, each with y near
// 0.3033.
template <typename Curve>
void fill(Curve& curve, float shift, double yMin, double yMax)
{
    curve.setLastYMin(yMin);
    curve.setLastYMax(yMax);
    for (int i = 0; i < 3; ++i)
        curve.appendPoint(Vtl15CmgrCurvePoint(0.1f * float(i) + shift, 0.3f + shift / 3.0f));
}

// Limits unlike the default ones in every curve: points, lines of both kinds, other bands.
void fillLimits(Vtl15CmgrCurveLimits& limits)
{
    // Each curve gets a shift and a band of its own, so a value that ends up in the wrong curve
    // shows in the comparison.
    fill(limits.ansi().upperCurve(), 0.01f, 0.55, 0.95);
    limits.ansi().upperCurve().appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
    limits.ansi().upperCurve().appendLine(
        Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Manhattan));
    fill(limits.ansi().lowerCurve(), 0.02f, 0.05, 0.45);
    limits.ansi().lowerCurve().appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
    // One third has no exact binary or decimal form, so these points come back unchanged only if
    // enough digits are written.
    fill(limits.cbema().upperCurve(), 1.0f / 3.0f, 0.3, 1.0);
    fill(limits.cbema().lowerCurve(), 0.04f, 0.0, 0.3);
}

// The ANSI band of 0.5 to 1 and the CBEMA band of 0 to 0.5 differ, which shows in a description
// which kind of element was read.
QString curveAnsi(const QString& content)
{
    return QStringLiteral("<CurveANSI lastymin=\"0.5\" lastymax=\"1\">%1</CurveANSI>").arg(content);
}

QString curveCbema(const QString& content)
{
    return QStringLiteral("<CurveCBEMA lastymin=\"0\" lastymax=\"0.5\">%1</CurveCBEMA>")
        .arg(content);
}

// Both coordinates are exact in binary, so the expected texts can name them without any rounding.
const QString kPoint = QStringLiteral("<CurvePoint x=\"0.25\" y=\"0.5\"/>");
const QString kLine = QStringLiteral("<CurveLine type=\"Line\"/>");

// The builders do not check how many curves or sets they are given; refused_data() uses that to
// make sets of one or three curves.
QString setAnsi(const QString& curves)
{
    return "<CurveSetANSI>" + curves + "</CurveSetANSI>";
}

QString setCbema(const QString& curves)
{
    return "<CurveSetCBEMA>" + curves + "</CurveSetCBEMA>";
}

QString limitsOf(const QString& sets)
{
    return "<CurveLimits>" + sets + "</CurveLimits>";
}

} // namespace

class TstVtl15CsxmgrCurveLimits : public QObject
{
    Q_OBJECT

private slots:
    void curveLayout()
    {
        Vtl15CmgrCurveANSI curve;
        // Only the lower end of the band is set. The 1 expected for lastymax below is the value a
        // new ANSI curve starts with.
        curve.setLastYMin(0.5);
        curve.appendPoint(Vtl15CmgrCurvePoint(0.25f, 1.5f));
        curve.appendPoint(Vtl15CmgrCurvePoint(0.75f, 0.5f));
        curve.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
        curve.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Manhattan));
        // The exact text pins the layout: points come before lines, band ends have 24 decimals and
        // coordinates 10. That is more than the 17 significant digits a double and the 9 a float
        // need to be read back unchanged.
        QCOMPARE(QString::fromUtf8(Vtl15CsxmgrCurveANSI(&curve, nullptr).serialize()),
                 QStringLiteral("<CurveANSI lastymax=\"1.000000000000000000000000e+00\" "
                                "lastymin=\"5.000000000000000000000000e-01\">\n"
                                " <CurvePoint x=\"2.5000000000e-01\" y=\"1.5000000000e+00\"/>\n"
                                " <CurvePoint x=\"7.5000000000e-01\" y=\"5.0000000000e-01\"/>\n"
                                " <CurveLine type=\"Line\"/>\n"
                                " <CurveLine type=\"Manhattan\"/>\n"
                                "</CurveANSI>\n"));
    }

    void limitsLayout()
    {
        Vtl15CmgrCurveLimits limits;
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("Curves"));
        document.appendChild(parent);
        // Given a parent, the codec hangs its element below it, and the returned text is not used
        // here. The other tests pass a null parent and work with the text alone.
        Vtl15CsxmgrCurveLimits(&limits, &parent).serialize();
        const QDomElement element = parent.firstChildElement();
        QCOMPARE(element.tagName(), QStringLiteral("CurveLimits"));
        QCOMPARE(element.attributes().count(), 0);
        QStringList tags;
        // Notes each curve together with the set that holds it, in document order, so a missing,
        // surplus or misplaced curve changes the list.
        for (QDomElement set = element.firstChildElement(); !set.isNull();
             set = set.nextSiblingElement()) {
            for (QDomElement curve = set.firstChildElement(); !curve.isNull();
                 curve = curve.nextSiblingElement())
                tags << set.tagName() + "/" + curve.tagName();
        }
        QCOMPARE(tags,
                 QStringList({"CurveSetANSI/CurveANSI", "CurveSetANSI/CurveANSI",
                              "CurveSetCBEMA/CurveCBEMA", "CurveSetCBEMA/CurveCBEMA"}));
    }

    void roundTrip()
    {
        Vtl15CmgrCurveLimits source;
        fillLimits(source);
        // These default-unlike limits contain points in all four curves and both line types, so
        // the text goes through each kind of element the format has.
        const QByteArray text = Vtl15CsxmgrCurveLimits(&source, nullptr).serialize();
        Vtl15CmgrCurveLimits target;
        QCOMPARE(Vtl15CsxmgrCurveLimits(&target, nullptr).deserialize(text), Status_Ok);
        QCOMPARE(describe(target), describe(source));
        // Bit for bit, not only as printed.
        QCOMPARE(target.cbema().upperCurve().pointAt(2).x(),
                 source.cbema().upperCurve().pointAt(2).x());
        QCOMPARE(target.ansi().lowerCurve().lastYMax(), 0.45);

        // Reading replaces: default limits read back as default limits.
        Vtl15CmgrCurveLimits empty;
        // The target still holds the curves of the first read. Without clearing them, the points
        // would remain and the descriptions would differ.
        QCOMPARE(Vtl15CsxmgrCurveLimits(&target, nullptr)
                     .deserialize(Vtl15CsxmgrCurveLimits(&empty, nullptr).serialize()),
                 Status_Ok);
        QCOMPARE(describe(target), describe(empty));
    }

    void readsNestedAndSurplus()
    {
        // A curve's children count at any depth; a CBEMA curve has no lines to read; unknown
        // attributes and elements are passed over.
        const QString text =
            limitsOf(setAnsi(curveAnsi("<Group>" + kPoint + "</Group>" + kLine) + curveAnsi(""))
                     + "<Other a=\"1\"/>"
                     + setCbema(curveCbema(kPoint + kLine) + curveCbema(kPoint + kPoint)));
        Vtl15CmgrCurveLimits limits;
        QCOMPARE(Vtl15CsxmgrCurveLimits(&limits, nullptr).deserialize(text.toUtf8()), Status_Ok);
        // The point inside "Group" was found, and a line of type "Line" is printed as 1.
        QCOMPARE(describe(limits.ansi().upperCurve()),
                 QStringLiteral("band 0.5..1 points (0.25,0.5) lines 1"));
        // The first curve of a set is the upper one and the second the lower; the different counts
        // of 1 and 2 show that they were not swapped.
        QCOMPARE(limits.cbema().upperCurve().pointCount(), 1);
        QCOMPARE(limits.cbema().lowerCurve().pointCount(), 2);
    }

    // Each refused text leaves curves that were there before untouched.
    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        const QString twoAnsi = curveAnsi(kPoint) + curveAnsi("");
        const QString twoCbema = curveCbema(kPoint) + curveCbema("");
        // Kept as an int because the data column is declared as int, and Qt Test requires the type
        // of a value to match its column.
        const int readError = Status_ReadError;
        // Text that does not parse gives the same warning as a well-formed text with a foreign
        // root, as the next row shows.
        QTest::newRow("not XML") << "<CurveLimits><CurveSetANSI>" << readError
                                 << "settings element not found:";
        QTest::newRow("other top element")
            << "<Curves/>" << readError << "settings element not found:";
        QTest::newRow("no CBEMA set")
            << limitsOf(setAnsi(twoAnsi)) << readError << "invalid nodes count in curve limits";
        // Three sets in all: having both kinds present is not enough, the number has to be right
        // too.
        QTest::newRow("two ANSI sets")
            << limitsOf(setAnsi(twoAnsi) + setAnsi(twoAnsi) + setCbema(twoCbema)) << readError
            << "invalid nodes count in curve limits";
        QTest::newRow("one curve in a set")
            << limitsOf(setAnsi(curveAnsi(kPoint)) + setCbema(twoCbema)) << readError
            << "invalid nodes count in curve set";
        // The ANSI set is valid here and only the CBEMA set after it is wrong. The curves have to
        // be untouched all the same, so nothing may be stored until both sets have been checked.
        QTest::newRow("three curves in a set")
            << limitsOf(setAnsi(twoAnsi) + setCbema(twoCbema + curveCbema(""))) << readError
            << "invalid nodes count in curve set";
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, warning);
        Vtl15CmgrCurveLimits limits;
        // Filled curves, unlike empty ones, would show it if a refused text had cleared them.
        fillLimits(limits);
        const QString before = describe(limits);
        // The warning is escaped because it is meant literally, and tied only to the start of the
        // message, which leaves open what the codec adds after it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(int(Vtl15CsxmgrCurveLimits(&limits, nullptr).deserialize(text.toUtf8())), status);
        QCOMPARE(describe(limits), before);
    }

    // A value that does not read takes the fallback of its text form and refuses nothing: a
    // coordinate or band that is no finite number reads as 0, a line type the table does not
    // name as its default, Manhattan (0). The rest of the curves is read.
    void unreadableValuesTakeTheirFallbacks_data()
    {
        QTest::addColumn<QString>("ansi");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("warning");
        // Only the bad coordinate falls back to 0; the y of 0.5 beside it and the line after it
        // are still read.
        QTest::newRow("x not a number") << curveAnsi("<CurvePoint x=\"nan\" y=\"0.5\"/>" + kLine)
                                        << "band 0.5..1 points (0,0.5) lines 1" << QString();
        // A double can hold 1e300, but a float ends near 3.4e38, so the number is out of range
        // only for the coordinate's own type.
        QTest::newRow("y beyond float") << curveAnsi("<CurvePoint x=\"0.25\" y=\"1e300\"/>")
                                        << "band 0.5..1 points (0.25,0) lines" << QString();
        QTest::newRow("band infinite")
            << "<CurveANSI lastymin=\"-inf\" lastymax=\"inf\">" + kPoint + "</CurveANSI>"
            << "band 0..0 points (0.25,0.5) lines" << QString();
        // Type names are case-sensitive: "line" is unknown and becomes 0, while the correct "Line"
        // after it still gives 1. An unknown type keeps its place in the list and is not dropped.
        QTest::newRow("unknown line type")
            << curveAnsi(kPoint + "<CurveLine type=\"line\"/>" + kLine)
            << "band 0.5..1 points (0.25,0.5) lines 0 1"
            << "value not handled: \"line\"";
        // A missing attribute is treated like an empty one, hence the empty quotes in the warning.
        QTest::newRow("line without type")
            << curveAnsi("<CurveLine/>") << "band 0.5..1 points lines 0"
            << "value not handled: \"\"";
    }

    void unreadableValuesTakeTheirFallbacks()
    {
        QFETCH(QString, ansi);
        QFETCH(QString, described);
        QFETCH(QString, warning);
        Vtl15CmgrCurveLimits limits;
        // The curves start with other values, so a fallback of 0 in the result was set by the read
        // and is not a leftover.
        fillLimits(limits);
        // An expectation is set only for rows that warn, since one for a message that never comes
        // would fail the test.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // The curve under test comes first and so becomes the upper ANSI curve. The three others
        // are well formed, and the checks below show that the bad value did not disturb its
        // neighbours.
        const QString text = limitsOf(setAnsi(ansi + curveAnsi(kPoint))
                                      + setCbema(curveCbema(kPoint) + curveCbema("")));
        QCOMPARE(Vtl15CsxmgrCurveLimits(&limits, nullptr).deserialize(text.toUtf8()), Status_Ok);
        QCOMPARE(describe(limits.ansi().upperCurve()), described);
        QCOMPARE(describe(limits.ansi().lowerCurve()),
                 QStringLiteral("band 0.5..1 points (0.25,0.5) lines"));
        QCOMPARE(describe(limits.cbema().upperCurve()),
                 QStringLiteral("band 0..0.5 points (0.25,0.5)"));

        // What was read writes back and reads again as itself.
        const QByteArray written = Vtl15CsxmgrCurveLimits(&limits, nullptr).serialize();
        // Read into new limits, so that the second result owes nothing to the first. It shows that
        // the fallbacks are stored as ordinary values: a band read as 0 is written as 0 and comes
        // back as 0.
        Vtl15CmgrCurveLimits again;
        QCOMPARE(Vtl15CsxmgrCurveLimits(&again, nullptr).deserialize(written), Status_Ok);
        QCOMPARE(describe(again), describe(limits));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CsxmgrCurveLimits)
#include "tst_vtl15csxmgrcurvelimits.moc"
