#include "FolderPicker.h"

#include <QDir>
#include <QFileDialog>

bool BrowseForFolder(QWidget* pOwner, const QString& title, QString& strFolder, unsigned nExtraFlags)
{
    QFileDialog dialog(pOwner, title, QDir::rootPath());
    dialog.setObjectName("BrowseForFolder");
    dialog.setFileMode(QFileDialog::Directory);
    QFileDialog::Options options = QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog;
    // A read-only dialog has no New Folder button and no way to rename or delete.
    if (nExtraFlags & BIF_NONEWFOLDERBUTTON)
        options |= QFileDialog::ReadOnly;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    strFolder = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return true;
}
