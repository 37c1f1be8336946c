// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker opens at the folder the caller has set, or the nearest one above it.
#include "framework/FolderPicker.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FolderPicker, OpensAtTheFolderSetOrTheNearestOneAboveIt)
{
    QTemporaryDir temp;
    QDir(temp.path()).mkpath("Photos/2024");
    const QString photos = temp.filePath("Photos");
    struct Case {
        QString set;
        QString openedAt;
    };
    // From gone/deeper the search climbs two levels to Photos. An empty or relative path gives no
    // absolute folder to climb from, so the home folder is expected.
    for (const Case& c : {Case{temp.filePath("Photos/2024"), temp.filePath("Photos/2024")},
                          Case{photos + "/", photos}, Case{photos + "/gone/deeper", photos},
                          Case{"", QDir::homePath()}, Case{"relative/folder", QDir::homePath()}}) {
        QString openedAt;
        // Set up before the call because a modal dialog holds up its caller until it is closed.
        // The handler notes the folder shown and then cancels.
        OnNextModal([&](QWidget* pModal) {
            auto* pPicker = qobject_cast<QFileDialog*>(pModal);
            ASSERT_NE(pPicker, nullptr);
            openedAt = pPicker->directory().absolutePath();
            pPicker->reject();
        });
        // The picker gets a copy, so that comparing it with c.set shows whether cancelling changed
        // it.
        QString folder = c.set;
        EXPECT_FALSE(BrowseForFolder(nullptr, "Pick", folder, 0));
        EXPECT_EQ(openedAt, c.openedAt) << qPrintable(c.set);
        EXPECT_EQ(folder, c.set) << "cancelled: the caller's folder stays";
    }
}

}  // namespace
