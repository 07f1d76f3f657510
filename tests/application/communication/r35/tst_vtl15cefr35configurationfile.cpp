#include "PQCFrameInterpreter.h"
#include "PqcFrames.h"
#include "Vtl15Averaging.h"
#include "Vtl15CefR35ConfigurationFile.h"
#include "Vtl15CefR43ConfigurationFile.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15Frequency.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>

using namespace Vtl15;

namespace {

// How a point file's body is laid out.
enum Body {
    Body_FrameRevision8 = 0,
    Body_FrameRevision9 = 1,
    Body_SecondLayout = 2,
    // A revision-8 frame with one byte more: neither a frame nor a layout.
    Body_FrameAndAByte = 3
};

// The body of point 2's configuration (60 Hz) in that layout; empty when it cannot be built.
QByteArray bodyOf(Body body)
{
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(2));
    point.pointConfiguration().setNominalFrequency(Frequency_60Hz);
    QByteArray bytes;
    if (body == Body_SecondLayout) {
        // The layout has no code for the unset averaging times of a fresh configuration.
        OqtMeterRecordingConfiguration& config = point.pointConfiguration();
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_200ms);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_200ms);
        if (Vtl15CssR35v2msMeasurementPoint_Entire(&point).serialize(bytes) != Status_Ok)
            return QByteArray();
        return bytes;
    }
    if (body == Body_FrameRevision9) {
        const auto data =
            OqtCommunication::createConfiguration(OqtCommunication::kInterpreterIndexV9);
        data->setPointNumber(2);
        data->setNominalFrequency(std::uint8_t(Frequency_60Hz));
        const std::vector<std::uint8_t> frame =
            OqtCommunication::writeConfiguration(*data, OqtCommunication::kInterpreterIndexV9);
        return QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size()));
    }
    if (Vtl::PQCFrameInterpreter(&point).serialize(bytes) != Status_Ok)
        return QByteArray();
    return body == Body_FrameAndAByte ? bytes + '\0' : bytes;
}

} // namespace

// The configuration file of a point on the card: its CRC, its decoding, and the point it holds.
// The file of another point is a failure, so a card session never keeps an empty configuration
// as if it had been read.
class TstVtl15CefR35ConfigurationFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_card = std::make_unique<QTemporaryDir>();
        QVERIFY(m_card->isValid());
    }

    void file_data()
    {
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("status");
        // damage: 0 none, 1 CRC spoilt, 2 one byte only, 3 no file.
        QTest::newRow("the point's own file") << 1 << 0 << int(Status_Ok);
        QTest::newRow("another point's file") << 2 << 0 << int(Status_NoMatch);
        QTest::newRow("wrong CRC") << 1 << 1 << int(Status_CrcInvalid);
        QTest::newRow("shorter than a CRC") << 1 << 2 << int(Status_CrcInvalid);
        QTest::newRow("missing") << 1 << 3 << int(Status_ReadError);
    }

    void file()
    {
        QFETCH(int, storedIndex);
        QFETCH(int, damage);
        QFETCH(int, status);
        const Vtl15CmgMeasurementPointNumber wanted(1);
        Vtl15CmsR35MeasurementPoint stored;
        stored.setPointNumber(Vtl15CmgMeasurementPointNumber(storedIndex));
        QByteArray body;
        QCOMPARE(Vtl::PQCFrameInterpreter(&stored).serialize(body), Status_Ok);
        QByteArray bytes = body + Vtl15CmgR35CrcCalculator().calculate(body);
        if (damage == 1)
            bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 1);
        if (damage == 2)
            bytes = bytes.left(1);
        if (damage != 3)
            write(wanted, bytes);

        Vtl15CmsR35MeasurementPoint record;
        record.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        QCOMPARE(int(Vtl15CefR35ConfigurationFile().readConfigurationFile(
                     record, wanted, m_card->path(), m_layout)),
                 status);
        // The caller's record changes only when the file was the point's own.
        QCOMPARE(record.pointNumber().index(), status == Status_Ok ? 1 : 3);
    }

    // The point file of each layout the R35 family's cards hold, as long as its layout is, read
    // by the R35 reader (frames, else the first layout) and by the R43 line's (its second
    // layout, and a frame where the body has a frame's length). A file of no layout's length is
    // refused by both.
    void layoutsOfEachReader_data()
    {
        QTest::addColumn<bool>("r43Line");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("fileBytes");
        QTest::addColumn<int>("status");
        const struct
        {
            const char* name;
            Body body;
            int fileBytes;
            Status r35;
            Status r43;
        } rows[] = {
            {"revision-8 frame", Body_FrameRevision8, 2014, Status_Ok, Status_Ok},
            {"revision-9 frame", Body_FrameRevision9, 2024, Status_Ok, Status_Ok},
            {"second layout", Body_SecondLayout, 1280, Status_SizeInvalid, Status_Ok},
            {"frame and a byte", Body_FrameAndAByte, 2015, Status_SizeInvalid, Status_SizeInvalid},
        };
        for (const auto& row : rows) {
            QTest::newRow(qPrintable(QStringLiteral("R35, %1").arg(QLatin1String(row.name))))
                << false << int(row.body) << row.fileBytes << int(row.r35);
            QTest::newRow(qPrintable(QStringLiteral("R43 line, %1").arg(QLatin1String(row.name))))
                << true << int(row.body) << row.fileBytes << int(row.r43);
        }
    }
    void layoutsOfEachReader()
    {
        QFETCH(bool, r43Line);
        QFETCH(int, body);
        QFETCH(int, fileBytes);
        QFETCH(int, status);
        const QByteArray bytes = bodyOf(Body(body));
        QVERIFY(!bytes.isEmpty());
        const Vtl15CmgMeasurementPointNumber point = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        write(point, bytes + Vtl15CmgR35CrcCalculator().calculate(bytes));
        QCOMPARE(QFileInfo(pointFile(point)).size(), qint64(fileBytes));

        Vtl15CefR35ConfigurationFile r35;
        Vtl15CefR43ConfigurationFile r43;
        Vtl15CefR35ConfigurationFile& reader = r43Line ? r43 : r35;
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
        Vtl15CmsR35MeasurementPoint record;
        QCOMPARE(
            statusToString(reader.readConfigurationFile(record, point, m_card->path(), m_layout)),
            statusToString(Status(status)));
        if (status == Status_Ok) {
            QCOMPARE(record.pointNumber().number(), 2);
            QCOMPARE(int(record.pointConfiguration().nominalFrequency()), int(Frequency_60Hz));
        }
    }

private:
    QString pointFile(const Vtl15CmgMeasurementPointNumber& point) const
    {
        return QDir(m_card->path())
            .filePath(m_layout.pointFolderPrefix() + m_layout.pointFolder(point) + QLatin1Char('/')
                      + m_layout.pointDataFileName(point));
    }

    void write(const Vtl15CmgMeasurementPointNumber& point, const QByteArray& bytes)
    {
        QDir card(m_card->path());
        const QString folder = m_layout.pointFolderPrefix() + m_layout.pointFolder(point);
        QVERIFY(card.mkpath(folder));
        QFile file(card.filePath(folder + QLatin1Char('/') + m_layout.pointDataFileName(point)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_card;
    Vtl15CmgR35DirTreeLayout m_layout;
};

VTL_TEST_MAIN_CORE(TstVtl15CefR35ConfigurationFile)
#include "tst_vtl15cefr35configurationfile.moc"
