// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionView.h"

#include "core/FolderListing.h"
#include "core/NamePattern.h"
#include "core/Paths.h"
#include "core/PictureFormats.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/MainWnd.h"
#include "framework/PopupMenu.h"
#include "framework/ShownName.h"
#include "framework/RunAside.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <memory>

namespace {

// The image list in the order of ImageIndex; the names of the SVG files under ":/icons/tree/".
constexpr const char* kImageNames[CSelectionView::kImageCount] = {
    "folder-closed",
    "folder-open",
    "original",
    "original-selected",
    "original-processed",
    "original-processed-selected",
    "processed",
    "processed-selected",
};

// The item beside pItem among its parent's children (or the top-level items), nOffset places
// away; null when there is none.
QTreeWidgetItem* Sibling(QTreeWidgetItem* pItem, int nOffset)
{
    if (!pItem)
        return nullptr;
    if (QTreeWidgetItem* pParent = pItem->parent())
        return pParent->child(pParent->indexOfChild(pItem) + nOffset);
    QTreeWidget* pTree = pItem->treeWidget();
    return pTree ? pTree->topLevelItem(pTree->indexOfTopLevelItem(pItem) + nOffset) : nullptr;
}

bool IsDescendant(const QTreeWidgetItem* pItem, const QTreeWidgetItem* pAncestor)
{
    for (const QTreeWidgetItem* p = pItem ? pItem->parent() : nullptr; p; p = p->parent()) {
        if (p == pAncestor)
            return true;
    }
    return false;
}

// Whether folder holds an entry spelled exactly name.
bool HoldsEntry(const QString& folder, const QString& name)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort)
        .contains(name);
}

// What the status bar says after a fill that left files out; empty when none were.
QString LeftOutMessage(int nLeftOut)
{
    if (nLeftOut == 0)
        return {};
    if (nLeftOut == 1)
        return CSelectionView::tr("1 picture file is not listed: its name is not valid UTF-8 text. Rename it to see it.");
    return CSelectionView::tr(
               "%1 picture files are not listed: their names are not valid UTF-8 text. Rename them to see them.")
        .arg(nLeftOut);
}

// Draws and measures each name as ShownName writes it; the items hold the names themselves.
class CShownNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override { return ShownName(value.toString()); }
};

QTreeWidgetItem* NewItem(const QString& text, TreeItemKind nKind, const QString& name = {})
{
    auto* pItem = new QTreeWidgetItem(QStringList{text});
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    pItem->setData(0, CSelectionView::roleKind, int(nKind));
    pItem->setData(0, CSelectionView::rolePath, name);
    return pItem;
}

// A sub-folder's folder item: a folder item below the Originals folder's.
bool IsSubFolderItem(const QTreeWidgetItem* pItem)
{
    return pItem && pItem->parent() && ItemKind(pItem) == kindFolder;
}

}  // namespace

TreeItemKind ItemKind(const QTreeWidgetItem* pItem)
{
    return TreeItemKind(pItem->data(0, CSelectionView::roleKind).toInt());
}

QString ItemName(const QTreeWidgetItem* pItem)
{
    return pItem->data(0, CSelectionView::rolePath).toString();
}

CSelectionView::CSelectionView(CTrimletDoc& doc, QWidget* pParent) : QTreeWidget(pParent), m_doc(doc)
{
    setAccessibleName(tr("Pictures"));  // what a screen reader calls the tree
    // Buttons only below the folder item, no lines, the selection always shown, no horizontal
    // scroll bar, no editing and no dragging of items.
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setItemDelegate(new CShownNameDelegate(this));

    for (int i = 0; i < kImageCount; ++i) {
        const QString path = QStringLiteral(":/icons/tree/%1.svg").arg(QLatin1String(kImageNames[i]));
        if (QFile::exists(path))
            m_imageList[i] = QIcon(path);
    }

    connect(this, &QTreeWidget::currentItemChanged, this, &CSelectionView::OnSelChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &CSelectionView::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &CSelectionView::OnItemCollapsed);

    OnCommand(ID_TREE_SELECT_ORIGINALS, [this] { OnTreeSelectOriginals(); });
    OnCommand(ID_TREE_PROCESSING_OPTIONS, [this] { OnTreeProcessingOptions(); });
    OnCommand(ID_TREE_REFRESH_LIST, [this] { OnRefreshList(); });
}

