#include "Vtl15CdfFileDialog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>

namespace Vtl15 {

Vtl15CdfFileDialog::Vtl15CdfFileDialog(QWidget* parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
}

QStringList Vtl15CdfFileDialog::suffixesOf(const QString& nameFilter)
{
    QStringList suffixes;
    const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s\\)]+)"));
    QRegularExpressionMatchIterator it = pattern.globalMatch(nameFilter);
    while (it.hasNext())
        suffixes << it.next().captured(1);
    return suffixes;
}

QString Vtl15CdfFileDialog::completed(const QString& fileName, const QStringList& preferred,
                                      const QStringList& known)
{
    if (fileName.isEmpty() || preferred.isEmpty())
        return fileName;
    // A name that already carries a suffix of any of the dialog's filters was chosen on purpose:
    // "report.html" stays even while the PDF filter is selected.
    for (const QStringList* list : {&preferred, &known}) {
        for (const QString& allowed : *list) {
            if (fileName.endsWith(QLatin1Char('.') + allowed, Qt::CaseInsensitive))
                return fileName;
        }
    }
    return fileName + QLatin1Char('.') + preferred.first();
}

void Vtl15CdfFileDialog::accept()
{
    // A folder typed into the name field (or no name at all, which names the folder shown) is
    // entered, and the field is emptied for the name of the file in it: Qt's dialog would enter
    // it but keep the folder's name in the field, where the next name typed was appended to it,
    // and a save would have made a file of the folder's name with the filter's suffix.
    if (fileMode() != QFileDialog::Directory && !selectedFiles().isEmpty()) {
        const QFileInfo typed(selectedFiles().first());
        if (typed.isDir()) {
            setDirectory(typed.absoluteFilePath());
            for (QLineEdit* edit : findChildren<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->clear();
            // The folder, chosen in the lists while its name was typed (and again as the empty
            // name), would stay chosen and go before the name typed next.
            for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
                if (view->selectionModel())
                    view->selectionModel()->clearSelection();
            }
            return;
        }
    }
    if (acceptMode() == QFileDialog::AcceptSave && !selectedFiles().isEmpty()) {
        QStringList suffixes = suffixesOf(selectedNameFilter());
        if (suffixes.isEmpty() && !nameFilters().isEmpty())
            suffixes = suffixesOf(nameFilters().first());
        QStringList known;
        for (const QString& filter : nameFilters())
            known << suffixesOf(filter);
        const QString file = selectedFiles().first();
        const QString name = completed(file, suffixes, known);
        if (name != file) {
            selectFile(name);
            for (QLineEdit* edit : findChildren<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QFileInfo(name).fileName());
        }
    }
    QFileDialog::accept();
}

} // namespace Vtl15
