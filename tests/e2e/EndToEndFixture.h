// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on a throw-away home folder with copied photos, used the way a person
// uses it: keys on the focused widget, the mouse on the picture, and modal dialogs answered
// with keys from inside their own event loop.
#include "shell/ShellFixture.h"
#include "support/DialogDriver.h"
#include "core/PictureIO.h"
#include "framework/CommandIds.h"
#include "framework/Dialog.h"
#include "shell/FolderBar.h"
#include "shell/SelectionView.h"
#include "view/TrimletView.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <exiv2/exiv2.hpp>

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << '(' << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ')';
}

class EndToEndTest : public ShellTest {
protected:
    QString Originals() const { return m_dir.path() + "/Originals"; }
    QString Processed() const { return m_dir.path() + "/Processed"; }

    // Copies the photos into the Originals folder under their own names; returns the names.
    QStringList CopyPhotos(const QStringList& relatives)
    {
        QStringList names;
        for (const QString& relative : relatives)
            names << QFileInfo(testdata::copyPhoto(relative, Originals())).fileName();
        return names;
    }
    // Starts the program on the Originals folder, with the Processed folder beside it.
    void StartOnOriginals()
    {
        WriteProfileString("Settings", "Target", Processed());
        Start(Originals());
    }

    // A key as the user presses it: to the widget that has the keyboard focus; then the
    // commands it posted run. The offscreen platform has no window manager to give the main
    // window back its activation when a dialog closes, so that is done here.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(Frame());
        QWidget* pFocus = QApplication::focusWidget();
        QTest::keyClick(pFocus ? pFocus : Frame(), key, modifiers);
        QApplication::processEvents();
        LetPictureArrive();
    }
    // Arms the next modal dialog to be answered: drive runs on it first, then key (Enter by
    // default) is pressed on its focused control.
    static void AnswerNextDialog(std::function<void(CDialog*)> drive = {}, Qt::Key key = Qt::Key_Return)
    {
        OnNextModal([drive, key](QWidget* pModal) {
            auto* pDialog = qobject_cast<CDialog*>(pModal);
            ASSERT_NE(pDialog, nullptr) << pModal->windowTitle().toStdString();
            if (drive)
                drive(pDialog);
            QWidget* pFocus = pDialog->focusWidget();
            QTest::keyClick(pFocus ? pFocus : pDialog, key);
        });
    }
    // Clicks a control of a dialog in its middle.
    static void Click(CDialog* pDialog, int nID)
    {
        QWidget* pControl = pDialog->GetDlgItem(nID);
        ASSERT_NE(pControl, nullptr) << nID;
        QTest::mouseClick(pControl, Qt::LeftButton, {}, pControl->rect().center());
    }
    // Clicks into an edit of a dialog and types text over what it held.
    static void TypeInto(CDialog* pDialog, int nID, const QString& text)
    {
        Click(pDialog, nID);
        QWidget* pEdit = pDialog->GetDlgItem(nID);
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pEdit, text);
    }

    // Drags the left button over the picture view from one point of its viewport to another.
    void DragOnPicture(QPoint from, QPoint to)
    {
        QWidget* pViewport = View()->viewport();
        QTest::mousePress(pViewport, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(pViewport, from + (to - from) * step / 4);
        QTest::mouseRelease(pViewport, Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }

    CTrimletView* View() const { return Frame()->GetPictureView(); }
    CSelectionView* Tree() const { return Frame()->GetTree(); }
    QString SelectedName() const { return Tree()->currentItem() ? Tree()->currentItem()->text(0) : QString(); }
    QString FolderBarText(int nID) const { return Frame()->GetFolderBar()->GetDlgItem<QLabel>(nID)->text(); }

    // The pixel size a file stores, read from its header (no Exif orientation applied).
    static QSize StoredSize(const QString& path)
    {
        fipImage img;
        if (!img.load(QFile::encodeName(path).constData(), FIF_LOAD_NOPIXELS))
            return {};
        return QSize(int(img.getWidth()), int(img.getHeight()));
    }
    // The size a picture is shown at: upright, as its Exif orientation says.
    static QSize UprightSize(const QString& path)
    {
        fipImage img;
        if (!LoadPicture(img, path))
            return {};
        return QSize(int(img.getWidth()), int(img.getHeight()));
    }
    static QString ExifOrientation(const QString& path)
    {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        const auto it = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        return it == image->exifData().end() ? QString() : QString::fromStdString(it->toString());
    }
    // A picture of size scaled down, never up, into the box turned to its orientation.
    static QSize FittedInto(QSize size, QSize box)
    {
        const bool bLandscape = size.width() > size.height();
        const int nLong = std::max(box.width(), box.height());
        const int nShort = std::min(box.width(), box.height());
        const double sw = double(bLandscape ? nLong : nShort) / size.width();
        const double sh = double(bLandscape ? nShort : nLong) / size.height();
        const double s = std::min(sw, sh);
        if (s >= 1.0)
            return size;
        return QSize(std::max(1, int(size.width() * s + 0.5)), std::max(1, int(size.height() * s + 0.5)));
    }
    // SHA-256 of every file under the folder, by name relative to it.
    static QMap<QString, QByteArray> HashFiles(const QString& folder)
    {
        QMap<QString, QByteArray> hashes;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            hashes.insert(QDir(folder).relativeFilePath(file.fileName()), hash.result());
        }
        return hashes;
    }
    static QStringList FilesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};
