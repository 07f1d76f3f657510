#include "PQCFrameInterpreter.h"
#include "Vtl15CefR35ConfigurationFile.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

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

private:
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
