// ctest-variants: de_DE
// The copied measurement-point settings: one point written as a document of its own and pasted
// into another point, whatever index and version the copy carries, and the copies refused
// without touching the point.

#include "VtlTest.h"

#include "FakeAnalyzerModels.h"

#include "Vtl15CsxCopyOfMeasurementPointSettings.h"
#include "Vtl15CsxpsMeasurementPoint.h"
#include "Vtl15IsxpsAnalyzerModels.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using FakeModels = FakeAnalyzerModels;

// Returns a reference into the document, so whatever a test sets through it changes the document
// itself. Indexes count from 0, as the loops over kPointCount do.
Vtl15CpsMeasurementPoint& pointOf(Vtl15Cps& document, int index)
{
    return document.measurementPoint(Vtl15CmgMeasurementPointNumber(index));
}

// A document of installed-model points; point 1 differs from the others in every section.
void fillDocument(Vtl15Cps& document, const FakeModels& models)
{
    // Every point gets the same analyzer model, so two points whose texts differ do so because of
    // the settings made below and not because of the device.
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
        pointOf(document, index).general().setAnalyzer(models.model());
    Vtl15CpsMeasurementPoint& point = pointOf(document, 1);
    point.general().setMainsType(4);
    point.general().setNominalVoltage(400);
    point.general().setNormName(QStringLiteral("norm_copy.xml"));
    point.general().voltageTransducer().setChecked(true);
    point.general().voltageTransducer().setPrimary(15000.0);
    point.aggregate().setStoredChecked(MeasureType(5), 130, true);
    point.event().setEventCheckedStored(4, true);
    point.event().setEventThreshold(4, 2, 254, 1.02);
    // The name holds the characters that XML reserves, so it survives a copy only if the writer
    // escapes them and the reader turns them back.
    point.additional().setPointName(QStringLiteral("Feeder <2> & \"A\""));
    point.additional().setHysteresis(2.5);
    point.oscillogram().setCheckedStored(1, 37, true);
    point.periods().period(2).setStartEnabled(true);
    point.eventPeriod().setEventPeriod(1, 0, 2.0);
}

// The point's sections as the analyzer configuration file writes them, as point 0.
QByteArray pointText(Vtl15CpsMeasurementPoint& point, const FakeModels& models)
{
    Vtl15CsxpsMeasurementPoint codec(&point, &models, nullptr);
    // The index is forced to 0 for every point. Two points with equal settings therefore give
    // equal bytes, and the tests can compare points 1 and 3 as plain text.
    codec.setIndex(0);
    return codec.serialize();
}

} // namespace

// The tests judge a paste by the text that pointText gives before and after it, which covers all
// that the point codec writes without a comparison per field.
class TstVtl15CsxCopyOfMeasurementPointSettings : public QObject
{
    Q_OBJECT

private slots:
    void copyIntoAnotherPoint()
    {
        const FakeModels models(true, true);
        Vtl15Cps document;
        fillDocument(document, models);
        // The texts are taken before the paste, since afterwards the old state of the target and
        // its neighbours could not be told.
        QByteArray before[Vtl15Cps::kPointCount];
        for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
            before[index] = pointText(pointOf(document, index), models);
        // Guards the test itself: if points 1 and 3 were alike from the start, a paste that did
        // nothing would pass the comparison below.
        QVERIFY(before[1] != before[3]);

        const QByteArray copy =
            Vtl15CsxCopyOfMeasurementPointSettings(&pointOf(document, 1), &models).serialize();
        QCOMPARE(Vtl15CsxCopyOfMeasurementPointSettings(&pointOf(document, 3), &models)
                     .deserialize(copy),
                 Status_Ok);

        QCOMPARE(pointText(pointOf(document, 3), models), before[1]);
        // The loop stops before the target, point 3. It takes in the source, point 1, so copying
        // must not alter the point it reads from either.
        for (int index = 0; index < 3; ++index)
            QCOMPARE(pointText(pointOf(document, index), models), before[index]);
    }

