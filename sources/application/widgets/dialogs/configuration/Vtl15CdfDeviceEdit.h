#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfDeviceEdit.h"

class QAbstractButton;
class QLineEdit;

namespace Vtl15 {

// The panel that changes an entry of the devices the card search skips: the page fills it with
// the selected entry, the user types or chooses another path.
// It changes no list itself: the excluded-devices page reads device() on signalAccept(). GUI
// thread.
class Vtl15CdfDeviceEdit : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfDeviceEdit(QWidget* parent = nullptr);
    ~Vtl15CdfDeviceEdit() override = default;

    void retranslate() override;
    // Nothing to reload: the page fills the panel before it shows it.
    virtual void refresh();

    // The text of the path field.
    QString device() const;
    // Fills the path field (OK follows it).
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
    // Replaces the path by a folder the user chooses; a cancelled choice keeps it.
    void slotSelectDevice();
    // OK is enabled exactly while the path is not empty.
    void slotTextChanged(const QString& rText);

private:
    Ui_Vtl15CdfDeviceEdit m_ui{};
};

} // namespace Vtl15
