// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture tree on a real document over a folder of real photos in a temporary folder; the
// fake host hands the document's update hints to the tree.
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "framework/MainWnd.h"
#include "framework/View.h"
#include "resources/Resources.h"
#include "shell/SelectionView.h"
#include "support/FakeHost.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Records the commands the tree posts to the main window; a command chosen in the tree's menu
// goes to the tree, where the main window's route would start.
class CommandRecorder : public CCommandSink {
public:
    void RunUserCommand(int nID, CView* pView, bool) override
    {
        if (pView)
            pView->OnCmdMsg(nID);
    }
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
        m_host.onUpdate = [this](UpdateHint nHint, const QString* pObject) { m_view->OnUpdate(nHint, pObject); };
    }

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
    FakeHost m_host;
    std::unique_ptr<CTrimletDoc> m_doc;
    std::unique_ptr<CSelectionView> m_view;
};
