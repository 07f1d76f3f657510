#pragma once

#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"
#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"
#include "Vtl15CdfMediaTcpIpOverGprsRemove.h"
#include "Vtl15CpdGprs.h"
#include "Vtl15CwgWidget.h"

class QPushButton;
class QTableWidget;
class QGroupBox;

namespace Vtl15 {

// The TCP/IP-over-GPRS address list of the media option page: a table of the GPRS settings'
// entries (address, port, name and an activity switch) with add, edit and remove dialogs. It
// edits the GPRS settings of the media working copy (editedMedia), found anew on every use, and
// a private list of its own while there is none. The form is built at construction. GUI thread.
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
    void buildForm();
    Vtl15CpdGprs& list();
    // The current row when it has an address cell, else -1.
    int currentEntry() const;

    Vtl15CdfMediaTcpIpOverGprsAdd m_add;
    Vtl15CdfMediaTcpIpOverGprsEdit m_edit;
    Vtl15CdfMediaTcpIpOverGprsRemove m_remove;
    Vtl15CpdGprs m_privateList;
    QGroupBox* m_group = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_removeButton = nullptr;
};

} // namespace Vtl15
