#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfDeviceAdd.h"

class QAbstractButton;
class QLineEdit;

namespace Vtl15 {

// The panel that adds a drive or folder to the devices the card search skips: a path typed or
// chosen; it keeps the path entered last when it is opened again.
// It changes no list itself: the excluded-devices page reads device() on signalAccept(). GUI
// thread.
class Vtl15CdfDeviceAdd : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfDeviceAdd(QWidget* parent = nullptr);
    ~Vtl15CdfDeviceAdd() override = default;

    void retranslate() override;
    // Nothing to reload: the page fills the panel before it shows it.
    virtual void refresh();

    // The text of the path field.
    QString device() const;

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
    // Replaces the path by a folder the user chooses; a cancelled choice keeps it.
    void slotSelectDevice();
    // OK is enabled exactly while the path is not empty.
    void slotTextChanged(const QString& rText);

private:
    Ui_Vtl15CdfDeviceAdd m_ui{};
};

} // namespace Vtl15
