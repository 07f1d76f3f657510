// ctest-labels: unit
#include "StartupPictures.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using Vtl15::StartupPictures;

namespace {

QImage drawn(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, width / 2, height / 2), colour);
    return image;
}

} // namespace

// The pictures are prepared once per process, so one case covers the prepared list.
class TstStartupPictures : public QObject
{
    Q_OBJECT

private slots:
    void handsOutWhatTheFileHolds()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString first = folder.filePath(QStringLiteral("first.png"));
        const QString second = folder.filePath(QStringLiteral("second.png"));
        const QString notPrepared = folder.filePath(QStringLiteral("other.png"));
        const QString missing = folder.filePath(QStringLiteral("missing.png"));
        QVERIFY(drawn(40, 20, Qt::red).save(first));
        QVERIFY(drawn(7, 9, Qt::blue).save(second));
        QVERIFY(drawn(3, 3, Qt::green).save(notPrepared));

        StartupPictures::prepare({first, missing, second});
        // A second list changes nothing: the first one is being decoded.
        StartupPictures::prepare({notPrepared});

        // Asked out of order, the same pixels as a direct read.
        QCOMPARE(StartupPictures::takeImage(second), QImage(second));
        QCOMPARE(StartupPictures::takePixmap(first).toImage(), QPixmap(first).toImage());
        QVERIFY(StartupPictures::takeImage(missing).isNull());
        QCOMPARE(StartupPictures::takeImage(notPrepared), QImage(notPrepared));

        // Handed out once; then read from the file as it is now.
        QVERIFY(drawn(5, 5, Qt::yellow).save(first));
        QCOMPARE(StartupPictures::takeImage(first), QImage(first));
        QCOMPARE(StartupPictures::takeImage(first).size(), QSize(5, 5));
    }
};

VTL_TEST_MAIN(TstStartupPictures)
#include "tst_startuppictures.moc"
