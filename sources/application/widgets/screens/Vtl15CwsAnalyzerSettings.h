#pragma once

#include "Vtl15Iws.h"

class QAction;
class QMainWindow;
class QStackedWidget;
class QToolBar;

namespace Vtl15 {

class Vtl15CwvasAdditional;
class Vtl15CwvasClamps;
class Vtl15CwvasSerial;
class Vtl15CwvasTimeSecurity;
class Vtl15CwvasWireless;

// The analyzer-settings screen (screen type 8): the settings that live in the connected analyzer
// itself, one page each (time and security, probes phase, wireless, serial and additional
// settings) in a stack with one tool-bar action per page. On every connection change it enables
// pages, page sections and actions from the connected model's capabilities. GUI thread.
class Vtl15CwsAnalyzerSettings : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsAnalyzerSettings(QWidget* parent = nullptr);
    ~Vtl15CwsAnalyzerSettings() override = default;

    void retranslate() override;

    QStackedWidget* stack() const { return m_stack; }
    QAction* actionTimeSecurity() const { return m_actionTimeSecurity; }
    QAction* actionClamps() const { return m_actionClamps; }
    QAction* actionWireless() const { return m_actionWireless; }
    QAction* actionSerial() const { return m_actionSerial; }
    QAction* actionAdditional() const { return m_actionAdditional; }
    QAction* actionClose() const { return m_actionClose; }
    Vtl15CwvasAdditional* pageAdditional() const { return m_pageAdditional; }
    Vtl15CwvasClamps* pageClamps() const { return m_pageClamps; }
    Vtl15CwvasSerial* pageSerial() const { return m_pageSerial; }
    Vtl15CwvasTimeSecurity* pageTimeSecurity() const { return m_pageTimeSecurity; }
    Vtl15CwvasWireless* pageWireless() const { return m_pageWireless; }

public slots:
    void slotClamps();
    void slotAdditional();
    void slotSerial();
    void slotTimeSecurity();
    void slotWireless();
    void slotClose();
    void slotConnectionChanged();

signals:
    // Close was chosen; the user-interface controller closes the screen's sub-window and
    // deletes the screen.
    void signalCloseRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMainWindow* m_mainWindow = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_actionTimeSecurity = nullptr;
    QAction* m_actionClamps = nullptr;
    QAction* m_actionWireless = nullptr;
    QAction* m_actionSerial = nullptr;
    QAction* m_actionAdditional = nullptr;
    QAction* m_actionClose = nullptr;
    QStackedWidget* m_stack = nullptr;
    Vtl15CwvasAdditional* m_pageAdditional = nullptr;
    Vtl15CwvasClamps* m_pageClamps = nullptr;
    Vtl15CwvasSerial* m_pageSerial = nullptr;
    Vtl15CwvasTimeSecurity* m_pageTimeSecurity = nullptr;
    Vtl15CwvasWireless* m_pageWireless = nullptr;
};

} // namespace Vtl15
