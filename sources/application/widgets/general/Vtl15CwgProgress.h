#pragma once

#include "Vtl15IegProgressDisplay.h"
#include "ui_Vtl15CwgProgress.h"

#include <QtWidgets/QWidget>

namespace Vtl15 {

// The main window's view of the application-wide progress: the coloured message, the bar and a
// Cancel button of the most important running operation, as the progress manager pushes them.
// It registers with the manager for its whole life; Cancel reaches the manager's
// signalActionCanceled, and the button shows only when the manager asks for it. Its form is the
// Designer form Vtl15CwgProgress.ui. GUI thread.
class Vtl15CwgProgress : public QWidget, public Vtl15IegProgressDisplay
{
    Q_OBJECT

public:
    explicit Vtl15CwgProgress(QWidget* parent = nullptr);
    ~Vtl15CwgProgress() override = default;

    // A value of 0 shows the busy bar whatever the maximum; active false hides bar and message.
    void update(const QPair<QString, QColor>& description, bool active, uint value,
                uint displayMaximum) override;

    QLabel* message() const { return m_ui.message; }
    QProgressBar* bar() const { return m_ui.progressBar; }
    QPushButton* cancelButton() const { return m_ui.pushButton; }

signals:
    void signalActionCanceled();

public slots:
    void slotShowButton(bool bShow);

private:
    Ui_Vtl15CwgProgress m_ui{};
};

} // namespace Vtl15
