// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: starts the program (settings, recent list, the document, the main
// window with its two views), handles the application's own commands (Select Originals,
// Processing Options, About, the recent folders, Exit) and writes the settings at the end.
#include "framework/CmdTarget.h"
#include "framework/RecentFileList.h"

#include <QString>
#include <QStringList>
#include <memory>

class CMainFrame;
class CScreenProfileWatch;
class CShellDocHost;
class CTrimletDoc;

class CTrimletApp : public CCmdTarget {
public:
    CTrimletApp();
    ~CTrimletApp() override;
    CTrimletApp(const CTrimletApp&) = delete;
    CTrimletApp& operator=(const CTrimletApp&) = delete;

    // Builds and shows the main window on the saved Originals folder. The first of the paths
    // given on the command line is opened (as OpenPath does) once the window is up.
    bool InitInstance(const QStringList& paths = {});
    // Closes the main window if it is still open, then writes the splitter width and the
    // recent list. Returns the exit code.
    int ExitInstance();
    // InitInstance, the event loop, ExitInstance.
    int Run(const QStringList& paths);

    // Opens the folder as the Originals folder; string 130 when it holds no pictures. The
    // recent list is not touched.
    CTrimletDoc* OpenDocumentFile(const QString& path);
    // Asks for a folder and opens it; only a folder with pictures enters the recent list.
    void OnSelectOriginals();
    void AddToRecentFileList(const QString& path);
    // Opens a path given on the command line or dropped: a folder as the Originals folder; a
    // file stands for its folder, and when it is one of the pictures listed it is selected.
    void OpenPath(const QString& path);

    CTrimletDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    const CRecentFileList& GetRecentFileList() const { return m_recentFiles; }

    // Width of the tree column in pixels; 0 or less: none saved, the column fits the names.
    int m_nSplitterWidth = 0;
    // The main window's size, place and maximised state as Qt saves them; empty for the default.
    QByteArray m_windowGeometry;

private:
    void OnAbout();
    void OnProcessingOptions();
    void OnOpenRecentFile(int nIndex);
    void OnAppExit();
    void UpdateRecentFileMenu();

    CRecentFileList m_recentFiles{4};
    std::unique_ptr<CShellDocHost> m_pHost;
    std::unique_ptr<CTrimletDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CScreenProfileWatch> m_pScreenWatch;
};
