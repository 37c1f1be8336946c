// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on a throw-away home folder, with settings of each test's own: the
// application object builds the document and the main window on an Originals folder of copied
// photos. Message boxes are answered by a hook that records their texts; the folder picker is
// answered by a timer.
#include "core/TrimletDoc.h"
#include "framework/MessageBox.h"
#include "framework/ProfileStore.h"
#include "resources/Resources.h"
#include "shell/MainFrame.h"
#include "shell/TrimletApp.h"
#include "support/Settle.h"
#include "support/TestData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitResources();
        ASSERT_TRUE(m_dir.isValid());
        // Settings of the test's own, so nothing a test saves (the recent list, the folders)
        // reaches the next one when they run in one process.
        m_previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
        m_previousHook = SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages << text;
            return int(IDOK);
        });
    }
    void TearDown() override
    {
        Stop();
        SetMessageBoxHook(m_previousHook);
        qputenv("XDG_CONFIG_HOME", m_previousConfig);
    }

    // A folder under the test's own folder holding copies of a small photo under the names.
    QString MakeFolder(const QString& name, const QStringList& pictures)
    {
        const QString folder = m_dir.path() + '/' + name;
        QDir().mkpath(folder);
        for (const QString& picture : pictures)
            testdata::copyPhoto("codec/testorig.jpg", folder, picture);
        return folder;
    }

    // Starts the program with the folder as the saved Originals folder.
    void Start(const QString& originals = {}, const QStringList& arguments = {})
    {
        if (!originals.isEmpty())
            WriteProfileString("Settings", "Source", originals);
        m_app = std::make_unique<CTrimletApp>();
        ASSERT_TRUE(m_app->InitInstance(arguments));
        QApplication::setActiveWindow(Frame());
        // The views' first update runs from the event loop, and the folder bar's refresh it
        // posts after that.
        QApplication::processEvents();
        QApplication::processEvents();
        LetPictureArrive();
    }
    // Lets the selected picture's first read arrive, and the folder bar's refresh it posts run.
    void LetPictureArrive()
    {
        if (!m_app || !m_app->GetDocument())
            return;
        SettleSelection(Doc());
        QApplication::processEvents();
    }
    // Closes the window and ends the program as the user's Exit does.
    void Stop()
    {
        if (!m_app)
            return;
        m_app->ExitInstance();
        m_app.reset();
    }
    void Restart()
    {
        Stop();
        Start();
    }

    // Answers the next folder picker with the folder, or cancels it when folder is empty;
    // pOpenedAt, when given, receives the folder the picker opened at.
    static void AnswerFolderPicker(const QString& folder, QString* pOpenedAt = nullptr)
    {
        auto* pTimer = new QTimer(qApp);
        QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, folder, pOpenedAt] {
            auto* pPicker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!pPicker)
                return;
            pTimer->stop();
            pTimer->deleteLater();
            if (pOpenedAt)
                *pOpenedAt = pPicker->directory().absolutePath();
            if (folder.isEmpty()) {
                pPicker->reject();
                return;
            }
            pPicker->setDirectory(folder);
            QMetaObject::invokeMethod(pPicker, "accept");
        });
        pTimer->start(10);
    }

    CMainFrame* Frame() const { return m_app->GetMainFrame(); }
    CTrimletDoc& Doc() const { return *m_app->GetDocument(); }

    QTemporaryDir m_dir;
    std::unique_ptr<CTrimletApp> m_app;
    QStringList m_messages;
    MessageBoxHook m_previousHook;
    QByteArray m_previousConfig;
};
