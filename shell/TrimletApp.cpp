// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrimletApp.h"

#include "ShellDocHost.h"
#include "MainFrame.h"
#include "SelectionView.h"
#include "core/ColourProfiles.h"
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ProcessingOptions.h"
#include "framework/CommandIds.h"
#include "framework/FileProbe.h"
#include "framework/FolderPicker.h"
#include "framework/PoolJob.h"
#include "framework/MessageBox.h"
#include "framework/ProfileStore.h"
#include "framework/ScreenProfile.h"
#include "framework/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kSplitter = QStringLiteral("Splitter");
const QString kWindow = QStringLiteral("Window");

}  // namespace

CTrimletApp::CTrimletApp()
{
    OnCommand(ID_APP_ABOUT, [this] { OnAbout(); });
    OnCommand(ID_FILE_SELECT_ORIGINALS, [this] { OnSelectOriginals(); });
    OnCommand(ID_FILE_PROCESSING_OPTIONS, [this] { OnProcessingOptions(); });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    for (int i = 0; i < 4; ++i)
        OnCommand(ID_FILE_MRU_FILE1 + i, [this, i] { OnOpenRecentFile(i); });
    OnUpdateCommand(ID_FILE_MRU_FILE1, [this](CCmdUI& ui) { ui.Enable(m_recentFiles.GetSize() > 0); });
}

CTrimletApp::~CTrimletApp()
{
    // The views and the frame refer to the document; they go first.
    m_pMainFrame.reset();
    if (m_pHost)
        m_pHost->SetMainFrame(nullptr);
    m_pDocument.reset();
}

bool CTrimletApp::InitInstance(const QStringList& paths)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // Known before the first picture's display copy is made in the screen's colours.
    SetScreenProfile(ApplicationScreenProfile());
    m_recentFiles.ReadList();
    m_nSplitterWidth = GetProfileInt(kSettings, kSplitter, 0);
    m_windowGeometry = QByteArray::fromBase64(GetProfileString(kSettings, kWindow).toLatin1());

    m_pHost = std::make_unique<CShellDocHost>();
    m_pDocument = std::make_unique<CTrimletDoc>(*m_pHost);
    m_pMainFrame = std::make_unique<CMainFrame>(*this, *m_pDocument);
    m_pHost->SetMainFrame(m_pMainFrame.get());
    UpdateRecentFileMenu();
    // A colour manager may set another profile while the program runs.
    m_pScreenWatch = WatchApplicationScreenProfile();
    if (m_pScreenWatch) {
        QObject::connect(m_pScreenWatch.get(), &CScreenProfileWatch::Changed, m_pScreenWatch.get(), [this] {
            SetScreenProfile(ApplicationScreenProfile());
            m_pDocument->OnScreenColoursChanged();
        });
    }

    // Laid out and shown first, so the picture view knows its size when the tree's first
    // selection loads and fits the first picture. The views' first update, which reads that
    // picture, waits for the event loop: the window appears at once and the picture follows.
    m_pMainFrame->show();
    // A path given is opened once that update is over: the tree's first fill runs the event
    // loop while its folder is listed, and must not end after the path's own fill.
    const QString path = paths.isEmpty() ? QString() : QFileInfo(paths.constFirst()).absoluteFilePath();
    QTimer::singleShot(0, m_pMainFrame.get(), [this, path] {
        m_pMainFrame->OnInitialUpdate();
        if (!path.isEmpty())
            OpenPath(path);
        // Said once, after the tree's fills, which set the status bar's message too.
        if (const QString problem = ProfileProblem(); !problem.isEmpty())
            m_pHost->ShowStatusMessage(problem);
    });
    m_pMainFrame->setAcceptDrops(true);
    m_pMainFrame->activateWindow();
    return true;
}

int CTrimletApp::ExitInstance()
{
    if (m_pMainFrame) {
        m_pMainFrame->close();
        m_pMainFrame.reset();  // hands the tree column's width over while it goes
        m_pHost->SetMainFrame(nullptr);
    }
    WriteProfileInt(kSettings, kSplitter, m_nSplitterWidth);
    WriteProfileString(kSettings, kWindow, QString::fromLatin1(m_windowGeometry.toBase64()));
    m_recentFiles.WriteList();
    // Jobs not started yet are dropped; main waits a moment for those at work. None reports
    // to a document that is gone: its receivers close with it.
    CPoolJob::Pool().clear();
    return 0;
}

int CTrimletApp::Run(const QStringList& paths)
{
    if (!InitInstance(paths))
        return 1;
    QApplication::exec();
    return ExitInstance();
}

CTrimletDoc* CTrimletApp::OpenDocumentFile(const QString& path)
{
    if (!m_pDocument->OpenFolder(path))
        AfxMessageBox(IDS_NO_PICTURES, MB_OK);
    return m_pDocument.get();
}

void CTrimletApp::OnSelectOriginals()
{
    QString folder = m_pDocument->m_strOriginals;
    if (!BrowseForFolder(m_pMainFrame.get(), QCoreApplication::translate("TrimletApp", "Select the folder containing the pictures you want to process"),
                         folder, BIF_NONEWFOLDERBUTTON))
        return;
    if (m_pDocument->OpenFolder(folder))
        AddToRecentFileList(m_pDocument->m_strOriginals);
    else
        AfxMessageBox(IDS_NO_PICTURES, MB_OK);
}

void CTrimletApp::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    UpdateRecentFileMenu();
}

void CTrimletApp::OnAbout()
{
    ::OnAbout(m_pMainFrame.get());
}

void CTrimletApp::OnProcessingOptions()
{
    ::OnProcessingOptions(*m_pDocument, m_pMainFrame.get());
}

void CTrimletApp::OnOpenRecentFile(int nIndex)
{
    // The entry stays listed even when its folder holds no pictures any more.
    if (nIndex < m_recentFiles.GetSize())
        OpenDocumentFile(m_recentFiles[nIndex]);
}

void CTrimletApp::OnAppExit()
{
    m_pMainFrame->close();
}

void CTrimletApp::OpenPath(const QString& path)
{
    if (GetFileState(path) == fileCannotOpen) {
        OpenDocumentFile(path);
        return;
    }
    if (!m_pDocument->OpenFolder(GetFolderPart(path))) {
        AfxMessageBox(IDS_NO_PICTURES, MB_OK);
        return;
    }
    CSelectionView* pTree = m_pMainFrame->GetTree();
    const QString name = GetNamePart(path);
    if (pTree->ListedOriginal(name))
        pTree->SelectOriginal(name);
}

void CTrimletApp::UpdateRecentFileMenu()
{
    if (!m_pMainFrame)
        return;
    std::vector<QAction*> actions;
    for (int i = 0; i < 4; ++i)
        actions.push_back(m_pMainFrame->CommandAction(ID_FILE_MRU_FILE1 + i));
    m_recentFiles.UpdateMenu(actions, QCoreApplication::translate("Menu", "Recent File"));
    m_pMainFrame->UpdateCommandUI();
}
