#pragma once

#include "Vtl15CwgWidget.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "ui_Vtl15CwgConfigurationMenu.h"

#include <QtCore/QPair>
#include <QtGui/QIcon>

class QPoint;

namespace Vtl15 {

// The tree menu of a recording configuration: "General settings" and the four measurement points
// with their six settings pages. Reports a choice as (top-level index, page index or -1); point
// number n addresses top-level item n + 1. The context menu copies one point's settings of the
// locally edited document and pastes them onto another point. Its form is the Designer form
// Vtl15CwgConfigurationMenu.ui. GUI thread.
class Vtl15CwgConfigurationMenu : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 6;
    static constexpr int kStateCount = 5;

    explicit Vtl15CwgConfigurationMenu(QWidget* parent = nullptr);
    ~Vtl15CwgConfigurationMenu() override;

    // (top-level index, page index or -1) of the current item; (0, -1) without one.
    QPair<int, int> currentEntry() const;
    Vtl15CmgMeasurementPointNumber currentPoint() const;

    void setHeader(const QString& text, const QIcon& icon);
    QString headerText() const;
    void setTreeEnabled(bool enabled);
    void clearSelection();
    void collapseAll();
    // Selects the item (entry -1: the top-level item, made current) and announces it.
    void selectItem(int top, int entry);

    // State 0 to 4 colours the point's icon; a larger one is logged and shown as 4.
    void setPointIcon(const Vtl15CmgMeasurementPointNumber& point, int state);
    // The state of the point's icon as last set; -1 before any.
    int pointIconState(const Vtl15CmgMeasurementPointNumber& point) const;
    void setPointDisabled(const Vtl15CmgMeasurementPointNumber& point, bool disabled);
    void setEntryEnabled(const Vtl15CmgMeasurementPointNumber& point, int entry, bool enabled);
    void setPointHidden(const Vtl15CmgMeasurementPointNumber& point, bool hidden);
    bool isPointHidden(const Vtl15CmgMeasurementPointNumber& point) const;
    void clearCopyBuffer();
    // True while this menu's copy is the one in the copy file: a later copy in another menu
    // replaces it.
    bool hasCopy() const;

    QTreeWidget* treeWidget() const { return m_ui.treeWidget; }
    // The file that carries a copied point's settings to the paste; one per running program.
    static QString copyFilePath();
    // The icon file of a point (1 to 4) in a state (0 to 4).
    static QString pointIconFile(int number, int state);
    // The icon file of a page under a configuration item (0 "Standard" ... 5 "Interharmonics").
    static QString pageIconFile(int page);

signals:
    void signalItemChanged(int iPointIndex, int iEntry);

public slots:
    void slotItemActivated(QTreeWidgetItem* pItem, int iColumn);
    void retranslate() override;
    void slotTreeWidgetCustomContextMenuRequested(const QPoint& position);
    void slotCopySelected();
    void slotPasteSelected();

private:
    QTreeWidgetItem* pointItem(const Vtl15CmgMeasurementPointNumber& point) const;
    bool ownsCopy() const;
    static void removeCopyFile();
    // Tells the user, without blocking, that a copy or a paste failed.
    void reportFailure(const QString& text);

    Ui_Vtl15CwgConfigurationMenu m_ui{};
    QString m_headerTitle;
    bool m_hasCopy = false;
    int m_copiedItem = -1;
    int m_copyGeneration = 0;
};

} // namespace Vtl15
