// ctest-labels: gui
#include "Vtl15CwgSelector5Widget.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <array>
#include <numeric>

using namespace Vtl15;

using Spans = std::array<int, Vtl15CwgSelector5Widget::kSectorCount>;
Q_DECLARE_METATYPE(Spans)

class TstVtl15CwgSelector5Widget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void spansFillATurn_data()
    {
        QTest::addColumn<QVector<double>>("points");
        QTest::addColumn<Spans>("spans");
        QTest::addColumn<double>("free");
        QTest::newRow("built") << QVector<double>() << Spans{72, 72, 72, 72, 72} << 20.0;
        QTest::newRow("nothing shared")
            << QVector<double>{0, 0, 0, 0} << Spans{0, 0, 0, 0, 360} << 100.0;
        // 0.03 % left is nothing: P4 takes the rest of the turn.
        QTest::newRow("almost full")
            << QVector<double>{25, 25, 25, 24.97} << Spans{90, 90, 90, 90, 0} << 0.0;
        QTest::newRow("exactly full")
            << QVector<double>{25, 25, 25, 25} << Spans{90, 90, 90, 90, 0} << 0.0;
        QTest::newRow("first point takes all")
            << QVector<double>{100, 0, 0, 0} << Spans{360, 0, 0, 0, 0} << 0.0;
        QTest::newRow("last point takes all")
            << QVector<double>{0, 0, 0, 100} << Spans{0, 0, 0, 360, 0} << 0.0;
        // The fractions dropped go to the free part.
        QTest::newRow("fractions")
            << QVector<double>{10.9, 10.9, 10.9, 10.9} << Spans{39, 39, 39, 39, 204} << 56.4;
    }

    void spansFillATurn()
    {
        QFETCH(QVector<double>, points);
        QFETCH(Spans, spans);
        QFETCH(double, free);
        Vtl15CwgSelector5Widget pie;
        if (!points.isEmpty())
            pie.setPercentages(points[0], points[1], points[2], points[3]);
        Spans shown{};
        for (int i = 0; i < Vtl15CwgSelector5Widget::kSectorCount; ++i)
            shown[size_t(i)] = pie.span(i);
        QCOMPARE(shown, spans);
        QCOMPARE(std::accumulate(shown.begin(), shown.end(), 0), 360);
        QVERIFY(qAbs(pie.percentage(Vtl15CwgSelector5Widget::kFree) - free) < 1e-9);
    }

    // With German chosen in the program, whatever the system's locale.
    void labelsFollowTheChosenLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Vtl15CwgSelector5Widget pie;
        pie.setPercentages(5.0, 19.0 / 3.6, 0.0, 0.0);
        const QString first = pie.labelText(0);
        const QString free = pie.labelText(Vtl15CwgSelector5Widget::kFree);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(first, QStringLiteral("P1\n5,0%"));
        QCOMPARE(free, QStringLiteral("Free\n89,7%"));
    }

    void labelsCarryThePercentage()
    {
        Vtl15CwgSelector5Widget pie;
        pie.setPercentages(5.0, 19.0 / 3.6, 0.0, 0.0);
        QCOMPARE(pie.labelText(0), QStringLiteral("P1\n5.0%"));
        QCOMPARE(pie.labelText(Vtl15CwgSelector5Widget::kFree), QStringLiteral("Free\n89.7%"));
        // 18 degrees carry no label, 19 do.
        QCOMPARE(pie.span(0), Vtl15CwgSelector5Widget::kLabelledSpanDegrees);
        QCOMPARE(pie.span(1), Vtl15CwgSelector5Widget::kLabelledSpanDegrees + 1);
    }

    // The wedges are painted in their colours: P1 starts at three o'clock, the free part ends
    // the turn below it.
    void paintsTheSectors()
    {
        Vtl15CwgSelector5Widget pie;
        pie.resize(260, 260);
        pie.setPercentages(25.0, 25.0, 25.0, 0.0);
        QImage picture(pie.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        pie.render(&picture);
        // Just above and just below the three o'clock line, near the rim.
        const QColor p1 = picture.pixelColor(200, 118);
        const QColor free = picture.pixelColor(200, 142);
        QVERIFY2(p1.green() > p1.red(), qPrintable(p1.name()));
        QVERIFY2(qAbs(free.red() - free.blue()) < 40 && free != QColor(Qt::white),
                 qPrintable(free.name()));
    }
};

QTEST_MAIN(TstVtl15CwgSelector5Widget)
#include "tst_vtl15cwgselector5widget.moc"
