// The configuration file of a point on an R26 card: read with its CRC checked, and refused (the
// record kept) when it is damaged, missing, cut short or the file of another point.

#include "Vtl15CefR26ConfigurationFile.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The ways a file is spoiled before the read. Each one is meant to trip a different check, so each
// row can expect its own status.
enum Damage {
    Damage_None,
    Damage_LastByte,
    Damage_OtherPoint,
    Damage_Missing,
    Damage_Short
};

// The stored index is independent of the folder the file is later put in, which lets a test place
// the file of one point under another. The result is empty when serializing fails.
QByteArray fileBytes(int storedIndex, const QString& name)
{
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(Vtl15CmgMeasurementPointNumber(storedIndex));
    Vtl15CmsR26MeasurementPoint point = numbered.measurementPoint();
    point.setName(name);
    numbered.setMeasurementPoint(point);
    QByteArray body;
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

} // namespace

class TstVtl15CefR26ConfigurationFile : public QObject
{
    Q_OBJECT

private slots:
    // An empty warning means that no message is awaited. The other texts are used as regular
    // expressions.
    void read_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("good") << int(Damage_None) << int(Status_Ok) << QString();
        QTest::newRow("last byte altered")
            << int(Damage_LastByte) << int(Status_CrcInvalid) << "^invalid file crc:";
        QTest::newRow("another point's file")
            << int(Damage_OtherPoint) << int(Status_NoMatch) << "^invalid point number. a: 2 e: 1";
        QTest::newRow("missing") << int(Damage_Missing) << int(Status_ReadError)
                                 << "^unable to open file";
        QTest::newRow("cut short")
            << int(Damage_Short) << int(Status_SizeInvalid) << "unable to deserialize";
    }

    // The file of point 2.
    void read()
    {
        QFETCH(int, damage);
        QFETCH(int, status);
        QFETCH(QString, warning);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const Vtl15CmgR26DirTreeLayout layout;
        // Index 1 is point 2, the "e: 1" of the expected warning.
        const Vtl15CmgMeasurementPointNumber point(1);
        // Prefix and folder are joined without a separator, so the prefix has to bring its own if
        // it needs one.
        const QString folder = layout.pointFolderPrefix() + layout.pointFolder(point);
        QVERIFY(QDir(root.path()).mkpath(folder));
        QByteArray bytes = fileBytes(damage == Damage_OtherPoint ? 2 : 1, QStringLiteral("Feeder"));
        // Guards the access to the last byte below, which needs at least one byte.
        QVERIFY(!bytes.isEmpty());
        if (damage == Damage_LastByte)
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
        if (damage == Damage_Short) {
            bytes = bytes.left(500);
            // A fresh CRC over the 500 remaining bytes gets the file past the CRC check, so the
            // length is what fails: Status_SizeInvalid instead of Status_CrcInvalid.
            bytes += Vtl15CmgR26CrcCalculator().calculate(bytes);
        }
        // For the missing file the folder exists and stays empty. In the other cases the block
        // closes the file before it is read.
        if (damage != Damage_Missing) {
            QFile file(QDir(root.path())
                           .filePath(folder + QLatin1Char('/') + layout.pointDataFileName(point)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }

        Vtl15CmsR26MeasurementPoint record;
        // A name that no file contains, so a refused read that still touched the record would
        // show.
        record.setName(QStringLiteral("kept"));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // The short file gives two warnings, this one and the one from the table.
        if (damage == Damage_Short)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid size"));
        QCOMPARE(int(Vtl15CefR26ConfigurationFile::read(record, point, root.path(), layout)),
                 status);
        QCOMPARE(record.name().trimmed(),
                 status == Status_Ok ? QStringLiteral("Feeder") : QStringLiteral("kept"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TstVtl15CefR26ConfigurationFile)
#include "tst_vtl15cefr26configurationfile.moc"
