#pragma once
// A picture tree on a real document over a folder of real photos in a temporary folder, with a
// host that hands the document's update hints to the tree and keeps its message boxes.
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "framework/MainWnd.h"
#include "resources/Resources.h"
#include "shell/SelectionView.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TreeHost : public CDocHost {
public:
    void UpdateAllViews(int nHint, const QString* pObject) override
    {
        if (m_pView)
            m_pView->OnUpdate(nHint, pObject);
    }
    void PostCommand(int nID) override { m_posted.push_back(nID); }
    void SendCommand(int nID) override { m_sent.push_back(nID); }
    void UpdateWindow() override {}
    int MessageBox(const QString& text, unsigned) override
    {
        m_messages << text;
        return IDOK;
    }
    bool RunDialog(SaveDialogFields&) override { return false; }
    bool RunDialog(RotateDialogFields&) override { return false; }
    bool RunDialog(BulkDialogFields&) override { return false; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QPoint ScreenPixelsPerInch() override { return {96, 96}; }

    CSelectionView* m_pView = nullptr;
    std::vector<int> m_posted;
    std::vector<int> m_sent;
    QStringList m_messages;
};

// Records the commands the tree posts to the main window.
class CommandRecorder : public CCommandSink {
public:
    void SendCommand(int nID) override { m_sent.push_back(nID); }
    void PostCommand(int nID) override { m_posted.push_back(nID); }
    std::vector<int> m_sent;
    std::vector<int> m_posted;
};

class SelectionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitResources();
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + "/Holiday";
        QDir().mkpath(m_folder);
        m_doc = std::make_unique<CTrimletDoc>(m_host);
        m_view = std::make_unique<CSelectionView>(*m_doc);
        m_host.m_pView = m_view.get();
    }
    void TearDown() override { m_host.m_pView = nullptr; }

    // A small real photo in the Originals folder under name.
    QString AddPhoto(const QString& name, const QString& folder = {})
    {
        return testdata::copyPhoto("codec/testorig.jpg", folder.isEmpty() ? m_folder : folder, name);
    }
    // Opens the folder in the document, which fills the tree.
    void Open(const QStringList& names)
    {
        for (const QString& name : names)
            AddPhoto(name);
        ASSERT_TRUE(m_doc->OpenFolder(m_folder));
    }

    QTreeWidgetItem* Folder() const { return m_view->FolderItem(); }
    QTreeWidgetItem* Original(int i) const { return Folder()->child(i); }
    QTreeWidgetItem* Current() const { return m_view->currentItem(); }
    static QStringList Names(const QTreeWidgetItem* pParent)
    {
        QStringList names;
        for (int i = 0; i < pParent->childCount(); ++i)
            names << pParent->child(i)->text(0);
        return names;
    }
    // The document's current picture, or empty without one.
    QString Picture() const { return m_doc->m_strPicturePath; }
    QString InOriginals(const QString& name) const { return JoinPath(m_folder, name); }
    // The image an item shows now, by index in the tree's image list.
    bool Shows(const QTreeWidgetItem* pItem, int nImage) const
    {
        return pItem->icon(0).cacheKey() == m_view->Image(nImage).cacheKey();
    }

    QTemporaryDir m_dir;
    QString m_folder;
    TreeHost m_host;
    std::unique_ptr<CTrimletDoc> m_doc;
    std::unique_ptr<CSelectionView> m_view;
};
