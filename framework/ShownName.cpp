// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownName.h"

namespace {

// Replaces control characters and the Unicode line and paragraph separators by visible escapes,
// one character at a time. Everything else passes unchanged, a backslash included, so the result
// is for display and cannot be reliably turned back into the name.
bool IsControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString Escaped(QChar c)
{
    switch (c.unicode()) {
    case '\n': return QStringLiteral("\\n");
    case '\r': return QStringLiteral("\\r");
    case '\t': return QStringLiteral("\\t");
    default:
        return c.unicode() < 0x100 ? QString::asprintf("\\x%02X", c.unicode()) : QString::asprintf("\\u%04X", c.unicode());
    }
}

}  // namespace

QString ShownName(const QString& nameOrPath)
{
    QString shown;
    shown.reserve(nameOrPath.size());
    for (const QChar c : nameOrPath)
        shown += IsControl(c) ? Escaped(c) : QString(c);
    return shown;
}
