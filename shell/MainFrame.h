// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menu bar, tool bar and folder bar at the top, the status bar with the CROP
// and POS panes at the bottom, and a splitter with the picture tree on the left and the
// picture view on the right. It steps through the pictures, keeps the folder bar up to date,
// enables the picture commands, opens the two folders in the file browser and takes drops.
#include "core/DocHost.h"
#include "framework/FrameWnd.h"

#include <QStringList>
#include <functional>
#include <vector>

class CFolderBar;
class CSelectionView;
class CTrimletApp;
class CTrimletDoc;
class CTrimletView;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolBar;
class QToolButton;

class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    CMainFrame(CTrimletApp& app, CTrimletDoc& doc);
    ~CMainFrame() override;

    // Gives both views their first update; the tree then selects the first picture.
    void OnInitialUpdate();
    // Tells both views about a change of the document, then updates the commands.
    void UpdateAllViews(UpdateHint nHint, const QString* pObject);
    void UpdateCommandUI() override;

    void OnFirstPicture();
    void OnNextPicture();
    void OnPreviousPicture();
    void OnRefreshFolderBar();
    void OnViewOriginals();
    void OnViewProcessed();
    // Shows how far a batch has got in the message pane ("Resize All: 12 of 40"); nTotal 0 clears it.
    void ShowProgress(int nCurrent, int nTotal);
    // While a batch runs, a Stop button shows in the status bar; it and Esc call stop. The
    // window takes no other input and runs no command meanwhile; closing it stops the batch.
    void BeginBatch(std::function<void()> stop);
    void EndBatch();
    QPushButton* GetStopButton() const { return m_pStopButton; }
    // One dropped path opens its folder (a file stands for its folder); more are refused.
    void OnDropFiles(const QStringList& paths);

    CSelectionView* GetTree() const { return m_pTree; }
    CTrimletView* GetPictureView() const { return m_pView; }
    CFolderBar* GetFolderBar() const { return m_wndFolderBar; }
    QToolBar* GetToolBar() const { return m_wndToolBar; }
    QSplitter* GetSplitter() const { return m_wndSplitter; }
    const std::vector<QMenu*>& GetMenus() const { return m_menus; }
    QToolButton* GetViewProcessedButton() const;
    QLabel* GetPane(int nIndicatorId) const;
    QComboBox* GetCropShapeList() const { return m_pCropShapeList; }
    QPushButton* GetCropAwayCornersButton() const { return m_pCornersButton; }

protected:
    // The bars are fixed in place: no menu for hiding them.
    QMenu* createPopupMenu() override { return nullptr; }
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateToolBar();
    void CreateCropShapeList();
    void CreateFolderBar();
    void CreateStatusBar();
    void CreateClient();
    void AddUpdateRules();
    void LayOutFolderStatics();
    // The widest the tree column may be: half the window.
    int MaxTreeWidth() const;
    void FitTreeToNames();

    CTrimletApp& m_app;
    CTrimletDoc& m_doc;
    QSplitter* m_wndSplitter = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QToolBar* m_wndFolderBand = nullptr;
    CFolderBar* m_wndFolderBar = nullptr;
    QMenu* m_pViewProcessedMenu = nullptr;
    QLabel* m_pCropPane = nullptr;
    QLabel* m_pPosPane = nullptr;
    QLabel* m_pEditsPane = nullptr;
    QLabel* m_pDamagePane = nullptr;
    QPushButton* m_pStopButton = nullptr;
    QComboBox* m_pCropShapeList = nullptr;  // beside Crop/Save: the crop shape
    QPushButton* m_pCornersButton = nullptr;  // Crop Away Corners, offered after a levelling
    std::function<void()> m_stopBatch;  // set while a batch runs
    bool m_bCloseAfterBatch = false;    // the window was closed during the batch
    bool m_bTreeWidthFollowsNames = false;  // the user never set the tree's width
    CSelectionView* m_pTree = nullptr;
    CTrimletView* m_pView = nullptr;
    std::vector<QMenu*> m_menus;
    bool m_bDocumentClosed = false;
};