void CSelectionView::OnInitialUpdate()
{
    OnUpdate(hintRefill, nullptr);
}

void CSelectionView::OnUpdate(UpdateHint nHint, const QString* pObject)
{
    switch (nHint) {
    case hintAddOriginal:
        if (pObject)
            AddPicture(*pObject, nullptr);
        break;
    case hintAddProcessed:
        // A processed copy belongs under an Originals item; with none selected there is no
        // place for it, and listing it as an Originals picture would be wrong.
        if (QTreeWidgetItem* pParent = GetProcessedParent(); pParent && pObject)
            AddPicture(*pObject, pParent);
        break;
    case hintAddOwnCopy:
        // Named as in the Processed folder, under the picture that wrote it.
        if (pObject) {
            const QString owner = m_doc.m_copyOwners.Owner(m_doc.m_strProcessed, *pObject);
            if (QTreeWidgetItem* pOriginal = owner.isEmpty() ? nullptr : OriginalItem(owner))
                AddPicture(*pObject, pOriginal);
        }
        break;
    case hintRefill:
        FillTree();
        break;
    case hintRedraw:
    case hintFullPicture:
    case hintCrop:
    case hintColours:
        break;
    }
}

void CSelectionView::FillTree()
{
    // Both folders are listed on a worker, the old list staying on screen meanwhile; then the
    // tree is rebuilt at once. The window runs its events meanwhile: a fill started then (the
    // folder opened again) lists what is current, and this one gives way.
    const int nFill = ++m_nFills;
    const PictureNames pictures = m_doc.ListOriginals();
    const CopyListings copies = RunAside<CopyListings>(
        [processed = m_doc.m_strProcessed, originals = m_doc.m_strOriginals, names = pictures.names] {
            return ListCopies(processed, originals, names);
        });
    if (nFill != m_nFills)
        return;

    clear();
    m_originalItems.clear();
    m_copyItems.clear();
    m_subFolderItems.clear();

    QString folderName = GetNamePart(m_doc.m_strOriginals);
    if (folderName.isEmpty())
        folderName = tr("Originals");
    QTreeWidgetItem* pFolder = NewItem(folderName, kindFolder);
    addTopLevelItem(pFolder);
    SetItemImages(pFolder, imageFolderClosed, imageFolderClosed);

    // All pictures in one insertion, so that even a folder of thousands fills at once. The
    // folder's own pictures come first, then each sub-folder's under its own folder item.
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> children;
    items.reserve(pictures.names.size());
    for (const QString& name : pictures.names) {
        items << NewPictureItem(name, kindOriginal);
        m_originalItems.insert(name, items.back());
        const QString subFolder = GetFolderPart(name);
        if (subFolder.isEmpty()) {
            children << items.back();
            continue;
        }
        QTreeWidgetItem* pSubFolder = m_subFolderItems.value(subFolder);
        if (!pSubFolder) {
            pSubFolder = NewSubFolderItem(subFolder);
            children << pSubFolder;
        }
        pSubFolder->addChild(items.back());
    }
    pFolder->addChildren(children);
    AddExistingCopies(items, copies);
    // Said once for each fill; a fill that leaves nothing out takes the word back.
    m_doc.Host().ShowStatusMessage(LeftOutMessage(pictures.nLeftOut));

    SelectNextPicture();
    emit Filled();
}

