// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the version line, the link's look and pointer, a click on the link that opens
// the web site, or says how to get there when the desktop cannot open it, an acknowledgement of
// every library the program links, and a layout where every text fits and nothing overlaps.
#include "dialogs/AboutDlg.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kWebSite = "https://vellumo.example.org/";

// Stands in for the desktop's browser for one URL scheme while it lives.
class FakeBrowser : public QObject {
    Q_OBJECT
public:
    explicit FakeBrowser(const QString& scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~FakeBrowser() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> m_opened;

public slots:
    void open(const QUrl& url) { m_opened << url; }

private:
    QString m_scheme;
};

TEST(AboutDlgTest, ShowsTheVersionAndAGreenBoldUnderlinedLink)
{
    CAboutDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.findChild<QLabel*>("static1029")->text(), "Vellumo Version 1.00");
        const CLinkStatic& link = dlg.m_link;
        EXPECT_EQ(link.objectName(), "static1028");
        EXPECT_EQ(link.text(), kWebSite);
        EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 128, 0));
        EXPECT_TRUE(link.font().bold());
        EXPECT_TRUE(link.font().underline());
        EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
        // Everything else keeps the dialog's colour, font and pointer.
        const QLabel* pVersion = dlg.findChild<QLabel*>("static1029");
        EXPECT_NE(pVersion->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        EXPECT_FALSE(pVersion->font().bold() || pVersion->font().underline());
        EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(pVersion->cursor().shape(), Qt::ArrowCursor);
    });
}

TEST(AboutDlgTest, AClickOnTheLinkOpensTheWebSiteAndKeepsTheBoxOpen)
{
    FakeBrowser browser("https");
    ScriptedMessageBoxes boxes;
    CAboutDlg dlg;
    RunModal(dlg, [&] {
        QTest::mouseClick(&dlg.m_link, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        QTest::mouseClick(dlg.findChild<QWidget*>("staticSupport"), Qt::LeftButton);
    });
    EXPECT_EQ(browser.m_opened, QList<QUrl>{QUrl(kWebSite)});
    EXPECT_TRUE(boxes.m_texts.isEmpty());
}

TEST(AboutDlgTest, WhenTheDesktopCannotOpenTheLinkItSaysWhereToGo)
{
    // Qt's offscreen platform has no desktop services: opening fails as it does without a browser.
    ScriptedMessageBoxes boxes{IDCANCEL, IDOK};
    CAboutDlg dlg;
    RunModal(dlg, [&] {
        QTest::mouseClick(&dlg.m_link, Qt::LeftButton);
        QTest::mouseClick(&dlg.m_link, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()) << "either answer only closes the message";
    });
    const QString message = "Start your web browser and visit " + kWebSite;
    EXPECT_EQ(boxes.m_texts, (QStringList{message, message}));
    EXPECT_EQ(boxes.m_types.front() & MB_TYPEMASK, unsigned(MB_OKCANCEL));
}

TEST(LinkStaticTest, WithoutAnAddressTheTextIsOpenedAndWithoutEitherNothing)
{
    FakeBrowser browser("https");
    ScriptedMessageBoxes boxes;
    QWidget parent;
    CLinkStatic link(&parent);
    link.resize(200, 20);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(browser.m_opened.isEmpty());

    link.setText("https://example.org/other");
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(browser.m_opened, QList<QUrl>{QUrl("https://example.org/other")});
    EXPECT_TRUE(boxes.m_texts.isEmpty());
}

// The shared libraries the program itself names (not those they pull in), from its ELF header.
QStringList LinkedLibraries()
{
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", VELLUMO_PROGRAM});
    if (!readelf.waitForFinished() || readelf.exitCode() != 0)
        return {};
    QStringList libraries;
    const QRegularExpression needed(R"(\(NEEDED\).*\[(.+)\])");
    for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = needed.match(line);
        if (match.hasMatch())
            libraries << match.captured(1);
    }
    return libraries;
}

TEST(AboutDlgTest, NamesTheProgramsLicenceAndEveryLibraryItLinksWithItsLicence)
{
    struct Library {
        const char* fileStart;  // of the shared library's name
        const char* name;       // as the box names it ...
        const char* licence;    // ... and its licence
    } const known[] = {
        {"libQt6", "Qt 6", "LGPL"},          {"libfreeimageplus", "FreeImagePlus", "FIPL"},
        {"libfreeimage.", "FreeImage", "FIPL"}, {"libexiv2", "Exiv2", "GPL"},
        {"libjpeg", "libjpeg-turbo", "Independent JPEG Group"}, {"libturbojpeg", "TurboJPEG", "BSD"},
        {"libheif", "libheif", "LGPL"},     {"libwebp", "libwebp", "BSD"},
        {"libpng", "libpng", "libpng licence"},       {"libtiff", "libtiff", "libtiff licence"},
        {"liblcms2", "Little CMS", "MIT"},      {"libxcb", "libxcb", "MIT"},
    };
    // Parts of the system need no acknowledgement: the C and C++ runtimes with the dynamic
    // loader, the sanitizers' in their builds, and the OpenGL dispatch that Qt's own link
    // interface brings into some builds.
    const QRegularExpression runtime("^(lib(c|m|stdc\\+\\+|gcc_s|asan|ubsan|tsan|GL|GLX|OpenGL|EGL)\\.so|ld-linux)");
    CAboutDlg dlg;
    const QString text = dlg.findChild<QLabel*>("staticCredits")->text();
    EXPECT_TRUE(text.startsWith("Vellumo is free software under the GNU GPL, version 3 or later."));
    const QStringList linked = LinkedLibraries();
    ASSERT_TRUE(linked.contains("libfreeimage.so.3")) << linked.join(" ").toStdString();
    for (const QString& library : linked) {
        if (runtime.match(library).hasMatch())
            continue;
        const auto it = std::find_if(std::begin(known), std::end(known),
                                     [&](const Library& l) { return library.startsWith(l.fileStart); });
        ASSERT_NE(it, std::end(known)) << library.toStdString() << " is linked but not acknowledged";
        EXPECT_TRUE(text.contains(it->name)) << it->name;
        EXPECT_TRUE(text.contains(it->licence)) << it->licence;
    }
}

TEST(AboutDlgTest, EveryTextFitsItsPlaceAndNoControlsOverlap)
{
    CAboutDlg dlg;
    RunModal(dlg, [&] {
        const QList<QWidget*> controls = dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* pControl : controls) {
            SCOPED_TRACE(pControl->objectName().toStdString());
            EXPECT_TRUE(dlg.rect().contains(pControl->geometry()));
            if (auto* pLabel = qobject_cast<QLabel*>(pControl); pLabel && !pLabel->text().isEmpty()) {
                EXPECT_LE(pLabel->heightForWidth(pLabel->width()), pLabel->height());
            }
            for (QWidget* pOther : controls) {
                if (pOther != pControl) {
                    EXPECT_FALSE(pControl->geometry().intersects(pOther->geometry())) << pOther->objectName().toStdString();
                }
            }
        }
    });
}

}  // namespace

#include "AboutDlgTest.moc"
