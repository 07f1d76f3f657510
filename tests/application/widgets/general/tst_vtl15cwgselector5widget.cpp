// ctest-labels: gui
#include "Vtl15CwgSelector5Widget.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <QtCore/QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace Vtl15;

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& c)
{
    const auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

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

    // Every label reads at 4.5:1 on its own sector: the face is the median pixel of the pie
    // around the label, the text the pixel there that stands out most from it.
    void labelsReadOnTheirSectors()
    {
        // Worked by hand: white on the brown face 3.99:1, black 5.26:1; black on the teal 5.06:1.
        QVERIFY(qAbs(contrast(Qt::white, QColor(0xa7, 0x75, 0x40)) - 3.99) < 0.01);
        QVERIFY(qAbs(contrast(Qt::black, QColor(0xa7, 0x75, 0x40)) - 5.26) < 0.01);
        QVERIFY(qAbs(contrast(Qt::black, QColor(0x51, 0x85, 0x87)) - 5.06) < 0.01);

        Vtl15CwgSelector5Widget pie;
        pie.resize(200, 200);
        pie.setPercentages(20.0, 20.0, 20.0, 20.0);
        const QImage picture = pie.grab().toImage();
        const QPointF centre(100, 100);
        const double labelRadius = 100 - 25;
        const double pieRadius = 200 / 1.3 / 2 - 3; // inside the outline
        for (int i = 0; i < Vtl15CwgSelector5Widget::kSectorCount; ++i) {
            const double middle = qDegreesToRadians(36.0 + 72.0 * i);
            const QPointF at =
                centre + QPointF(labelRadius * std::cos(middle), -labelRadius * std::sin(middle));
            QVector<QColor> pixels;
            for (int y = int(at.y()) - 14; y <= int(at.y()) + 14; ++y)
                for (int x = int(at.x()) - 20; x <= int(at.x()) + 20; ++x)
                    if (QLineF(centre, QPointF(x, y)).length() < pieRadius)
                        pixels << picture.pixelColor(x, y);
            QVERIFY2(pixels.size() > 100, qPrintable(QString::number(i)));
            std::sort(pixels.begin(), pixels.end(),
                      [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
            const QColor face = pixels.at(pixels.size() / 2);
            const QColor text = contrast(pixels.first(), face) > contrast(pixels.last(), face)
                ? pixels.first()
                : pixels.last();
            QVERIFY2(
                contrast(text, face) >= 4.5,
                qPrintable(QStringLiteral("%1: %2 on %3 at %4:1")
                               .arg(pie.labelText(i).section('\n', 0, 0), text.name(), face.name())
                               .arg(contrast(text, face), 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TstVtl15CwgSelector5Widget)
#include "tst_vtl15cwgselector5widget.moc"
