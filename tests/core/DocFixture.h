// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document on a fake host, with an Originals folder of pictures made by the test.
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"
#include "support/PoolBlocker.h"
#include "support/Settle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Shows rectangles as left, top, right, bottom in test failures.
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

class DocFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        originals = dir.filePath("Originals");
        ASSERT_TRUE(QDir().mkpath(originals));
        doc = std::make_unique<CTrimletDoc>(host);
    }
    void TearDown() override { heldPool.reset(); }

    // Writes a JPEG of width by height named name into folder (the Originals folder when empty).
    QString AddPicture(const QString& name, unsigned width, unsigned height, const QString& folder = {})
    {
        const QString target = (folder.isEmpty() ? originals : folder) + "/" + name;
        QDir().mkpath(QFileInfo(target).path());
        EXPECT_TRUE(madepictures::WriteJpeg(target, width, height));
        return target;
    }

    // Opens the Originals folder, selects name as an Originals picture, waits for its full
    // picture unless told not to, and forgets the records.
    void OpenAndSelect(const QString& name, bool bWaitForFullPicture = true)
    {
        ASSERT_TRUE(doc->OpenFolder(originals));
        doc->SelectPicture(kindOriginal, name);
        ASSERT_EQ(doc->GetState(), stateOriginal);
        if (bWaitForFullPicture)
            doc->WaitForFullPicture();
        else
            ShowSelected(true);
        host.ClearRecords();
    }

    // Selects a picture and lets its first read arrive, as the window's event loop would.
    void SelectAndShow(TreeItemKind nKind, const QString& name)
    {
        doc->SelectPicture(nKind, name);
        ShowSelected();
    }

    // Lets the selected picture's first read arrive. When it was a display copy and
    // bHoldFullPicture is set, the pool is held from then on (until heldPool is released), so
    // the full picture's job waits.
    void ShowSelected(bool bHoldFullPicture = false)
    {
        heldPool.reset();
        auto onUpdate = std::move(host.onUpdate);
        host.onUpdate = [this, bHoldFullPicture](UpdateHint, const QString*) {
            if (bHoldFullPicture && doc->GetLoadState() == LoadState::displayCopy && !heldPool)
                heldPool = std::make_unique<PoolBlocker>();
        };
        SettleSelection(*doc);
        host.onUpdate = std::move(onUpdate);
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    FakeHost host;
    std::unique_ptr<CTrimletDoc> doc;
    QString originals;
    std::unique_ptr<PoolBlocker> heldPool;  // see ShowSelected
};
