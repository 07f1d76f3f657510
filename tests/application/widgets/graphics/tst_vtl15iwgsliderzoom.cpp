// ctest-labels: gui
// The zoom sliders of the plots: the four step buttons and the slider over the steps of a zoom
// model (1000, 100, 1), what each does to the model and when it announces the change, and the
// order of the controls of the horizontal and the vertical slider.
#include "Vtl15CmgZoom.h"
#include "Vtl15CwgHorizontalZoom.h"
#include "Vtl15CwgVerticalZoom.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QSlider>

#include <memory>

using namespace Vtl15;

namespace {

enum Control {
    Minimize,
    ZoomOut,
    ZoomIn,
    Maximize,
    Slider0,
    Slider1,
    Slider2
};

// Clicks the button or moves the slider as the user does.
void operate(Vtl15IwgSliderZoom& zoom, Control control)
{
    switch (control) {
    case Minimize: QTest::mouseClick(zoom.minimizeButton(), Qt::LeftButton); break;
    case ZoomOut: QTest::mouseClick(zoom.zoomOutButton(), Qt::LeftButton); break;
    case ZoomIn: QTest::mouseClick(zoom.zoomInButton(), Qt::LeftButton); break;
    case Maximize: QTest::mouseClick(zoom.maximizeButton(), Qt::LeftButton); break;
    case Slider0:
    case Slider1:
    case Slider2: zoom.slider()->setValue(int(control - Slider0)); break;
    }
}

std::unique_ptr<Vtl15IwgSliderZoom> makeZoom(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return std::make_unique<Vtl15CwgHorizontalZoom>();
    return std::make_unique<Vtl15CwgVerticalZoom>();
}

} // namespace

Q_DECLARE_METATYPE(Control)

class TstVtl15IwgSliderZoom : public QObject
{
    Q_OBJECT

private slots:
    void controlsStepTheModel_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<Control>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("spanAfter");
        QTest::addColumn<bool>("announced");
        for (const int orientation : {int(Qt::Horizontal), int(Qt::Vertical)}) {
            const QByteArray axis = orientation == Qt::Horizontal ? "h " : "v ";
            QTest::newRow(axis + "zoom in")
                << orientation << qint64(100) << ZoomIn << 2 << qint64(1) << true;
            QTest::newRow(axis + "zoom out")
                << orientation << qint64(100) << ZoomOut << 0 << qint64(1000) << true;
            QTest::newRow(axis + "widest")
                << orientation << qint64(10) << Minimize << 0 << qint64(1000) << true;
            QTest::newRow(axis + "narrowest")
                << orientation << qint64(1000) << Maximize << 2 << qint64(1) << true;
            // A free zoom off the step: the step kept, its span taken.
            QTest::newRow(axis + "zoom in, wider than the step")
                << orientation << qint64(150) << ZoomIn << 1 << qint64(100) << true;
            QTest::newRow(axis + "zoom out, narrower than the step")
                << orientation << qint64(80) << ZoomOut << 1 << qint64(100) << true;
            // The other side of each comparison: off the step towards the move, one step on.
            QTest::newRow(axis + "zoom in, narrower than the step")
                << orientation << qint64(80) << ZoomIn << 2 << qint64(1) << true;
            QTest::newRow(axis + "zoom out, wider than the step")
                << orientation << qint64(150) << ZoomOut << 0 << qint64(1000) << true;
            QTest::newRow(axis + "zoom in at the narrowest")
                << orientation << qint64(1) << ZoomIn << 2 << qint64(1) << true;
            QTest::newRow(axis + "slider to another step")
                << orientation << qint64(100) << Slider2 << 2 << qint64(1) << true;
            QTest::newRow(axis + "slider to the step it shows")
                << orientation << qint64(100) << Slider1 << 1 << qint64(100) << false;
        }
    }

    void controlsStepTheModel()
    {
        QFETCH(int, orientation);
        QFETCH(qint64, span);
        QFETCH(Control, control);
        QFETCH(int, index);
        QFETCH(qint64, spanAfter);
        QFETCH(bool, announced);
        Vtl15CmgZoom model(1000, 1, 0.1);
        QCOMPARE(model.steps(), (QVector<qint64>{1000, 100, 1}));
        model.setValue(span);
        const auto zoom = makeZoom(Qt::Orientation(orientation));
        zoom->setZoom(&model);
        QCOMPARE(zoom->slider()->maximum(), 2);
        QSignalSpy changed(zoom.get(), &Vtl15IwgSliderZoom::signalZoomChanged);
        operate(*zoom, control);
        QCOMPARE(model.stepIndex(), index);
        QCOMPARE(model.value(), spanAfter);
        QCOMPARE(zoom->slider()->value(), index);
        QCOMPARE(changed.count(), announced ? 1 : 0);
    }

    // A model of one step: the slider has nowhere to go, every button keeps that step. Without a
    // model nothing moves and nothing is announced.
    void oneStepAndNoModel()
    {
        Vtl15CmgZoom single(500, 500, 0.5);
        Vtl15CwgHorizontalZoom zoom;
        zoom.setZoom(&single);
        QCOMPARE(zoom.slider()->minimum(), 0);
        QCOMPARE(zoom.slider()->maximum(), 0);
        for (const Control control : {Minimize, ZoomOut, ZoomIn, Maximize}) {
            operate(zoom, control);
            QCOMPARE(single.stepIndex(), 0);
            QCOMPARE(single.value(), qint64(500));
        }
        zoom.setZoom(nullptr);
        QSignalSpy changed(&zoom, &Vtl15IwgSliderZoom::signalZoomChanged);
        for (const Control control : {Minimize, ZoomOut, ZoomIn, Maximize, Slider1})
            operate(zoom, control);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(zoom.slider()->maximum(), 0);
    }

    // The widest step at the left (bottom), the narrowest at the right (top), each with its
    // picture; the slider between the zoom out and zoom in buttons.
    void controlsInOrder()
    {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const auto zoom = makeZoom(orientation);
            zoom->resize(orientation == Qt::Horizontal ? QSize(300, 30) : QSize(30, 300));
            zoom->show();
            QVERIFY(QTest::qWaitForWindowExposed(zoom.get()));
            QCOMPARE(zoom->slider()->orientation(), orientation);
            const QList<QWidget*> order{zoom->minimizeButton(), zoom->zoomOutButton(),
                                        zoom->slider(), zoom->zoomInButton(),
                                        zoom->maximizeButton()};
            for (int i = 1; i < order.size(); ++i) {
                const QRect before = order.at(i - 1)->geometry();
                const QRect next = order.at(i)->geometry();
                if (orientation == Qt::Horizontal)
                    QVERIFY2(before.right() < next.left(), qPrintable(QString::number(i)));
                else
                    QVERIFY2(before.top() > next.bottom(), qPrintable(QString::number(i)));
            }
            for (QAbstractButton* button : {zoom->minimizeButton(), zoom->zoomOutButton(),
                                            zoom->zoomInButton(), zoom->maximizeButton()}) {
                QVERIFY2(!button->icon().pixmap(QSize(16, 16)).isNull(),
                         qPrintable(button->objectName()));
                QVERIFY(button->text().isEmpty());
            }
        }
    }
};

VTL_TEST_MAIN(TstVtl15IwgSliderZoom)
#include "tst_vtl15iwgsliderzoom.moc"
