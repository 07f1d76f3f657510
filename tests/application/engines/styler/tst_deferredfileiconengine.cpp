// ctest-labels: gui
#include "DeferredFileIconEngine.h"
#include "VtlTest.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <functional>
#include <map>

using namespace Vtl15;

namespace {

// Adds a case's files to an icon.
using Files = std::function<void(QIcon&)>;

QImage filled(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    // A corner of its own, so that a scaled or mirrored image differs from the file's.
    image.setPixel(0, 0, qRgba(1, 2, 3, 255));
    return image;
}

// What a user of the icon can ask, drawn or told: the images of every mode and state at two
// sizes, the sizes it holds, a paint and its stream.
QByteArray answers(const QIcon& icon)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << icon.isNull();
    for (const QIcon::Mode mode :
         {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            stream << icon.availableSizes(mode, state);
            for (const QSize size : {QSize(16, 16), QSize(24, 24)}) {
                stream << icon.actualSize(size, mode, state);
                stream << icon.pixmap(size, mode, state).toImage();
            }
        }
    }
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(2, 3, 35, 22), Qt::AlignRight | Qt::AlignBottom, QIcon::Disabled);
    painter.end();
    stream << canvas;
    QByteArray streamed;
    QDataStream iconStream(&streamed, QIODevice::WriteOnly);
    iconStream << icon;
    QDataStream back(streamed);
    QIcon read;
    back >> read;
    stream << streamed << read.pixmap(QSize(16, 16)).toImage();
    return out;
}

} // namespace

class TstDeferredFileIconEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::map<QString, Files> m_cases;
    // Qt's own icons of each case, made before the deferred icons are installed.
    std::map<QString, QByteArray> m_qtAnswers;

    QString path(const QString& name) const { return m_folder.filePath(name); }

    bool save(const QImage& image, const QString& name) const
    {
        return image.save(path(name), "PNG");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(save(filled(16, qRgba(200, 30, 30, 255)), "red16.png"));
        QVERIFY(save(filled(32, qRgba(30, 200, 30, 128)), "green32.png"));
        QVERIFY(save(filled(16, qRgba(30, 30, 200, 255)), "blue16.png"));
        QFile text(path("text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image");
        text.close();

        const auto file = [this](const QString& name, QSize size = QSize(),
                                 QIcon::Mode mode = QIcon::Normal,
                                 QIcon::State state = QIcon::Off) {
            return [=](QIcon& icon) { icon.addFile(path(name), size, mode, state); };
        };
        const auto both = [](Files first, Files second) {
            return [=](QIcon& icon) {
                first(icon);
                second(icon);
            };
        };
        m_cases["one file"] = file("red16.png");
        m_cases["two sizes"] = both(file("red16.png"), file("green32.png"));
        m_cases["a disabled image"] =
            both(file("red16.png"), file("blue16.png", QSize(), QIcon::Disabled));
        m_cases["an image for on"] =
            both(file("red16.png"), file("blue16.png", QSize(), QIcon::Normal, QIcon::On));
        m_cases["a size that is in the file"] = file("green32.png", QSize(32, 32));
        m_cases["a size that is not"] = file("green32.png", QSize(16, 16));
        m_cases["a missing file"] = file("missing.png");
        m_cases["a missing file, then one"] = both(file("missing.png"), file("red16.png"));
        m_cases["not an image"] = file("text.png");
        m_cases["a pixmap after a file"] = [file](QIcon& icon) {
            file("red16.png")(icon);
            icon.addPixmap(QPixmap::fromImage(filled(16, qRgba(9, 9, 9, 255))));
        };
        m_cases["a file after a pixmap"] = [file](QIcon& icon) {
            icon.addPixmap(QPixmap::fromImage(filled(16, qRgba(9, 9, 9, 255))));
            file("red16.png")(icon);
        };
        for (const auto& [name, files] : m_cases) {
            QIcon icon;
            files(icon);
            m_qtAnswers[name] = answers(icon);
        }
        DeferredFileIconEngine::installForPngFiles();
        DeferredFileIconEngine::installForPngFiles();
    }

    // Whatever its files, an icon answers as Qt's own icon of the same files does.
    void answersAsQtsOwnIcon_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& entry : m_cases)
            QTest::newRow(qPrintable(entry.first)) << entry.first;
    }

    void answersAsQtsOwnIcon()
    {
        QFETCH(QString, name);
        QIcon icon;
        m_cases.at(name)(icon);
        QCOMPARE(answers(icon), m_qtAnswers.at(name));
        // A copy changed after it was made is an icon of its own.
        QIcon other;
        m_cases.at(name)(other);
        QIcon copy = other;
        copy.addFile(path("blue16.png"), QSize(), QIcon::Selected);
        QVERIFY(!copy.availableSizes(QIcon::Selected).isEmpty());
        QCOMPARE(answers(other), m_qtAnswers.at(name));
    }

    // The files are read when the icon is first drawn, not when it is made: a file written again
    // in between is drawn as it is then.
    void readsItsFilesWhenFirstDrawn()
    {
        QVERIFY(save(filled(16, qRgba(200, 30, 30, 255)), "changing.png"));
        const QIcon icon(path("changing.png"));
        QVERIFY(!icon.isNull());
        QVERIFY(save(filled(16, qRgba(30, 30, 200, 255)), "changing.png"));
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixel(8, 8), qRgba(30, 30, 200, 255));
        QVERIFY(save(filled(16, qRgba(200, 30, 30, 255)), "changing.png"));
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixel(8, 8), qRgba(30, 30, 200, 255));

        DeferredFileIconEngine engine;
        engine.addFile(path("red16.png"), QSize(), QIcon::Normal, QIcon::Off);
        QVERIFY(!engine.isRead());
        QVERIFY(!engine.isNull());
        QVERIFY(!engine.isRead());
        QCOMPARE(engine.availableSizes(QIcon::Normal, QIcon::Off), QList<QSize>{QSize(16, 16)});
        QVERIFY(engine.isRead());
    }
};

VTL_TEST_MAIN(TstDeferredFileIconEngine)
#include "tst_deferredfileiconengine.moc"
