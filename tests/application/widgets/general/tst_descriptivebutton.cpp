// ctest-labels: gui
// The descriptive button of the option dialogs: the icon shown in its normal, off state, the
// bold title over the smaller description, and a height of 1.8 times the taller of its two text
// lines and its icon, the factor taken in single precision and the product cut toward zero.
#include "DescriptiveButton.h"
#include "VtlTest.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using Vtl::DescriptiveButton;

namespace {

QPixmap filled(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

// The label that shows the icon: the one with a pixmap.
const QLabel* iconLabel(const DescriptiveButton& button)
{
    for (const QLabel* label : button.findChildren<QLabel*>()) {
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label;
    }
    return nullptr;
}

} // namespace

class TstDescriptiveButton : public QObject
{
    Q_OBJECT

private slots:
    // Texts of a few pixels leave the icon the taller part: the height is the icon's times
    // 1.79999995 (1.8 in single precision), cut toward zero.
    void heightIsTheTallerPartTimesOnePointEight_data()
    {
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<int>("height");
        QTest::newRow("50 px give 89") << 50 << 89;
        QTest::newRow("100 px give 179") << 100 << 179;
        QTest::newRow("120 px give 215") << 120 << 215;
    }
    void heightIsTheTallerPartTimesOnePointEight()
    {
        QFETCH(int, iconSize);
        DescriptiveButton button;
        QFont tiny = button.font();
        tiny.setPixelSize(4);
        button.setTextFont(tiny);
        button.setIcon(QIcon(filled(iconSize, Qt::red)));
        button.setIconSize(QSize(iconSize, iconSize));
        const QLabel* icon = iconLabel(button);
        QVERIFY(icon);
        QCOMPARE(icon->sizeHint().height(), iconSize);
        QTEST(button.sizeHint().height(), "height");
    }

    void iconIsShownInItsOffState()
    {
        QIcon icon;
        icon.addPixmap(filled(16, Qt::red), QIcon::Normal, QIcon::Off);
        icon.addPixmap(filled(16, Qt::blue), QIcon::Normal, QIcon::On);
        DescriptiveButton button;
        button.setIcon(icon);
        button.setIconSize(QSize(16, 16));
        const QLabel* shown = iconLabel(button);
        QVERIFY(shown);
        QCOMPARE(shown->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::red));
    }

    void titleIsBoldDescriptionSmaller_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("descriptionPointSize");
        QTest::newRow("10 pt") << 10 << 6;
        // 5.4 cut to 5.
        QTest::newRow("9 pt") << 9 << 5;
    }
    void titleIsBoldDescriptionSmaller()
    {
        QFETCH(int, pointSize);
        DescriptiveButton button;
        button.setTitle(QStringLiteral("Title"));
        button.setDescription(QStringLiteral("Description"));
        QFont font = button.font();
        font.setPointSize(pointSize);
        button.setTextFont(font);
        const QLabel* title = nullptr;
        const QLabel* description = nullptr;
        for (const QLabel* label : button.findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("Title"))
                title = label;
            else if (label->text() == QLatin1String("Description"))
                description = label;
        }
        QVERIFY(title && description);
        QCOMPARE(title->font().weight(), 75);
        QCOMPARE(title->font().pointSize(), pointSize);
        QCOMPARE(description->font().weight(), 50);
        QTEST(description->font().pointSize(), "descriptionPointSize");
    }
};

VTL_TEST_MAIN(TstDescriptiveButton)
#include "tst_descriptivebutton.moc"
