#pragma once

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>

namespace VtlTest {

// How many times labels were styled again while make ran, under an application style sheet (the
// application's own sheet is given back afterwards). A widget made inside its parent is styled
// as it is made, which tells it no style change; one made apart and then moved into a parent is
// styled again at every move, and so is every widget already made under a widget that then
// takes a style sheet of its own.
inline int labelRestylesWhileMaking(const std::function<void()>& make)
{
    class Counter final : public QObject
    {
    public:
        int restyles = 0;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::StyleChange && qobject_cast<QLabel*>(watched))
                ++restyles;
            return QObject::eventFilter(watched, event);
        }
    };
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; }"));
    Counter counter;
    qApp->installEventFilter(&counter);
    make();
    qApp->removeEventFilter(&counter);
    qApp->setStyleSheet(before);
    return counter.restyles;
}

} // namespace VtlTest
