// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NamePattern.h"

#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureDates.h"
#include "core/PictureFormats.h"
#include "core/PictureReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A token: its word, and for {counter:N} the digits N.
const QRegularExpression& TokenExpression()
{
    // Group 1 holds a plain word, group 2 the word counter and group 3 its one digit, 1 to 9.
    // Words match in lower case only, and {counter:0} or {counter:12} is no token.
    static const QRegularExpression expression(
        QStringLiteral("\\{(?:(name|date|time|folder|size)|(counter)(?::([1-9]))?)\\}"));
    return expression;
}

// The text the token stands for in fields.
QString TokenText(const QRegularExpressionMatch& token, const CopyNameFields& fields)
{
    // Just one of the two groups takes part in a match; the other is empty.
    const QString word = token.captured(1).isEmpty() ? token.captured(2) : token.captured(1);
    // Only the last suffix goes: "a.b.png" gives "a.b".
    if (word == QLatin1String("name"))
        return QFileInfo(GetNamePart(fields.picture)).completeBaseName();
    if (word == QLatin1String("date"))
        return fields.taken.toString(QStringLiteral("yyyy-MM-dd"));
    if (word == QLatin1String("time"))
        return fields.taken.toString(QStringLiteral("HHmmss"));
    // The digit is the least width, padded with zeros: counter 7 gives "007" for {counter:3}.
    // Without a digit the width is 0 and gives "7"; a longer number is not cut.
    if (word == QLatin1String("counter"))
        return QStringLiteral("%1").arg(fields.nCounter, token.captured(3).toInt(), 10, QLatin1Char('0'));
    if (word == QLatin1String("folder"))
        return fields.folder;
    // The expression lets no other word through, so this is {size}.
    return QStringLiteral("%1x%2").arg(fields.size.width()).arg(fields.size.height());
}

}  // namespace

QString PatternedCopyName(const QString& pattern, const CopyNameFields& fields)
{
    // The default pattern is not expanded here; its names come from CopyName.
    if (pattern == kDefaultNamePattern)
        return CopyName(GetNamePart(fields.picture));
    QString name;
    qsizetype nDone = 0;
    for (auto it = TokenExpression().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch token = it.next();
        // Copies the literal text since the last token, then the token's text. For "a{counter:2}b"
        // and counter 5 this adds "a" and "05", and the "b" follows after the loop. Inserted text
        // is not searched again, so braces in a picture's name stay as they are.
        name += pattern.mid(nDone, token.capturedStart() - nDone) + TokenText(token, fields);
        nDone = token.capturedEnd();
    }
    name += pattern.mid(nDone);
    // An ending already there in any case, such as ".JPG", is kept and not doubled.
    return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? name : name + ".jpg";
}

bool PatternReadsPictures(const QString& pattern)
{
    // The other tokens come from the path and the counter alone. These three take no option, so a
    // plain search finds them; a new token that needs the file's contents must be added here too.
    return pattern.contains(QLatin1String("{date}")) || pattern.contains(QLatin1String("{time}")) ||
           pattern.contains(QLatin1String("{size}"));
}

QString NamePatternProblem(const QString& pattern)
{
    QString literal = pattern;
    // With the known tokens gone, a brace still left belongs to an unknown word, a bad option such
    // as {counter:0}, or no pair at all.
    literal.remove(TokenExpression());
    static const QRegularExpression counter(QStringLiteral("\\{counter(:[1-9])?\\}"));
    // The first problem found is the one reported, so the order of the tests decides the message.
    if (pattern.trimmed().isEmpty())
        return QCoreApplication::translate("NamePattern", "The pattern is empty: the copies would have no name.");
    if (literal.contains('{') || literal.contains('}'))
        return QCoreApplication::translate("NamePattern", "The pattern holds a word in braces that is not one of "
                                                          "{name}, {date}, {time}, {counter}, {folder}, {size}.");
    if (pattern.contains('/'))
        return QCoreApplication::translate("NamePattern",
                                           "A name may not hold \"/\": the copies would go into other folders.");
    if (pattern.startsWith('.'))
        return QCoreApplication::translate("NamePattern", "A name may not start with a dot: the copies would be hidden.");
    // The expression is needed here because {counter:3} does not contain the text "{counter}".
    if (!pattern.contains(QLatin1String("{name}")) && !pattern.contains(counter))
        return QCoreApplication::translate("NamePattern", "Two pictures could get the same name: use {name} or "
                                                          "{counter} in the pattern.");
    return {};
}

CopyNameFields ReadNameFields(const QString& originals, const QString& picture, int nCounter, CRect rcBox, bool bRead)
{
    const QString path = JoinPath(originals, picture);
    CopyNameFields fields{picture, GetNamePart(GetFolderPart(path)), {}, nCounter, {}};
    // The date and size stay unset, which does no harm when the pattern uses neither.
    if (!bRead)
        return fields;
    // A small read is enough: it carries the picture's metadata and its full size.
    const PictureRead read = ReadPicture(path, QSize(64, 64));
    fields.taken = TimeTaken(read.img, path);
    // The size is that of the copy fitted into rcBox, worked out from the full size and not from
    // the small read.
    if (read.img.isValid())
        fields.size = FittedSize(FullPictureSize(read.img), rcBox);
    return fields;
}

QStringList PatternedCopyNames(const QString& pattern, const QString& originals, const QStringList& pictures, CRect rcBox)
{
    // Decided once for the whole list, so a pattern without these tokens opens no picture here.
    const bool bRead = PatternReadsPictures(pattern);
    QStringList names;
    names.reserve(pictures.size());
    // The counter is the place in the list, from 1: names is still empty when the first picture is
    // named.
    for (const QString& picture : pictures)
        names << PatternedCopyName(pattern, ReadNameFields(originals, picture, int(names.size()) + 1, rcBox, bRead));
    return names;
}
