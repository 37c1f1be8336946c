// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFrame.h"

#include "FolderBar.h"
#include "SelectionView.h"
#include "TrimletApp.h"
#include "core/Paths.h"
#include "core/PendingEdits.h"
#include "core/TrimletDoc.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/FileProbe.h"
#include "framework/HelpWindow.h"
#include "framework/ShownName.h"
#include "framework/MessageBox.h"
#include "framework/PopupMenu.h"
#include "framework/ShellOpen.h"
#include "framework/StringTable.h"
#include "view/TrimletView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kDefaultTreeWidth = 100;
// The folder statics end this far short of the window's right edge.
constexpr int kFolderMargin = 30;

QStringList LocalPaths(const QMimeData* pData)
{
    QStringList paths;
    for (const QUrl& url : pData->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : QString());
    return paths;
}

// The two bands stay at the top of the window; only their order and rows can change.
void FixToTop(QToolBar* pBar)
{
    pBar->setAllowedAreas(Qt::TopToolBarArea);
    pBar->setFloatable(false);
}

}  // namespace

CMainFrame::CMainFrame(CTrimletApp& app, CTrimletDoc& doc) : m_app(app), m_doc(doc)
{
    setObjectName("MainFrame");
    // The caption is the program's name alone, whatever picture is shown.
    setWindowTitle(MainWindowCaption());
    SetDocument(&doc);
    SetApplication(&app);
    AfxSetMainWnd(this);

    m_menus = CreateMenuBar(MainMenu());
    CreateToolBar();
    CreateFolderBar();
    CreateStatusBar();
    CreateClient();
    AddUpdateRules();

    OnCommand(ID_VIEW_NEXT_PICTURE, [this] { OnNextPicture(); });
    OnCommand(ID_VIEW_PREVIOUS_PICTURE, [this] { OnPreviousPicture(); });
    OnCommand(ID_FIRST_PICTURE, [this] { OnFirstPicture(); });
    OnCommand(ID_REFRESH_FOLDER_BAR, [this] { OnRefreshFolderBar(); });
    OnCommand(ID_VIEW_ORIGINALS, [this] { OnViewOriginals(); });
    OnCommand(ID_VIEW_PROCESSED, [this] { OnViewProcessed(); });
    OnCommand(ID_HELP_FINDER, [this] { ShowHelpTopics(this); });

    // The size, place and maximised state of the last run, if any; Qt brings a window saved on
    // a screen that is gone back onto one that is there.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(std::min(1100, screen.width() * 9 / 10), std::min(760, screen.height() * 9 / 10));
    if (!m_app.m_windowGeometry.isEmpty() && restoreGeometry(m_app.m_windowGeometry)) {
        // Never larger than the screen it opens on, whatever the settings file says.
        const QSize within = size().boundedTo(this->screen()->availableGeometry().size());
        if (within != size())
            resize(within);
    }
    UpdateCommandUI();
}

CMainFrame::~CMainFrame()
{
    // The tree column's width, when the user set it, and the window's size, place and state
    // are kept for the next start.
    m_app.m_nSplitterWidth = m_bTreeWidthFollowsNames ? 0 : m_wndSplitter->sizes().value(0);
    m_app.m_windowGeometry = saveGeometry();
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = addToolBar(tr("Tool Bar"));
    m_wndToolBar->setObjectName("ToolBar");
    FixToTop(m_wndToolBar);
    m_wndToolBar->setIconSize(QSize(32, 32));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolBarButton& button : ToolBarButtons()) {
        if (button.nID == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* pAction = CommandAction(button.nID);
        pAction->setIcon(QIcon(ToolBarIconPath(button.strImage)));
        m_wndToolBar->addAction(pAction);
        if (button.nID == ID_FILE_CROP_SAVE)
            CreateCropShapeList();
    }

    // View Processed: the button's face opens the Processed folder, its arrow a small menu.
    m_pViewProcessedMenu = CreatePopupMenu(ContextMenu(IDR_VIEW_PROCESSED_MENU), this, nullptr);
    QToolButton* pButton = GetViewProcessedButton();
    pButton->setPopupMode(QToolButton::MenuButtonPopup);
    pButton->setMenu(m_pViewProcessedMenu);
}

void CMainFrame::CreateCropShapeList()
{
    // Each entry runs its shape's command; the list shows the shape chosen (UpdateCommandUI).
    m_pCropShapeList = new QComboBox(m_wndToolBar);
    m_pCropShapeList->setObjectName("CropShapeList");
    m_pCropShapeList->setFocusPolicy(Qt::NoFocus);  // the keys stay with the picture
    for (const MenuItem& item : CropShapeItems())
        m_pCropShapeList->addItem(MenuText(item.strCaption), item.nID);
    //: The tool tip of the crop shape list on the tool bar.
    m_pCropShapeList->setToolTip(tr("Crop Shape"));
    m_pCropShapeList->setStatusTip(tr("Choose the shape the crop frame keeps"));
    m_pCropShapeList->setAccessibleName(tr("Crop Shape"));
    connect(m_pCropShapeList, &QComboBox::activated, this,
            [this](int nIndex) { RunUserCommand(m_pCropShapeList->itemData(nIndex).toInt(), nullptr); });
    m_wndToolBar->addWidget(m_pCropShapeList);
}

