#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfDeviceRemove.h"

class QAbstractButton;
class QLineEdit;

namespace Vtl15 {

// The panel that confirms the removal of an entry of the devices the card search skips: the
// selected entry shown read-only.
// It changes no list itself: the excluded-devices page reads device() on signalAccept(). GUI
// thread.
class Vtl15CdfDeviceRemove : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfDeviceRemove(QWidget* parent = nullptr);
    ~Vtl15CdfDeviceRemove() override = default;

    void retranslate() override;
    // Nothing to reload: the page fills the panel before it shows it.
    virtual void refresh();

    // The text of the path field.
    QString device() const;
    // Fills the path field (read-only for the user).
    void setDevice(const QString& device);

    // The path field and the accepting and cancelling buttons, for the page that hosts the panel.
    QLineEdit* pathField() const { return m_ui.lineEdit; }
    QAbstractButton* acceptButton() const;
    QAbstractButton* rejectButton() const;

signals:
    void signalAccept();
    void signalReject();

public slots:
    void slotAccept();
    void slotReject();

private:
    Ui_Vtl15CdfDeviceRemove m_ui{};
};

} // namespace Vtl15
