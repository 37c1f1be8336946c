// SPDX-License-Identifier: GPL-3.0-or-later
// Names in the text the user reads: control characters escaped, everything else as it is.
#include "framework/ShownName.h"

#include <gtest/gtest.h>

TEST(ShownName, EscapesWhatWouldBreakTheLineOrShowAsABox)
{
    const std::pair<QString, QString> cases[] = {
        {"IMG_0001.jpg", "IMG_0001.jpg"},
        {QString::fromUtf8("Ärger am Strand 🌅.jpg"), QString::fromUtf8("Ärger am Strand 🌅.jpg")},
        {"/photos/a\\b.jpg", "/photos/a\\b.jpg"},  // a backslash is a character like any other
        {"two\nlines.jpg", "two\\nlines.jpg"},
        {"a\r\tb.jpg", "a\\r\\tb.jpg"},
        {QString("bell") + QChar(0x07) + QChar(0x1B) + QChar(0x7F), "bell\\x07\\x1B\\x7F"},
        {QString("c1") + QChar(0x85), "c1\\x85"},
        {QString("para") + QChar(0x2028) + QChar(0x2029), "para\\u2028\\u2029"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ShownName(name), shown) << qPrintable(shown);
}
