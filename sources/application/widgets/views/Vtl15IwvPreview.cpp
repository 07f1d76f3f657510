/*
 * Keeps a column of check-box rows in step with the lines of the history projection, and brackets
 * each generation with a pair of signals. rebuildRows stores the line number in each box, and
 * retranslateRows reads it back to find the present name. A change of one box and setAllRows both
 * end in slotRowsChanged(false), where a derived view reacts.
 */
#include "Vtl15IwvPreview.h"

#include "Vtl15CwgCheckBoxHtml.h"
#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>

#include <algorithm>

namespace Vtl15 {

namespace {

// Bound of the event rounds that wait for the old rows to be deleted.
constexpr int kDeleteRounds = 100;

} // namespace

Vtl15IwvPreview::Vtl15IwvPreview(QWidget* parent)
    : Vtl15Iwv(parent)
{
}

Vtl15IwvPreview::~Vtl15IwvPreview() = default;

bool Vtl15IwvPreview::isReady() const
{
    return true;
}

Vtl15IwvPreview::GenerationGuard::GenerationGuard(Vtl15IwvPreview* preview)
    : m_preview(preview)
{
    // A null preview makes a guard that signals nothing. The guard keeps a plain pointer, so the
    // preview must outlive it.
    if (m_preview)
        emit m_preview->signalReportPlotGenerate(true);
}

Vtl15IwvPreview::GenerationGuard::~GenerationGuard()
{
    if (m_preview)
        emit m_preview->signalReportPlotGenerate(false);
}

void Vtl15IwvPreview::slotRowsChanged(bool changed)
{
    Q_UNUSED(changed)
}

QVector<Vtl15CwgCheckBoxHtml*> Vtl15IwvPreview::typeCheckBoxes(const QBoxLayout* layout)
{
    QVector<Vtl15CwgCheckBoxHtml*> boxes;
    // A null layout gives an empty list. Items without a widget, such as the closing spacer, are
    // skipped.
    for (int i = 0; layout && i < layout->count(); ++i) {
        QWidget* row = layout->itemAt(i)->widget();
        if (!row)
            continue;
        if (auto* box = row->findChild<Vtl15CwgCheckBoxHtml*>())
            boxes.append(box);
    }
    return boxes;
}

void Vtl15IwvPreview::rebuildRows(QBoxLayout* layout)
{
    if (!layout)
        return;
    QVector<QPointer<QWidget>> oldRows;
    for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(layout)) {
        QWidget* row = box->parentWidget();
        layout->removeWidget(row);
        row->close();
        row->setParent(nullptr);
        row->deleteLater();
        oldRows.append(row);
    }
    // The old rows are gone before the new ones arrive.
    for (int round = 0; round < kDeleteRounds
         && std::any_of(oldRows.cbegin(), oldRows.cend(),
                        [](const QPointer<QWidget>& row) { return !row.isNull(); });
         ++round) {
        // Deferred deletions are sent explicitly, because processEvents alone may leave them for
        // an outer event loop. The QPointers turn null as the rows go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const Vtl15ImaHistoryProjection* projection = historyProjection();
    if (!projection)
        return;
    QWidget* owner = layout->parentWidget();
    for (uint line = 0; line < projection->lineCount(); ++line) {
        auto* row = new QWidget(owner);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* box = new Vtl15CwgCheckBoxHtml(row);
        box->setText(projection->lineName(line));
        box->setProperty(kRowProperty, int(line));
        rowLayout->addWidget(box);
        // Inserts before the closing spacer: with only the spacer the count is 1 and the row goes
        // to index 0, the next to index 1.
        layout->insertWidget(layout->count() - 1, row);
        row->show();
        // Checked before the connections are made, so building the rows does not run
        // slotRowsChanged.
        box->setChecked(true);
        connect(box, &Vtl15CwgCheckBoxHtml::signalStateChanged, this,
                [this](int) { slotRowsChanged(false); });
        connect(box, &Vtl15CwgCheckBoxHtml::signalStateChanged, this,
                static_cast<void (QWidget::*)()>(&QWidget::update));
    }
}

void Vtl15IwvPreview::retranslateRows(QBoxLayout* layout)
{
    const Vtl15ImaHistoryProjection* projection = historyProjection();
    if (!projection)
        return;
    for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(layout))
        box->setText(projection->lineName(uint(box->property(kRowProperty).toInt())));
}

void Vtl15IwvPreview::setAllRows(QBoxLayout* layout, bool checked)
{
    // Ten rows switched together cause one call of slotRowsChanged instead of ten.
    for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(layout))
        box->setCheckedSilently(checked);
    slotRowsChanged(false);
}

} // namespace Vtl15
