// The start-up benchmark's yardstick: the least a Qt Widgets program does up to a painted main
// window. It constructs the application, shows an empty QMainWindow and returns at the window's
// first paint, telling so on its error output with the line the benchmark waits for.

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <cstdio>

namespace {

class ReturnAtFirstPaint final : public QObject
{
public:
    explicit ReturnAtFirstPaint(QWidget* window)
        : m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            m_painted = true;
            std::fputs("main window painted\n", stderr);
            QCoreApplication::quit();
        }
        return false;
    }

private:
    QWidget* m_window = nullptr;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    ReturnAtFirstPaint probe(&window);
    application.installEventFilter(&probe);
    window.show();
    return application.exec();
}