void CSelectionView::AddExistingCopies(const QList<QTreeWidgetItem*>& pictures, const CopyListings& copies)
{
    // Copies written in an earlier run (Resize All, or a save under the picture's own name)
    // are listed under their pictures as if written now. Each copy belongs to one picture: the
    // one that wrote it during this run; else the first in the tree's order whose copy has
    // that name in that folder, exactly or else without regard to case: today's name, or the
    // name the pattern gives when that needs no picture read.
    const bool bNoCopies = std::all_of(copies.begin(), copies.end(), [](const CopyFolder& folder) {
        return folder.names.Entries().empty();
    });
    if (bNoCopies)
        return;
    QStringList names;
    for (const QTreeWidgetItem* pPicture : pictures)
        names << ItemName(pPicture);
    const QString& pattern = m_doc.m_strNamePattern;
    const QStringList patterned = pattern == kDefaultNamePattern || PatternReadsPictures(pattern)
                                      ? QStringList()
                                      : PatternedCopyNames(pattern, m_doc.m_strOriginals, names, {});
    QHash<QString, QTreeWidgetItem*> byCopyName;
    QHash<QString, QTreeWidgetItem*> byFoldedName;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const auto folder = copies.constFind(GetFolderPart(names[i]));
        const QString relative = folder == copies.cend() ? QString() : folder->relative;
        for (const QString& copyName : {patterned.value(i), CopyName(GetNamePart(names[i]))}) {
            if (copyName.isEmpty())
                continue;
            const QString copy = JoinPath(relative, copyName);
            if (!byCopyName.contains(copy))
                byCopyName.insert(copy, pictures[i]);
            if (const QString folded = copy.toCaseFolded(); !byFoldedName.contains(folded))
                byFoldedName.insert(folded, pictures[i]);
        }
    }
    for (const CopyFolder& folder : copies) {
        for (const DirEntry& entry : folder.names.Entries()) {
            if (!entry.isFile || entry.isHidden)
                continue;
            const QString copy = JoinPath(folder.relative, entry.name);
            QTreeWidgetItem* pOwner = ListedOriginal(m_doc.m_copyOwners.Owner(m_doc.m_strProcessed, copy));
            if (!pOwner)
                pOwner = byCopyName.value(copy, byFoldedName.value(copy.toCaseFolded()));
            if (pOwner)
                AddPicture(copy, pOwner);
        }
    }
}

QTreeWidgetItem* CSelectionView::AddPicture(const QString& path, QTreeWidgetItem* pParent)
{
    const QString name = RelativeName(pParent ? m_doc.m_strProcessed : m_doc.m_strOriginals, path);
    if (!FolderItem() || GetNamePart(name).isEmpty())
        return nullptr;
    QTreeWidgetItem* pOwner = pParent ? pParent : OriginalsParent(name);
    if (pOwner && ListingItem(pOwner, name))
        return nullptr;
    if (!pOwner) {  // the first picture of a sub-folder not listed yet
        pOwner = NewSubFolderItem(GetFolderPart(name));
        FolderItem()->addChild(pOwner);
    }
    // A copy is listed once, under the picture it belongs to: listed under another, it moves.
    if (pParent) {
        if (QTreeWidgetItem* pListed = m_copyItems.take(name))
            RemoveCopy(pListed);
    }

    QTreeWidgetItem* pItem = NewPictureItem(name, pParent ? kindProcessed : kindOriginal);
    pOwner->addChild(pItem);
    if (pParent) {
        SetItemImages(pOwner, imageOriginalProcessed, imageOriginalProcessedSelected);
        m_copyItems.insert(name, pItem);
    } else {
        m_originalItems.insert(name, pItem);
    }
    return pItem;
}

void CSelectionView::RemoveCopy(QTreeWidgetItem* pCopy)
{
    QTreeWidgetItem* pParent = pCopy->parent();
    if (pCopy == currentItem())
        SelectItem(pParent);
    delete pCopy;
    if (pParent->childCount() == 0)
        SetItemImages(pParent, imageOriginal, imageOriginalSelected);
}

QTreeWidgetItem* CSelectionView::GetProcessedParent() const
{
    QTreeWidgetItem* pItem = currentItem();
    if (pItem && ItemKind(pItem) == kindProcessed)
        pItem = pItem->parent();
    return pItem && ItemKind(pItem) == kindOriginal ? pItem : nullptr;
}

