// SPDX-License-Identifier: GPL-3.0-or-later
// The program run by a German user: its menus, messages, status bar and help in German.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "framework/Translations.h"

#include <QMenuBar>
#include <QTextBrowser>

namespace {

// The default locale and the installed translations belong to the whole process, not to one test,
// so each run has to put English back for the tests that follow.
class GermanRun : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // German is set before the test calls Start, so the frame builds its menus with the
        // translations in place.
        Speak(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        Speak(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Opens the help window as the Help Topics command does.
    QTextBrowser* OpenHelp()
    {
        // The window is found by its object name among the visible top-level widgets, so a closed
        // one is passed over. Returns null if none is open.
        Frame()->SendCommand(ID_HELP_FINDER);
        QApplication::processEvents();
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (pWidget->objectName() == "HelpWindow" && pWidget->isVisible())
                return qobject_cast<QTextBrowser*>(pWidget);
        return nullptr;
    }
    static void Speak(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        InstallTranslations(locale, {QStringLiteral(VELLUMO_TRANSLATIONS)});
    }
};

}  // namespace

TEST_F(GermanRun, MenusMessagesAndHelpSpeakGerman)
{
    const QString empty = MakeFolder("Leer", {});
    Start(MakeFolder("Fotos", {"a.jpg"}));
    QStringList menus;
    for (const QAction* pMenu : Frame()->menuBar()->actions())
        menus << pMenu->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    EXPECT_EQ(Frame()->GetMenus()[0]->actions().first()->text(), "&Originalordner wählen...\tStrg+O");

    // The answer must be ready before the command runs, because the command asks for the folder.
    AnswerFolderPicker(empty);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    EXPECT_EQ(m_messages, QStringList{"Dieser Ordner enthält keine Bilder. Bitte wählen Sie einen anderen. "
                                      "Bilddateien müssen auf jpg, jpeg, heic, heif, png, tif, tiff oder webp enden."});

    QTextBrowser* pHelp = OpenHelp();
    ASSERT_NE(pHelp, nullptr);
    EXPECT_EQ(pHelp->source().toString(), "qrc:/help/de/index.html");
    EXPECT_TRUE(pHelp->windowTitle().startsWith("Hilfe zu")) << pHelp->windowTitle().toStdString();
    pHelp->close();
    // Plain event processing does not reliably carry out deferred deletes. Sending them here
    // removes a help window that deletes itself on closing, so the next OpenHelp cannot find the
    // German one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Back in English, the help is too.
    Speak(QLocale(QLocale::English, QLocale::UnitedStates));
    pHelp = OpenHelp();
    ASSERT_NE(pHelp, nullptr);
    EXPECT_EQ(pHelp->source().toString(), "qrc:/help/index.html");
    pHelp->close();
}
