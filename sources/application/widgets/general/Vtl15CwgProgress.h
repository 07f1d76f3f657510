#pragma once

#include "Vtl15IegProgressDisplay.h"

#include <QtWidgets/QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Vtl15 {

// The main window's view of the application-wide progress: the coloured message, the bar and a
// Cancel button of the most important running operation, as the progress manager pushes them.
// It registers with the manager for its whole life; Cancel reaches the manager's
// signalActionCanceled, and the button shows only when the manager asks for it. GUI thread.
class Vtl15CwgProgress : public QWidget, public Vtl15IegProgressDisplay
{
    Q_OBJECT

public:
    explicit Vtl15CwgProgress(QWidget* parent = nullptr);
    ~Vtl15CwgProgress() override = default;

    // A value of 0 shows the busy bar whatever the maximum; active false hides bar and message.
    void update(const QPair<QString, QColor>& description, bool active, uint value,
                uint displayMaximum) override;

    QLabel* message() const { return m_message; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_button; }

signals:
    void signalActionCanceled();

public slots:
    void slotShowButton(bool bShow);

private:
    QLabel* m_message = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_button = nullptr;
};

} // namespace Vtl15