QTreeWidgetItem* CSelectionView::ListedOriginal(const QString& name) const
{
    return m_originalItems.value(name);
}

QTreeWidgetItem* CSelectionView::OriginalsParent(const QString& name) const
{
    const QString subFolder = GetFolderPart(name);
    return subFolder.isEmpty() ? FolderItem() : SubFolderItem(subFolder);
}

QTreeWidgetItem* CSelectionView::ListingItem(QTreeWidgetItem* pOwner, const QString& name) const
{
    const bool bOriginals = ItemKind(pOwner) == kindFolder;
    if (bOriginals) {
        if (QTreeWidgetItem* pItem = ListedOriginal(name))
            return pItem;
    }
    QTreeWidgetItem* pOtherCase = nullptr;
    for (int i = 0; i < pOwner->childCount(); ++i) {
        QTreeWidgetItem* pChild = pOwner->child(i);
        if (ItemKind(pChild) == kindFolder)
            continue;
        if (ItemName(pChild) == name)
            return pChild;
        if (!pOtherCase && ItemName(pChild).compare(name, Qt::CaseInsensitive) == 0)
            pOtherCase = pChild;
    }
    // Names that differ only in letter case are separate files where the folder holds both
    // spellings; a file system that ignores case (a memory card) finds the listed file under
    // the other spelling too, but holds it under one.
    const QString folder = bOriginals ? m_doc.m_strOriginals : m_doc.m_strProcessed;
    return pOtherCase && !HoldsEntry(GetFolderPart(JoinPath(folder, name)), GetNamePart(name)) ? pOtherCase : nullptr;
}

QTreeWidgetItem* CSelectionView::OriginalItem(const QString& name)
{
    if (QTreeWidgetItem* pParent = OriginalsParent(name)) {
        if (QTreeWidgetItem* pItem = ListingItem(pParent, name))
            return pItem;
    }
    return AddPicture(name, nullptr);
}

void CSelectionView::SelectOriginal(const QString& name)
{
    QTreeWidgetItem* pItem = OriginalItem(name);
    if (!pItem)
        return;
    if (pItem == currentItem())
        m_doc.SelectPicture(kindOriginal, name);
    else
        SelectItem(pItem);
}

void CSelectionView::SelectFirstPicture()
{
    if (QTreeWidgetItem* pFolder = FolderItem()) {
        SelectItem(pFolder);
        SelectNextPicture();
    }
}

void CSelectionView::SelectNextPicture()
{
    if (QTreeWidgetItem* pTarget = NextPictureItem(currentItem()))
        SelectItem(pTarget);
}

void CSelectionView::SelectPreviousPicture()
{
    if (QTreeWidgetItem* pTarget = PreviousPictureItem(currentItem()))
        SelectItem(pTarget);
}

QTreeWidgetItem* CSelectionView::NextPictureItem(QTreeWidgetItem* pItem) const
{
    QTreeWidgetItem* pFolder = FolderItem();
    if (!pFolder)
        return nullptr;
    QTreeWidgetItem* pTarget = nullptr;
    if (!pItem || pItem == pFolder) {
        if (pFolder->childCount() == 0)
            return pFolder;
        pTarget = pFolder->child(0);
    } else if (IsSubFolderItem(pItem)) {
        pTarget = pItem;
    } else {
        // Past the processed copies of an Originals item; from the last copy on to the
        // Originals item after their parent, from the last picture of a sub-folder on to the
        // next sub-folder. The step does not wrap around.
        for (QTreeWidgetItem* p = pItem; p && p != pFolder && !pTarget; p = p->parent())
            pTarget = Sibling(p, 1);
    }
    // A sub-folder's item is passed on the way to its first picture.
    return IsSubFolderItem(pTarget) ? pTarget->child(0) : pTarget;
}

