#pragma once

#include "Vtl15CpiConfig.h"
#include "Vtl15CwgWidget.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace Vtl15 {

// The excluded-devices sub-page of the data analysis page: the drive roots and folders the card
// search skips, with Add, Edit and Remove through an inline editor below the list. It edits the
// data analysis page's working copy, found through the open configuration window each time;
// without one it edits a private copy that holds the defaults. GUI thread.
class Vtl15CdfImportExclude : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Pages of the inline editor.
    enum EditorPage : int {
        EditorPage_Add = 0,
        EditorPage_Edit = 1,
        EditorPage_Remove = 2
    };

    explicit Vtl15CdfImportExclude(QWidget* parent = nullptr);
    ~Vtl15CdfImportExclude() override = default;

    virtual void refresh();
    void retranslate() override;

    // The path field of an editor page (the inline add, edit and remove editors).
    QLineEdit* editorField(EditorPage page) const;
    QPushButton* editorAccept(EditorPage page) const;
    QPushButton* editorReject(EditorPage page) const;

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
    struct Editor
    {
        QLineEdit* path = nullptr;
        QPushButton* accept = nullptr;
        QPushButton* reject = nullptr;
    };

    void buildForm();
    Vtl15CpiConfig& config();
    void setControlsEnabled(bool enabled);
    void closeEditor();
    void openEditor(EditorPage page);
    QString currentText() const;
    bool hasCurrentItem() const;

    Vtl15CpiConfig m_ownConfig;
    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QStackedWidget* m_editors = nullptr;
    Editor m_editor[3];
};

} // namespace Vtl15
