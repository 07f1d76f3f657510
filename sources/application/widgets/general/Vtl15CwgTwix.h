#pragma once

#include "Vtl15CwgWidget.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "ui_Vtl15CwgTwix.h"

namespace Vtl15 {

// The side panel of the recording-settings screen: the local configuration menu above, the
// analyzer's below, and between them the buttons that receive the analyzer's settings, send all
// configurations and send the selected one. At most one menu shows a selection. Holds no data:
// the screen decides what moves. Menu index 0 is the local menu, 1 the analyzer's. Its form is
// the Designer form Vtl15CwgTwix.ui. GUI thread.
class Vtl15CwgTwix : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kLocalMenu = 0;
    static constexpr int kRemoteMenu = 1;

    explicit Vtl15CwgTwix(QWidget* parent = nullptr);
    ~Vtl15CwgTwix() override = default;

    // The send-all and receive buttons and the analyzer menu's tree.
    void setRemoteEnabled(bool enabled);
    void setSendAllEnabled(bool enabled);
    void setSendSelectedEnabled(bool enabled);
    void setReceiveEnabled(bool enabled);

    // Forwarded to the menu of the index; another index logs "invalid argument:" (silently for
    // setPointDisabled; isPointHidden then answers false).
    void setPointDisabled(int menu, const Vtl15CmgMeasurementPointNumber& point, bool disabled);
    void setEntryEnabled(int menu, const Vtl15CmgMeasurementPointNumber& point, int entry,
                         bool enabled);
    void setPointIcon(int menu, const Vtl15CmgMeasurementPointNumber& point, int state);
    void collapseAll(int menu);
    void setPointHidden(int menu, const Vtl15CmgMeasurementPointNumber& point, bool hidden);
    bool isPointHidden(int menu, const Vtl15CmgMeasurementPointNumber& point) const;

    Vtl15CmgMeasurementPointNumber currentLocalPoint() const;
    void clearCopyBuffer();
    void selectLocalGeneral();
    void selectLocalFirstPoint();

    Vtl15CwgConfigurationMenu* localMenu() const { return m_ui.menu_local; }
    Vtl15CwgConfigurationMenu* remoteMenu() const { return m_ui.menu_remote; }

signals:
    void signalLocalSelected(int iPoint, int iEntry);
    void signalRemoteSelected(int iPoint, int iEntry);
    void signalSendAll();
    void signalSendSelected();
    void signalReceive();

public slots:
    void slotSendAll(bool bChecked);
    void slotSendSelected(bool isChecked);
    void slotReceive(bool bChecked);
    void retranslate() override;
    void slotLocal(int iPoint, int iEntry);
    void slotRemote(int iPoint, int iEntry);

private:
    void updateHeaders();
    // The menu of the index; null (and the warning when asked) for another index.
    Vtl15CwgConfigurationMenu* menuAt(int menu, bool warn) const;

    // The buttons keep room for their whole texts beside their icons.
    void fitButtons();

    Ui_Vtl15CwgTwix m_ui{};
};

} // namespace Vtl15
