// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document on a fake host, with an Originals folder of pictures made by the test.
#include "core/TrimletDoc.h"
#include "support/FakeHost.h"
#include "support/MadePictures.h"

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
        host.ClearRecords();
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
};
