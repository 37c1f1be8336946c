// The document's host in the running program: dialogs get the document's values and give
// results back only on OK; views hear every update; commands reach the main window.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "shell/DocHost.h"
#include "shell/SelectionView.h"
#include "support/DialogDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Unticks "Ask before overwriting" in the Process All Images dialog and leaves by the button.
void UntickAndLeave(QWidget* pDialog, const QString& button, QString& shownCount)
{
    shownCount = pDialog->findChild<QLineEdit*>()->text();
    pDialog->findChild<QCheckBox*>()->setChecked(false);
    for (QPushButton* pButton : pDialog->findChildren<QPushButton*>())
        if (pButton->text() == button)
            pButton->click();
}

}  // namespace

TEST_F(ShellTest, DialogResultsComeBackOnlyOnOk)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    CDocHost& host = Doc().Host();
    for (const QString& button : {QStringLiteral("Cancel"), QStringLiteral("OK")}) {
        BulkDialogFields fields;
        fields.m_nImages = 17;
        QString shown;
        OnNextModal([&](QWidget* pDialog) { UntickAndLeave(pDialog, button, shown); });
        const bool bOk = host.RunDialog(fields);
        EXPECT_EQ(shown, "17");
        EXPECT_EQ(bOk, button == "OK");
        EXPECT_EQ(fields.m_bAskOverwrite, button != "OK");
    }
}

TEST_F(ShellTest, HostReachesViewsFrameAndScreen)
{
    const QString folder = MakeFolder("Photos", {"a.jpg", "b.jpg"});
    Start(folder);
    CDocHost& host = Doc().Host();

    const QString added = folder + "/c.jpg";
    host.UpdateAllViews(hintAddOriginal, &added);
    EXPECT_EQ(Frame()->GetTree()->OriginalsCount(), 3);

    host.SendCommand(ID_VIEW_NEXT_PICTURE);
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "b.jpg");
    host.PostCommand(ID_VIEW_PREVIOUS_PICTURE);
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "b.jpg");
    QApplication::processEvents();
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "a.jpg");

    const QPoint ppi = host.ScreenPixelsPerInch();
    EXPECT_EQ(ppi.x(), qRound(Frame()->screen()->logicalDotsPerInchX()));
    EXPECT_GT(ppi.y(), 0);

    {
        CWaitCursor wait(host);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_EQ(host.MessageBox("Something to say", MB_YESNO), IDOK);  // the fixture's hook answers
    EXPECT_EQ(m_messages, QStringList{"Something to say"});

    host.ShowProgress(12, 40);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "Resize All: 12 of 40");
    host.ShowProgress(0, 0);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "");
}
