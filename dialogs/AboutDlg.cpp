// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutDlg.h"

#include "framework/StringTable.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <algorithm>

namespace {

enum { IDC_LINK = 1028, IDC_VERSION = 1029 };

const char* const kIconPath = ":/icons/app.svg";

// The application icon at the size, or a null pixmap while the icon is not bundled.
QPixmap AppIcon(QSize size)
{
    if (!QFile::exists(kIconPath))
        return {};
    QSvgRenderer renderer(QString::fromLatin1(kIconPath));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

// The logo: the icon above the product name and its slogan, on a white ground.
QPixmap Logo(QSize size, const QFont& font)
{
    QPixmap logo(size);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    const int side = size.height() / 2;
    const QPixmap icon = AppIcon(QSize(side, side));
    if (!icon.isNull())
        painter.drawPixmap((size.width() - side) / 2, size.height() / 16, icon);

    QFont name = font;
    name.setBold(true);
    name.setPointSizeF(font.pointSizeF() * 1.6);
    painter.setFont(name);
    painter.setPen(QColor(0, 96, 0));
    const QRect nameArea(0, icon.isNull() ? 0 : size.height() / 2, size.width(), size.height() / 3);
    painter.drawText(icon.isNull() ? QRect(0, 0, size.width(), size.height() * 2 / 3) : nameArea,
                     Qt::AlignCenter, "Vellumo");  // the product's name, never translated
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRect(0, size.height() * 5 / 6 - 2, size.width(), size.height() / 6), Qt::AlignCenter,
                     CAboutDlg::tr("Pictures ready to share"));
    return logo;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(pParent, tr("About Vellumo"), 261, 204)
{
    // Top: the logo, and beside it the version, whom to write to and where to upgrade.
    auto* pLogo = AddControl<QLabel>(-1, {7, 7, 107, 66});
    pLogo->setObjectName("staticLogo");
    pLogo->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    pLogo->setPixmap(Logo(pLogo->contentsRect().size(), font()));
    AddControl<QLabel>(IDC_VERSION, {122, 10, 132, 8}, tr("Vellumo Version 1.0"));
    AddControl<QLabel>(-1, {122, 24, 132, 16}, tr("Send questions or comments to support@vellumo.example.org"))
        ->setObjectName("staticSupport");
    auto* pUpgrade = AddControl<QLabel>(-1, {122, 44, 132, 8}, tr("Upgrade to the latest version at:"));
    pUpgrade->setObjectName("staticUpgrade");
    pUpgrade->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceControl(&m_link, IDC_LINK, {122, 54, 132, 12});
    auto* pLine = AddControl<QFrame>(-1, {7, 78, 247, 3});
    pLine->setObjectName("staticLine");
    pLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Below: the application icon beside the libraries the program is built with.
    auto* pIcon = AddControl<QLabel>(-1, {7, 88, 21, 20});
    pIcon->setObjectName("staticIcon");
    const int side = std::min(pIcon->width(), pIcon->height());
    pIcon->setPixmap(AppIcon(QSize(side, side)));
    pIcon->setAlignment(Qt::AlignCenter);
    // The program's licence, then every library it links, with the licence it is used under.
    AddControl<QLabel>(-1, {34, 86, 220, 88},
                       tr("Vellumo is free software under the GNU GPL, version 3 or later. It is built with Qt 6 (GNU "
                          "LGPL version 3), the FreeImage open source image library with "
                          "FreeImagePlus (used under the FIPL, version 1.0; see freeimage.sourceforge.io) and Exiv2 (GNU GPL "
                          "version 2 or later). JPEG files are read with libjpeg-turbo and turned with its TurboJPEG library "
                          "(BSD licence): this software is based in part on the work of the Independent JPEG Group. HEIC "
                          "files are read with libheif (GNU LGPL version 3), WebP files with libwebp (BSD licence), PNG files "
                          "with libpng (libpng licence) and TIFF files with libtiff (libtiff licence); colours are "
                          "converted with Little CMS and the screen's profile read with libxcb (both MIT licence)."))
        ->setObjectName("staticCredits");
    AddControl<QPushButton>(IDOK, {204, 181, 50, 16}, tr("OK"))->setDefault(true);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_link.setText(LoadString(IDS_WEB_SITE));
    m_link.m_strUrl = LoadString(IDS_WEB_SITE);
    // Only the link is coloured: dark green.
    QPalette palette = m_link.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_link.setPalette(palette);
    SetDlgItemText(IDC_VERSION, LoadString(IDS_VERSION));
    return true;
}

void OnAbout(QWidget* pParent)
{
    CAboutDlg dlg(pParent);
    dlg.DoModal();
}