    void layoutOfTheCopy()
    {
        const FakeModels models(true, true);
        Vtl15Cps document;
        fillDocument(document, models);
        const QByteArray copy =
            Vtl15CsxCopyOfMeasurementPointSettings(&pointOf(document, 2), &models).serialize();
        // The copy starts straight with its root element, without an XML declaration.
        QVERIFY(!copy.startsWith("<?xml"));
        QDomDocument parsed;
        QVERIFY(parsed.setContent(copy));
        const QDomElement root = parsed.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("CopyOfMeasurementPointSettings"));
        QVERIFY(root.attributes().isEmpty());
        // The order is fixed: the version is the first child and the point follows it directly, so
        // nextSiblingElement has to land on the point.
        const QDomElement version = root.firstChildElement();
        QCOMPARE(version.tagName(), QStringLiteral("DocumentVersion"));
        QCOMPARE(version.attribute("number"), QStringLiteral("1.0.3"));
        const QDomElement point = version.nextSiblingElement();
        QCOMPARE(point.tagName(), QStringLiteral("MeasurementPoint"));
        // The source is point 2, yet the copy says 0: the index does not tell where the settings
        // came from.
        QCOMPARE(point.attribute("index"), QStringLiteral("0"));
        QVERIFY(point.nextSiblingElement().isNull());
    }

    void readFromAnyVersionAndTheFirstPoint_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("secondPoint");
        QTest::newRow("other version and index") << "<DocumentVersion number=\"0.0.0\"/>" << false;
        // Without the version element the point becomes the first child of the root, and it must
        // be found there all the same.
        QTest::newRow("no version") << QString() << false;
        // The second point is made from point 0, which differs from point 1, so reading the last
        // point instead of the first would show in the final comparison.
        QTest::newRow("two points: the first") << "<DocumentVersion number=\"1.0.3\"/>" << true;
    }

    void readFromAnyVersionAndTheFirstPoint()
    {
        QFETCH(QString, version);
        QFETCH(bool, secondPoint);
        const FakeModels models(true, true);
        Vtl15Cps document;
        fillDocument(document, models);
        QByteArray point = pointText(pointOf(document, 1), models);
        // Index 3 is neither the source (1) nor the target (2). The settings must land in the
        // point given to the constructor, whatever number the text carries.
        point.replace("index=\"0\"", "index=\"3\"");
        const QByteArray other = pointText(pointOf(document, 0), models);
        const QByteArray copy = "<CopyOfMeasurementPointSettings>" + version.toUtf8() + point
            + (secondPoint ? other : QByteArray()) + "</CopyOfMeasurementPointSettings>";

        QCOMPARE(Vtl15CsxCopyOfMeasurementPointSettings(&pointOf(document, 2), &models)
                     .deserialize(copy),
                 Status_Ok);
        // Both sides are written as point 0, so the index 3 put into the copy cannot cause a
        // difference here.
        QCOMPARE(pointText(pointOf(document, 2), models), pointText(pointOf(document, 1), models));
    }

    void refusedCopiesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The text breaks off inside a tag, so it never becomes a document.
        QTest::newRow("not XML") << QByteArray("<CopyOfMeasurementPointSettings><Measurement");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no point") << QByteArray(
            "<CopyOfMeasurementPointSettings><DocumentVersion number=\"1.0.3\"/>"
            "</CopyOfMeasurementPointSettings>");
        // This text does contain a MeasurementPoint; it is refused because its root is not the one
        // of a copy.
        QTest::newRow("analyzer configuration file")
            << QByteArray("<AnalyzerConfiguration><MeasurementPoint index=\"0\"/>"
                          "</AnalyzerConfiguration>");
    }

    void refusedCopiesChangeNothing()
    {
        QFETCH(QByteArray, text);
        const FakeModels models(true, true);
        Vtl15Cps document;
        fillDocument(document, models);
        // Point 1 is the target because it carries values of its own: a refused paste that reset
        // the point would be noticed as well as one that overwrote it.
        const QByteArray before = pointText(pointOf(document, 1), models);
        // QtTest also demands a message announced this way: the test fails if no matching warning
        // follows. The line must therefore stand before the call that logs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("status:"));
        QCOMPARE(Vtl15CsxCopyOfMeasurementPointSettings(&pointOf(document, 1), &models)
                     .deserialize(text),
                 Status_ReadError);
        QCOMPARE(pointText(pointOf(document, 1), models), before);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CsxCopyOfMeasurementPointSettings)
#include "tst_vtl15csxcopyofmeasurementpointsettings.moc"
