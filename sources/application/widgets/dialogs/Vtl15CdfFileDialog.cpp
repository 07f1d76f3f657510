#include "Vtl15CdfFileDialog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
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

QString Vtl15CdfFileDialog::completed(const QString& fileName, const QStringList& suffixes)
{
    if (fileName.isEmpty() || suffixes.isEmpty())
        return fileName;
    const QString suffix = QFileInfo(fileName).suffix();
    for (const QString& allowed : suffixes) {
        if (suffix.compare(allowed, Qt::CaseInsensitive) == 0)
            return fileName;
    }
    return fileName + QLatin1Char('.') + suffixes.first();
}

void Vtl15CdfFileDialog::accept()
{
    if (acceptMode() == QFileDialog::AcceptSave && !selectedFiles().isEmpty()) {
        QStringList suffixes = suffixesOf(selectedNameFilter());
        if (suffixes.isEmpty() && !nameFilters().isEmpty())
            suffixes = suffixesOf(nameFilters().first());
        const QString file = selectedFiles().first();
        const QString name = completed(file, suffixes);
        if (name != file) {
            selectFile(name);
            for (QLineEdit* edit : findChildren<QLineEdit*>())
                edit->setText(QFileInfo(name).fileName());
        }
    }
    QFileDialog::accept();
}

} // namespace Vtl15