void CMainFrame::CreateFolderBar()
{
    addToolBarBreak();
    m_wndFolderBand = addToolBar(tr("Folder Bar"));
    m_wndFolderBand->setObjectName("FolderBand");
    FixToTop(m_wndFolderBand);
    m_wndFolderBar = new CFolderBar(m_wndFolderBand);
    m_wndFolderBar->setObjectName("FolderBar");
    m_wndFolderBand->addWidget(m_wndFolderBar);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
    auto* pIdle = new QLabel(LoadString(AFX_IDS_IDLEMESSAGE), pBar);
    pIdle->setObjectName("MessagePane");
    pBar->addWidget(pIdle, 1);

    // The indicator panes are sixteen average characters of the desktop font wide, and never
    // narrower than their longest text.
    const QFontMetrics metrics(QApplication::font());
    const int nWidth =
        std::max(16 * metrics.averageCharWidth(),
                 metrics.horizontalAdvance(CTrimletView::CropPaneFormat().arg(QStringLiteral("00000"), QStringLiteral("00000"))) + 8);
    const auto addPane = [pBar, nWidth](int nID) {
        auto* pPane = new QLabel(LoadString(nID), pBar);
        pPane->setObjectName(QStringLiteral("Pane%1").arg(nID));
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pPane->setFixedWidth(nWidth);
        pBar->addPermanentWidget(pPane);
        return pPane;
    };
    m_pStopButton = new QPushButton(tr("Stop"), pBar);
    m_pStopButton->setObjectName("StopButton");
    m_pStopButton->setToolTip(tr("Stop Resize All after the pictures in progress (Esc)"));
    pBar->addPermanentWidget(m_pStopButton);
    m_pStopButton->hide();
    connect(m_pStopButton, &QPushButton::clicked, this, [this] {
        if (m_stopBatch)
            m_stopBatch();
    });
    // Why the picture shown is damaged (it decoded with warnings); hidden for a whole picture.
    m_pDamagePane = new QLabel(pBar);
    m_pDamagePane->setObjectName("PaneDamage");
    m_pDamagePane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pDamagePane->hide();
    pBar->addPermanentWidget(m_pDamagePane);
    // Flips and levelling that the next turn would write into the original; hidden when none.
    m_pEditsPane = new QLabel(pBar);
    m_pEditsPane->setObjectName("PaneEdits");
    m_pEditsPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pEditsPane->hide();
    pBar->addPermanentWidget(m_pEditsPane);
    // After a levelling: frames the picture without the empty corners the turn left.
    m_pCornersButton = new QPushButton(MenuText(QT_TRANSLATE_NOOP("Menu", "Crop Away Corners")), pBar);
    m_pCornersButton->setObjectName("CropAwayCornersButton");
    m_pCornersButton->setToolTip(PromptToolTip(ID_CROP_AWAY_CORNERS));
    m_pCornersButton->setStatusTip(PromptStatusText(ID_CROP_AWAY_CORNERS));
    m_pCornersButton->setFocusPolicy(Qt::NoFocus);
    m_pCornersButton->hide();
    pBar->addPermanentWidget(m_pCornersButton);
    connect(m_pCornersButton, &QPushButton::clicked, this, [this] { RunUserCommand(ID_CROP_AWAY_CORNERS, nullptr); });
    m_pCropPane = addPane(ID_INDICATOR_CROP);
    m_pCropPane->setToolTip(tr("Double-click for Crop Size"));
    m_pPosPane = addPane(ID_INDICATOR_POS);
}

void CMainFrame::CreateClient()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setObjectName("Splitter");
    m_pTree = new CSelectionView(m_doc, m_wndSplitter);
    m_pView = new CTrimletView(m_doc, m_wndSplitter);
    m_wndSplitter->addWidget(m_pTree);
    m_wndSplitter->addWidget(m_pView);
    // The tree keeps its width when the window is resized; the picture takes the rest.
    m_wndSplitter->setStretchFactor(0, 0);
    m_wndSplitter->setStretchFactor(1, 1);
    // Within the screen here; within the window once it is laid out (OnInitialUpdate).
    const int nScreenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    const int nTreeWidth = m_app.m_nSplitterWidth > 0 ? std::min(m_app.m_nSplitterWidth, nScreenWidth) : kDefaultTreeWidth;
    m_wndSplitter->setSizes({nTreeWidth, 1000});
    m_bTreeWidthFollowsNames = m_app.m_nSplitterWidth <= 0;
    connect(m_wndSplitter, &QSplitter::splitterMoved, this, [this] { m_bTreeWidthFollowsNames = false; });
    connect(m_pTree, &CSelectionView::Filled, this, &CMainFrame::FitTreeToNames);
    setCentralWidget(m_wndSplitter);

    AddView(m_pTree, m_pTree);
    AddView(m_pView, m_pView);
}

