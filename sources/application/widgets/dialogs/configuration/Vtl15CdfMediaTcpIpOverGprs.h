#pragma once

#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"
#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"
#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"
#include "Vtl15CpdGprs.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfMediaTcpIpOverGprs.h"

namespace Vtl15 {

// The TCP/IP-over-GPRS address list of the media option page: a table of the GPRS settings'
// entries (address, port, name and an activity switch) with add, edit and remove dialogs. It
// edits the GPRS settings of the media working copy (editedMedia), found anew on every use, and
// a private list of its own while there is none. GUI thread.
class Vtl15CdfMediaTcpIpOverGprs : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaTcpIpOverGprs(QWidget* parent = nullptr);
    ~Vtl15CdfMediaTcpIpOverGprs() override = default;

    void retranslate() override;
    // Fills the table from the list; the program's own setting of the switches stores nothing.
    virtual void refresh();

    Vtl15CdfMediaTcpIpOverGprsAdd& addDialog() { return m_add; }
    Vtl15CdfMediaTcpIpOverGprsEdit& editDialog() { return m_edit; }
    Vtl15CdfMediaTcpIpOverGprsRemove& removeDialog() { return m_remove; }

public slots:
    void slotAdd();
    void slotEdit();
    void slotRemove();
    void slotEntrySelected();
    void slotActivityChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CpdGprs& list();
    // The current row when it has an address cell, else -1.
    int currentEntry() const;

    Vtl15CdfMediaTcpIpOverGprsAdd m_add;
    Vtl15CdfMediaTcpIpOverGprsEdit m_edit;
    Vtl15CdfMediaTcpIpOverGprsRemove m_remove;
    Vtl15CpdGprs m_privateList;
    Ui_Vtl15CdfMediaTcpIpOverGprs m_ui{};
};

} // namespace Vtl15