QTreeWidgetItem* CSelectionView::PreviousPictureItem(QTreeWidgetItem* pItem) const
{
    QTreeWidgetItem* pFolder = FolderItem();
    if (!pFolder)
        return nullptr;
    if (!pItem)
        return pFolder->childCount() > 0 ? pFolder->child(0) : pFolder;
    // From a first child back to its parent; from the folder item nowhere. Sub-folders' items
    // are passed: from a sub-folder's first picture back to the last picture before it.
    QTreeWidgetItem* pTarget = Sibling(pItem, -1);
    if (IsSubFolderItem(pTarget))
        return pTarget->child(pTarget->childCount() - 1);
    if (pTarget)
        return pTarget;
    return IsSubFolderItem(pItem->parent()) ? PreviousPictureItem(pItem->parent()) : pItem->parent();
}

QMenu* CSelectionView::CreateContextMenu(QWidget* pParent)
{
    return CreatePopupMenu(ContextMenu(IDR_TREE_MENU), pParent, this);
}

int CSelectionView::WidthForNames() const
{
    // The widest names are among the longest ones: only those are measured, which costs the
    // same in a folder of thousands as in a folder of ten.
    constexpr size_t kMeasured = 32;
    std::vector<std::pair<qsizetype, QTreeWidgetItem*>> items;
    for (QTreeWidgetItemIterator it(const_cast<CSelectionView*>(this)); *it; ++it)
        items.emplace_back((*it)->text(0).size(), *it);
    const auto last = items.begin() + qsizetype(std::min(kMeasured, items.size()));
    std::partial_sort(items.begin(), last, items.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int nWidest = 0;
    for (auto it = items.begin(); it != last; ++it) {
        int nDepth = 0;
        for (const QTreeWidgetItem* pParent = it->second->parent(); pParent; pParent = pParent->parent())
            ++nDepth;
        nWidest = std::max(nWidest, nDepth * indentation() + sizeHintForIndex(indexFromItem(it->second)).width());
    }
    return nWidest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QRect CSelectionView::ItemLabelRect(const QTreeWidgetItem* pItem) const
{
    // The item's row starts after its indentation; its image and name take the width the
    // item asks for, which is more than the column has left when the name is cut.
    const QModelIndex index = indexFromItem(pItem);
    const QRect row = visualRect(index);
    return QRect(row.topLeft(), QSize(sizeHintForIndex(index).width(), row.height()));
}

void CSelectionView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // A right click opens the menu only on an item's image or name, without selecting it.
    // The keys open it in keyPressEvent: some platforms send a menu event for the Menu key
    // too, others do not.
    pEvent->accept();
    if (pEvent->reason() != QContextMenuEvent::Mouse)
        return;
    const QTreeWidgetItem* pItem = itemAt(pEvent->pos());
    if (pItem && ItemLabelRect(pItem).contains(pEvent->pos()))
        ShowContextMenu(pEvent->globalPos());
}

void CSelectionView::keyPressEvent(QKeyEvent* pEvent)
{
    // Shift+F10 and the Menu key open the menu below the selected item.
    if (pEvent->key() == Qt::Key_Menu || (pEvent->key() == Qt::Key_F10 && pEvent->modifiers() == Qt::ShiftModifier)) {
        if (QTreeWidgetItem* pItem = currentItem()) {
            scrollToItem(pItem);
            ShowContextMenu(viewport()->mapToGlobal(ItemLabelRect(pItem).bottomLeft()));
        }
        return;
    }
    QTreeWidget::keyPressEvent(pEvent);
}

void CSelectionView::ShowContextMenu(const QPoint& globalPos)
{
    const std::unique_ptr<QMenu> pMenu(CreateContextMenu(this));
    pMenu->exec(globalPos);
}

bool CSelectionView::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(pEvent);
    // A name cut at the column's edge shows whole in a tool tip.
    const auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    const QTreeWidgetItem* pItem = itemAt(pHelp->pos());
    if (pItem && ItemLabelRect(pItem).right() > visualItemRect(pItem).right())
        QToolTip::showText(pHelp->globalPos(), ShownName(pItem->text(0)), viewport(), visualItemRect(pItem));
    else
        QToolTip::hideText();
    return true;
}

void CSelectionView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        pEvent->accept();
    else
        QTreeWidget::mousePressEvent(pEvent);
}

