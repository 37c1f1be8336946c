// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Where the picker opens: the folder, or the nearest folder above it that exists; the home
// folder when there is none (no folder set yet, or a relative one).
QString StartFolder(const QString& folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QDir::homePath();
    QDir dir(QDir::cleanPath(folder));
    while (!dir.exists() && !dir.isRoot())
        dir.setPath(QFileInfo(dir.path()).path());
    return dir.path();
}

}  // namespace

bool BrowseForFolder(QWidget* pOwner, const QString& title, QString& strFolder, unsigned nExtraFlags)
{
    QFileDialog dialog(pOwner, title, StartFolder(strFolder));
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
