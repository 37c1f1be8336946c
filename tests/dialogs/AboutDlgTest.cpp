// The About box: the version line, the link's look and pointer, and a click on the link that
// opens the web site, or says how to get there when the desktop cannot open it.
#include "dialogs/AboutDlg.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QDesktopServices>
#include <QLabel>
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

}  // namespace

#include "AboutDlgTest.moc"