void CSelectionView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        pEvent->accept();
    else
        QTreeWidget::mouseReleaseEvent(pEvent);
}

void CSelectionView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        pEvent->accept();
    else
        QTreeWidget::mouseDoubleClickEvent(pEvent);
}

QItemSelectionModel::SelectionFlags CSelectionView::selectionCommand(const QModelIndex& index,
                                                                     const QEvent*) const
{
    // The selection is always the current item: a click beside the items or with Ctrl held
    // never leaves the tree without one.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}

void CSelectionView::OnSelChanged(QTreeWidgetItem* pNew, QTreeWidgetItem* pOld)
{
    if (pOld)
        ShowItemImage(pOld);
    if (!pNew)
        return;
    ShowItemImage(pNew);
    m_doc.SelectPicture(ItemKind(pNew), ItemName(pNew));
    // The picture after it in the direction of travel is prepared while this one is shown.
    const bool bBack = pOld && PreviousPictureItem(pOld) == pNew;
    if (QTreeWidgetItem* pAhead = bBack ? PreviousPictureItem(pNew) : NextPictureItem(pNew))
        m_doc.PreparePicture(ItemKind(pAhead), ItemName(pAhead));
}

void CSelectionView::OnItemExpanded(QTreeWidgetItem* pItem)
{
    if (ItemKind(pItem) == kindFolder)
        SetItemImages(pItem, imageFolderOpen, imageFolderOpen);
}

void CSelectionView::OnItemCollapsed(QTreeWidgetItem* pItem)
{
    if (ItemKind(pItem) == kindFolder)
        SetItemImages(pItem, imageFolderClosed, imageFolderClosed);
    // A selection hidden inside the collapsed branch moves up to the collapsed item.
    if (IsDescendant(currentItem(), pItem))
        SelectItem(pItem);
}

void CSelectionView::OnTreeSelectOriginals()
{
    if (CCommandSink* pMainWnd = AfxGetMainWnd())
        pMainWnd->PostCommand(ID_FILE_SELECT_ORIGINALS);
}

void CSelectionView::OnTreeProcessingOptions()
{
    if (CCommandSink* pMainWnd = AfxGetMainWnd())
        pMainWnd->PostCommand(ID_FILE_PROCESSING_OPTIONS);
}

void CSelectionView::OnRefreshList()
{
    // A folder that lost all its pictures keeps the old list.
    CWaitCursor wait(m_doc.Host());
    m_doc.OpenFolder(m_doc.m_strOriginals);
}

QTreeWidgetItem* CSelectionView::NewSubFolderItem(const QString& subFolder)
{
    QTreeWidgetItem* pItem = NewItem(subFolder, kindFolder, subFolder);
    SetItemImages(pItem, imageFolderClosed, imageFolderClosed);
    m_subFolderItems.insert(subFolder, pItem);
    return pItem;
}

QTreeWidgetItem* CSelectionView::NewPictureItem(const QString& name, TreeItemKind nKind)
{
    QTreeWidgetItem* pItem = NewItem(GetNamePart(name), nKind, name);
    if (nKind == kindProcessed)
        SetItemImages(pItem, imageProcessed, imageProcessedSelected);
    else
        SetItemImages(pItem, imageOriginal, imageOriginalSelected);
    return pItem;
}

void CSelectionView::SelectItem(QTreeWidgetItem* pItem)
{
    setCurrentItem(pItem);
    scrollToItem(pItem);
}

void CSelectionView::SetItemImages(QTreeWidgetItem* pItem, int nImage, int nSelectedImage)
{
    pItem->setData(0, roleImage, nImage);
    pItem->setData(0, roleSelectedImage, nSelectedImage);
    ShowItemImage(pItem);
}

void CSelectionView::ShowItemImage(QTreeWidgetItem* pItem)
{
    const int nRole = pItem == currentItem() ? roleSelectedImage : roleImage;
    pItem->setIcon(0, m_imageList[pItem->data(0, nRole).toInt()]);
}
