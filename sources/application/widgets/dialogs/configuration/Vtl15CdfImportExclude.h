#pragma once

#include "Vtl15CpiConfig.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfImportExclude.h"

class QAbstractButton;
class QLineEdit;

namespace Vtl15 {

// The excluded-devices sub-page of the data analysis page: the drive roots and folders the card
// search skips, with Add, Edit and Remove through the add, edit and remove panels below the list. It edits the
// data analysis page's working copy, found through the open configuration window each time;
// without one it edits a private copy that holds the defaults. GUI thread.
class Vtl15CdfImportExclude : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Pages of the editor stack: the three panels.
    enum EditorPage : int {
        EditorPage_Add = 0,
        EditorPage_Edit = 1,
        EditorPage_Remove = 2
    };

    explicit Vtl15CdfImportExclude(QWidget* parent = nullptr);
    ~Vtl15CdfImportExclude() override = default;

    virtual void refresh();
    void retranslate() override;

    // The path field and the buttons of an editor page's panel.
    QLineEdit* editorField(EditorPage page) const;
    QAbstractButton* editorAccept(EditorPage page) const;
    QAbstractButton* editorReject(EditorPage page) const;

public slots:
    void slotAdd();
    void slotRemove();
    void slotEdit();
    void slotEntrySelected();
    void slotReject();
    void slotDeviceAdd();
    void slotDeviceRemove();
    void slotDeviceEdit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CpiConfig& config();
    void setControlsEnabled(bool enabled);
    void closeEditor();
    void openEditor(EditorPage page);
    QString currentText() const;
    bool hasCurrentItem() const;

    Vtl15CpiConfig m_ownConfig;
    Ui_Vtl15CdfImportExclude m_ui{};
};

} // namespace Vtl15
