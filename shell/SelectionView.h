// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture tree, the left pane of the main window: one folder item listing the pictures of
// the Originals folder, and with sub-folders included a folder item under it for each
// sub-folder that holds pictures, with the processed copies under their pictures.
// Choosing an item chooses the current picture: every selection change reaches the document.
#include "core/TrimletDoc.h"
#include "framework/View.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <array>

class QMenu;

class CSelectionView : public QTreeWidget, public CView {
    Q_OBJECT

public:
    // Item data roles: the kind, the indexes of the item's image and selected image, and the
    // item's path inside the Originals or the Processed folder (ItemName).
    enum ItemRole : int {
        roleKind = Qt::UserRole,
        roleImage,
        roleSelectedImage,
        rolePath,
    };
    // The tree's images, by index in its image list.
    enum ImageIndex : int {
        imageFolderClosed,
        imageFolderOpen,
        imageOriginal,
        imageOriginalSelected,
        imageOriginalProcessed,  // an Originals item with a processed copy
        imageOriginalProcessedSelected,
        imageProcessed,
        imageProcessedSelected,
    };
    static constexpr int kImageCount = imageProcessedSelected + 1;

    explicit CSelectionView(CTrimletDoc& doc, QWidget* pParent = nullptr);

    CTrimletDoc& GetDocument() { return m_doc; }

    void OnInitialUpdate();
    void OnUpdate(UpdateHint nHint, const QString* pObject);

    // Selection moves for the main frame's First, Next and Previous Picture.
    void SelectFirstPicture();
    void SelectNextPicture();
    void SelectPreviousPicture();

    // The pictures and the copies listed, for the folder bar.
    int OriginalsCount() const { return int(m_originalItems.size()); }
    int ProcessedCount() const { return int(m_copyItems.size()); }

    // Rebuilds the tree from the document's picture list and selects the first picture.
    void FillTree();
    // Adds the file as an Originals item (no parent), under the folder item of its sub-folder,
    // or as a processed item under pParent, unless it is listed already; returns the new item
    // or null. path is a full path or a path inside the Originals or the Processed folder.
    QTreeWidgetItem* AddPicture(const QString& path, QTreeWidgetItem* pParent);
    // Where a new processed copy goes: the Originals item of the selection (the selected
    // picture, or the picture whose copy is selected); null when no picture is selected.
    QTreeWidgetItem* GetProcessedParent() const;
    // The Originals item of exactly that name (its path inside the Originals folder), or null.
    QTreeWidgetItem* ListedOriginal(const QString& name) const;
    // The Originals item of that file; added at the end when the tree does not list it.
    QTreeWidgetItem* OriginalItem(const QString& name);
    // Selects the Originals picture of that name; the document loads it, also when it was
    // selected already.
    void SelectOriginal(const QString& name);

    // The folder item, or null while the tree is empty.
    QTreeWidgetItem* FolderItem() const { return topLevelItem(0); }
    // The folder item of a sub-folder (its path inside the Originals folder), or null.
    QTreeWidgetItem* SubFolderItem(const QString& subFolder) const { return m_subFolderItems.value(subFolder); }
    // The items Next Picture and Previous Picture go to from pItem; null where they stay.
    QTreeWidgetItem* NextPictureItem(QTreeWidgetItem* pItem) const;
    QTreeWidgetItem* PreviousPictureItem(QTreeWidgetItem* pItem) const;
    // The tree's image list: 16 x 16 images by index; an image whose file is missing is null.
    const QIcon& Image(int nIndex) const { return m_imageList[nIndex]; }
    // Context menu 137; its commands travel the main window's route from this view.
    QMenu* CreateContextMenu(QWidget* pParent);
    // The width that shows every listed name whole, with the tree's frame and room for its
    // scroll bar, measured on the longest names.
    int WidthForNames() const;
    // Where an item's image and name lie, in viewport coordinates; past the column's right
    // edge when the name is cut.
    QRect ItemLabelRect(const QTreeWidgetItem* pItem) const;

signals:
    // A fill is over: the tree lists the folder's pictures and their copies.
    void Filled();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool viewportEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* pEvent) const override;

private:
    void OnSelChanged(QTreeWidgetItem* pNew, QTreeWidgetItem* pOld);
    void OnItemExpanded(QTreeWidgetItem* pItem);
    void OnItemCollapsed(QTreeWidgetItem* pItem);
    void OnTreeSelectOriginals();
    void OnTreeProcessingOptions();
    void OnRefreshList();
    void ShowContextMenu(const QPoint& globalPos);

    // The child of pOwner (a folder item or an Originals item) that lists the file named name:
    // the one of that name, or else one differing only in letter case unless the folder holds
    // a file of exactly that name; null when none does.
    QTreeWidgetItem* ListingItem(QTreeWidgetItem* pOwner, const QString& name) const;
    // Where the Originals item of the picture named name is: the folder item, or the item of
    // its sub-folder; null when there is none.
    QTreeWidgetItem* OriginalsParent(const QString& name) const;
    // Lists the copies the Processed folder holds under their pictures.
    void AddExistingCopies(const QList<QTreeWidgetItem*>& pictures, const CopyListings& copies);
    QTreeWidgetItem* NewPictureItem(const QString& name, TreeItemKind nKind);
    QTreeWidgetItem* NewSubFolderItem(const QString& subFolder);
    void SelectItem(QTreeWidgetItem* pItem);
    // Takes a listed copy out of the tree.
    void RemoveCopy(QTreeWidgetItem* pCopy);
    void SetItemImages(QTreeWidgetItem* pItem, int nImage, int nSelectedImage);
    void ShowItemImage(QTreeWidgetItem* pItem);

    CTrimletDoc& m_doc;
    std::array<QIcon, kImageCount> m_imageList;
    int m_nFills = 0;  // fills started
    QHash<QString, QTreeWidgetItem*> m_originalItems;  // the Originals items by name
    QHash<QString, QTreeWidgetItem*> m_copyItems;      // the processed items by name
    QHash<QString, QTreeWidgetItem*> m_subFolderItems;  // the sub-folders' items by path
};

// The kind stored with an item.
TreeItemKind ItemKind(const QTreeWidgetItem* pItem);
// What an item names for the document: a picture's path inside the Originals folder, or a
// copy's inside the Processed folder; a sub-folder's path for its folder item.
QString ItemName(const QTreeWidgetItem* pItem);
