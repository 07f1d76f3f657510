#pragma once

#include <QtWidgets/QFileDialog>

namespace Vtl15 {

// The application's file dialog. In save mode a name typed without one of the suffixes of the
// selected name filter (or of the first filter, when the selected one names none) gets the first
// of those suffixes before the dialog accepts.
class Vtl15CdfFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfFileDialog(QWidget* parent = nullptr);
    ~Vtl15CdfFileDialog() override = default;

    // The suffixes of a name filter ("Image files (*.jpeg *.jpg)" gives "jpeg", "jpg").
    static QStringList suffixesOf(const QString& nameFilter);
    // The file name completed with the first suffix when it has none of them.
    static QString completed(const QString& fileName, const QStringList& suffixes);

public slots:
    void accept() override;
};

} // namespace Vtl15