void CMainFrame::AddUpdateRules()
{
    const auto hasPicture = [this] {
        const PictureState nState = m_doc.GetState();
        return nState == stateOriginal || nState == stateProcessed;
    };
    OnUpdateCommand(ID_EDIT_TRUE_SIZE, [this, hasPicture](CCmdUI& ui) {
        ui.Enable(hasPicture());
        ui.SetCheck(!m_doc.m_bSizeToFit);
    });
    OnUpdateCommand(ID_EDIT_SIZE_TO_FIT, [this, hasPicture](CCmdUI& ui) {
        ui.Enable(hasPicture());
        ui.SetCheck(m_doc.m_bSizeToFit);
    });
    for (int nID : {ID_FILE_CROP_SAVE, ID_EDIT_ROTATE_RIGHT, ID_EDIT_ROTATE_LEFT, ID_EDIT_ADJUST_ROTATION,
                    ID_EDIT_FLIP_VERTICAL, ID_EDIT_FLIP_HORIZONTAL, ID_CROP_SIZE, ID_LEVEL_BY_LINE, ID_CROP_AWAY_CORNERS})
        OnUpdateCommand(nID, [hasPicture](CCmdUI& ui) { ui.Enable(hasPicture()); });
    for (int nID : {ID_VIEW_NEXT_PICTURE, ID_VIEW_PREVIOUS_PICTURE})
        OnUpdateCommand(nID, [this](CCmdUI& ui) { ui.Enable(m_doc.GetState() != stateNoPictures); });
}

void CMainFrame::OnInitialUpdate()
{
    m_pTree->OnInitialUpdate();
    // A saved width larger than the window allows is cut back once the window is laid out.
    if (!m_bTreeWidthFollowsNames && m_wndSplitter->sizes().value(0) > MaxTreeWidth())
        m_wndSplitter->setSizes({MaxTreeWidth(), std::max(1, m_wndSplitter->width() - MaxTreeWidth())});
    m_pView->OnInitialUpdate();
    m_pTree->setFocus(Qt::OtherFocusReason);
    SetActiveView(m_pTree);
    UpdateCommandUI();
}

void CMainFrame::FitTreeToNames()
{
    // A width the user never set follows the names listed, up to a third of the window.
    if (!m_bTreeWidthFollowsNames)
        return;
    const int nWidth = std::clamp(m_pTree->WidthForNames(), kDefaultTreeWidth, std::max(kDefaultTreeWidth, width() / 3));
    m_wndSplitter->setSizes({nWidth, std::max(1, m_wndSplitter->width() - nWidth)});
}

void CMainFrame::UpdateAllViews(UpdateHint nHint, const QString* pObject)
{
    m_pTree->OnUpdate(nHint, pObject);
    m_pView->OnUpdate(nHint, pObject);
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    CFrameWnd::UpdateCommandUI();
    m_pCropPane->setText(m_pView->CropPaneText());
    m_pView->setAccessibleName(m_pView->AccessibleText());
    m_pPosPane->setText(m_pView->PosPaneText());
    const QString edits = m_doc.m_imgFull.isValid() ? PendingEditsText(m_doc.m_nTurns, m_doc.m_nFlips, m_doc.m_nAngle) : QString();
    m_pEditsPane->setText(edits);
    m_pEditsPane->setVisible(!edits.isEmpty());
    m_pDamagePane->setText(m_doc.GetDamage());
    m_pDamagePane->setVisible(!m_doc.GetDamage().isEmpty());
    m_pCornersButton->setVisible(m_doc.m_imgFull.isValid() && m_doc.m_nAngle != 0);
    const QSignalBlocker block(m_pCropShapeList);
    m_pCropShapeList->setCurrentIndex(m_pCropShapeList->findData(m_doc.CropShapeCommand()));
}

int CMainFrame::MaxTreeWidth() const
{
    // A stored width wider than that (an edited settings file, a larger screen before) would
    // leave the picture a sliver, or nothing.
    return width() / 2;
}

void CMainFrame::OnFirstPicture()
{
    m_pTree->SelectFirstPicture();
}

void CMainFrame::OnNextPicture()
{
    m_pTree->SelectNextPicture();
}

void CMainFrame::OnPreviousPicture()
{
    m_pTree->SelectPreviousPicture();
}

void CMainFrame::OnRefreshFolderBar()
{
    const int nSize = m_doc.GetFileSize();
    m_wndFolderBar->SetDlgItemText(IDC_ORIGINALS_FOLDER, ShownName(m_doc.m_strOriginals));
    m_wndFolderBar->SetDlgItemText(IDC_PROCESSED_FOLDER, ShownName(m_doc.m_strProcessed));
    m_wndFolderBar->SetDlgItemText(IDC_PICTURE_CAPTION, m_doc.GetCaption());
    //: %1 is the picture file's size in bytes, %2 the seconds a 56K modem takes to download it.
    m_wndFolderBar->SetDlgItemText(IDC_FILE_SIZE, tr("File Size (bytes): %1  Download (56K): %2 seconds")
                                                      .arg(nSize)
                                                      .arg(DownloadSeconds(nSize)));
    m_wndFolderBar->SetCounts(m_pTree->OriginalsCount(), m_pTree->ProcessedCount());
    LayOutFolderStatics();  // the folder paths may have moved right of wider counts
}

void CMainFrame::OnViewOriginals()
{
    ShellOpen(m_doc.m_strOriginals);
}

void CMainFrame::OnViewProcessed()
{
    ShellOpen(m_doc.m_strProcessed);
}

void CMainFrame::OnDropFiles(const QStringList& paths)
{
    if (paths.size() != 1) {
        AfxMessageBox(IDS_DROP_ONE, MB_OK, this);
        return;
    }
    activateWindow();
    m_app.OpenPath(paths.constFirst());
}

QToolButton* CMainFrame::GetViewProcessedButton() const
{
    return qobject_cast<QToolButton*>(m_wndToolBar->widgetForAction(const_cast<CMainFrame*>(this)->CommandAction(ID_VIEW_PROCESSED)));
}

void CMainFrame::ShowProgress(int nCurrent, int nTotal)
{
    if (nTotal > 0)
        statusBar()->showMessage(tr("Resize All: %1 of %2").arg(nCurrent).arg(nTotal));
    else
        statusBar()->clearMessage();
}

void CMainFrame::BeginBatch(std::function<void()> stop)
{
    m_stopBatch = std::move(stop);
    LockCommands(true);
    m_pStopButton->show();
}

void CMainFrame::EndBatch()
{
    m_stopBatch = nullptr;
    m_pStopButton->hide();
    LockCommands(false);
    // A close asked for during the batch goes on once the command that ran it is over.
    if (m_bCloseAfterBatch) {
        m_bCloseAfterBatch = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // While a batch runs, the user's input to this window reaches only the Stop button; Esc
    // anywhere in it stops too. Message boxes are windows of their own and still answer.
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (pWatched == m_pCropPane && pEvent->type() == QEvent::MouseButtonDblClick && !m_stopBatch) {
        RunUserCommand(ID_CROP_SIZE, nullptr);
        return true;
    }
    if (m_stopBatch && pWidget && pWidget->window() == this && pWidget != m_pStopButton) {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
                m_stopBatch();
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            break;
        }
    }
    return CFrameWnd::eventFilter(pWatched, pEvent);
}

QLabel* CMainFrame::GetPane(int nIndicatorId) const
{
    return nIndicatorId == ID_INDICATOR_CROP ? m_pCropPane : nIndicatorId == ID_INDICATOR_POS ? m_pPosPane : nullptr;
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // A running batch stops first and shows its summary; then the window closes.
    if (m_stopBatch) {
        m_bCloseAfterBatch = true;
        m_stopBatch();
        pEvent->ignore();
        return;
    }
    // Closing the window closes the document, which writes the processing settings once.
    if (!m_bDocumentClosed) {
        m_bDocumentClosed = true;
        m_doc.OnCloseDocument();
    }
    pEvent->accept();
}

void CMainFrame::resizeEvent(QResizeEvent* pEvent)
{
    CFrameWnd::resizeEvent(pEvent);
    LayOutFolderStatics();
}

void CMainFrame::LayOutFolderStatics()
{
    const int nLeft = m_wndFolderBar->GetDlgItem(IDC_ORIGINALS_FOLDER)->x();
    m_wndFolderBar->SetFolderWidth(width() - nLeft - kFolderMargin);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Only files and folders of this computer are taken.
    if (pEvent->mimeData()->hasUrls() && !LocalPaths(pEvent->mimeData()).contains(QString()))
        pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QStringList paths = LocalPaths(pEvent->mimeData());
    if (paths.isEmpty() || paths.contains(QString()))
        return;
    pEvent->acceptProposedAction();
    // Handled once the drag is over, so a message box does not hold up the file manager.
    QMetaObject::invokeMethod(this, [this, paths] { OnDropFiles(paths); }, Qt::QueuedConnection);
}
