// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HeifLayout.h"

#include <QByteArrayView>
#include <QList>
#include <algorithm>
#include <optional>

namespace {

// Big-endian fields read one after another from a span of the file; a read past its end
// yields 0 and leaves the reader failed.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView data) : m_data(data) {}

    quint64 Field(qsizetype bytes)
    {
        if (bytes > m_data.size() - m_at) {
            m_bFailed = true;
            m_at = m_data.size();
            return 0;
        }
        quint64 value = 0;
        for (qsizetype i = 0; i < bytes; ++i)
            value = value << 8 | uchar(m_data[m_at++]);
        return value;
    }

    QByteArrayView Bytes(qsizetype count)
    {
        const qsizetype start = m_at;
        Field(count);
        return m_bFailed ? QByteArrayView() : m_data.sliced(start, count);
    }

    qsizetype Position() const { return m_at; }
    bool AtEnd() const { return m_at == m_data.size(); }
    bool Failed() const { return m_bFailed; }

private:
    QByteArrayView m_data;
    qsizetype m_at = 0;
    bool m_bFailed = false;
};

struct Box {
    QByteArrayView type;
    QByteArrayView body;
};

// The boxes directly inside data, up to the first one that runs past its end.
QList<Box> Boxes(QByteArrayView data)
{
    QList<Box> boxes;
    FieldReader reader(data);
    while (!reader.AtEnd()) {
        const qsizetype start = reader.Position();
        quint64 size = reader.Field(4);
        const QByteArrayView type = reader.Bytes(4);
        if (size == 1)
            size = reader.Field(8);
        else if (size == 0)
            size = quint64(data.size() - start);  // the box runs to the end
        const qsizetype header = reader.Position() - start;
        if (reader.Failed() || size < quint64(header) || size > quint64(data.size() - start))
            break;
        boxes.append({type, data.sliced(reader.Position(), qsizetype(size) - header)});
        reader.Bytes(qsizetype(size) - header);
    }
    return boxes;
}

QByteArrayView Body(const QList<Box>& boxes, QByteArrayView type)
{
    for (const Box& box : boxes)
        if (box.type == type)
            return box.body;
    return {};
}

std::optional<quint32> PrimaryItem(QByteArrayView pitm)
{
    FieldReader reader(pitm);
    const quint64 version = reader.Field(4) >> 24;
    const quint32 item = quint32(reader.Field(version == 0 ? 2 : 4));
    return reader.Failed() ? std::nullopt : std::optional(item);
}

// The four-character type of an item, from the item information box.
std::optional<QByteArrayView> ItemType(QByteArrayView iinf, quint32 item)
{
    FieldReader reader(iinf);
    const quint64 version = reader.Field(4) >> 24;
    reader.Field(version == 0 ? 2 : 4);  // the entry count; the boxes that follow are the entries
    if (reader.Failed())
        return std::nullopt;
    for (const Box& box : Boxes(iinf.sliced(reader.Position()))) {
        FieldReader entry(box.body);
        const quint64 entryVersion = entry.Field(4) >> 24;
        if (box.type != "infe" || entryVersion < 2)
            continue;  // older entries carry no item type
        const quint32 id = quint32(entry.Field(entryVersion == 2 ? 2 : 4));
        entry.Field(2);  // protection index
        const QByteArrayView type = entry.Bytes(4);
        if (!entry.Failed() && id == item)
            return type;
    }
    return std::nullopt;
}

// The first bytes (at most limit) of an item's data, gathered from its extents in the file or
// in the item data box, as the item location box places them.
std::optional<QByteArray> ItemData(QByteArrayView file, QByteArrayView iloc, QByteArrayView idat, quint32 item, qsizetype limit)
{
    FieldReader reader(iloc);
    const quint64 version = reader.Field(4) >> 24;
    const quint64 sizes = reader.Field(2);
    const qsizetype offsetSize = qsizetype(sizes >> 12 & 15), lengthSize = qsizetype(sizes >> 8 & 15);
    const qsizetype baseSize = qsizetype(sizes >> 4 & 15), indexSize = version > 0 ? qsizetype(sizes & 15) : 0;
    const quint64 count = reader.Field(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < count && !reader.Failed(); ++i) {
        const quint64 id = reader.Field(version < 2 ? 2 : 4);
        const quint64 method = version > 0 ? reader.Field(2) & 15 : 0;
        reader.Field(2);  // data reference index
        const quint64 base = reader.Field(baseSize);
        const quint64 extents = reader.Field(2);
        QByteArray data;
        bool bPlaced = method < 2;
        for (quint64 e = 0; e < extents && !reader.Failed(); ++e) {
            reader.Field(indexSize);
            const quint64 offset = base + reader.Field(offsetSize);
            const quint64 length = reader.Field(lengthSize);
            const QByteArrayView source = method == 0 ? file : idat;
            if (offset > quint64(source.size()) || (length > 0 && length > quint64(source.size()) - offset)) {
                bPlaced = false;
                continue;
            }
            const qsizetype available = length == 0 ? source.size() - qsizetype(offset) : qsizetype(length);  // 0: to the end
            data += source.sliced(qsizetype(offset), std::min(available, limit - data.size()));
        }
        if (id == item && !reader.Failed())
            return bPlaced ? std::optional(data) : std::nullopt;
    }
    return std::nullopt;
}

// Bits read one after another from a network abstraction layer unit, with the bytes that
// keep it from looking like a start code taken out; a read past the end leaves it failed.
class BitReader {
public:
    explicit BitReader(QByteArrayView unit)
    {
        int zeros = 0;
        for (const char byte : unit) {
            if (zeros >= 2 && byte == 3) {
                zeros = 0;
                continue;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            m_bytes += byte;
        }
    }

    quint32 Bits(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i, ++m_at) {
            if (m_at >= quint64(m_bytes.size()) * 8) {
                m_bFailed = true;
                return 0;
            }
            value = value << 1 | (uchar(m_bytes[qsizetype(m_at / 8)]) >> (7 - m_at % 8) & 1);
        }
        return value;
    }

    // An unsigned Exp-Golomb code.
    quint32 Code()
    {
        int zeros = 0;
        while (!m_bFailed && Bits(1) == 0)
            if (++zeros > 31)
                m_bFailed = true;
        return m_bFailed ? 0 : quint32((quint64(1) << zeros) - 1 + Bits(zeros));
    }

    bool Failed() const { return m_bFailed; }

private:
    QByteArray m_bytes;
    quint64 m_at = 0;
    bool m_bFailed = false;
};

// The picture size a sequence parameter set codes, before its conformance window crops it.
std::optional<quint64> CodedPixels(QByteArrayView sps)
{
    BitReader reader(sps);
    reader.Bits(16);  // the unit's header
    reader.Bits(4);   // video parameter set
    const quint32 subLayers = reader.Bits(3);
    reader.Bits(1);
    reader.Bits(96);  // the profile, tier and level of the whole stream
    quint32 present[8] = {};
    for (quint32 i = 0; i < subLayers; ++i)
        present[i] = reader.Bits(2);
    if (subLayers > 0)
        reader.Bits(2 * (8 - int(subLayers)));
    for (quint32 i = 0; i < subLayers; ++i)
        reader.Bits((present[i] & 2 ? 88 : 0) + (present[i] & 1 ? 8 : 0));  // profile, level
    reader.Code();  // sequence parameter set
    if (reader.Code() == 3)  // chroma format 4:4:4
        reader.Bits(1);
    const quint64 width = reader.Code();
    const quint64 height = reader.Code();
    return reader.Failed() ? std::nullopt : std::optional(width * height);
}

// The largest picture the sequence parameter sets of an HEVC configuration box code: after a
// fixed header of 22 bytes, arrays of units, each array of one type.
std::optional<quint64> LargestCodedPixels(QByteArrayView hvcC)
{
    constexpr quint64 kSequenceParameterSet = 33;
    FieldReader reader(hvcC);
    reader.Bytes(22);
    quint64 largest = 0;
    const quint64 arrays = reader.Field(1);
    for (quint64 a = 0; a < arrays && !reader.Failed(); ++a) {
        const quint64 type = reader.Field(1) & 63;
        const quint64 units = reader.Field(2);
        for (quint64 u = 0; u < units && !reader.Failed(); ++u) {
            const QByteArrayView unit = reader.Bytes(qsizetype(reader.Field(2)));
            if (type != kSequenceParameterSet || reader.Failed())
                continue;
            const std::optional<quint64> pixels = CodedPixels(unit);
            if (!pixels)
                return std::nullopt;
            largest = std::max(largest, *pixels);
        }
    }
    return reader.Failed() ? std::nullopt : std::optional(largest);
}

// The largest picture coded in any of the item properties (HEVC configurations among them).
std::optional<quint64> LargestCodedPixelsOfItems(QByteArrayView iprp)
{
    quint64 largest = 0;
    for (const Box& box : Boxes(Body(Boxes(iprp), "ipco"))) {
        if (box.type != "hvcC")
            continue;
        const std::optional<quint64> pixels = LargestCodedPixels(box.body);
        if (!pixels)
            return std::nullopt;
        largest = std::max(largest, *pixels);
    }
    return largest;
}

}  // namespace

bool ReadHeifLayout(const QByteArray& file, HeifLayout& layout)
{
    layout = {};
    const QByteArrayView meta = Body(Boxes(file), "meta");
    if (meta.size() < 4)
        return false;
    const QList<Box> boxes = Boxes(meta.sliced(4));  // after the version and flags
    const std::optional<quint32> primary = PrimaryItem(Body(boxes, "pitm"));
    const std::optional<QByteArrayView> type = primary ? ItemType(Body(boxes, "iinf"), *primary) : std::nullopt;
    const std::optional<quint64> coded = LargestCodedPixelsOfItems(Body(boxes, "iprp"));
    if (!type || !coded)
        return false;
    layout.largestCodedPixels = *coded;
    if (*type != "grid" && *type != "iovl")
        return true;
    // A grid: version, flags, rows and columns less one. An overlay: version, flags, the
    // canvas colour in four 16-bit channels. Then the canvas size, in 32-bit fields when the
    // flags' lowest bit is set and in 16-bit ones otherwise.
    const std::optional<QByteArray> data = ItemData(file, Body(boxes, "iloc"), Body(boxes, "idat"), *primary, 18);
    if (!data)
        return false;
    FieldReader reader(*data);
    reader.Field(1);
    const qsizetype fieldSize = reader.Field(1) & 1 ? 4 : 2;
    if (*type == "grid") {
        const quint32 rows = quint32(reader.Field(1)) + 1;
        const quint32 columns = quint32(reader.Field(1)) + 1;
        layout.gridTiles = rows * columns;
    } else {
        reader.Field(8);
    }
    layout.canvasWidth = quint32(reader.Field(fieldSize));
    layout.canvasHeight = quint32(reader.Field(fieldSize));
    layout.derived = true;
    return !reader.Failed();
}

bool DecodesWithinDeclared(const HeifLayout& layout, quint64 declaredPixels)
{
    constexpr quint64 kPhoneTilePixels = 512 * 512;
    if (layout.largestCodedPixels > 4 * std::max(declaredPixels, kPhoneTilePixels))
        return false;
    if (!layout.derived)
        return true;
    const quint64 canvasPixels = quint64(layout.canvasWidth) * layout.canvasHeight;
    const bool bCovered = layout.gridTiles == 0 || canvasPixels <= layout.gridTiles * layout.largestCodedPixels;
    return canvasPixels <= declaredPixels && bCovered;
}

std::optional<quint64> DeclaredHeifPixels(QByteArrayView metaBody)
{
    if (metaBody.size() < 4)
        return std::nullopt;
    const QByteArrayView iprp = Body(Boxes(metaBody.sliced(4)), "iprp");  // after the version and flags
    quint64 pixels = 0;
    bool bDeclared = false;
    for (const Box& box : Boxes(Body(Boxes(iprp), "ipco"))) {
        if (box.type != "ispe")
            continue;
        FieldReader reader(box.body);
        reader.Field(4);  // version and flags
        const quint64 width = reader.Field(4);
        const quint64 height = reader.Field(4);
        if (reader.Failed())
            return std::nullopt;
        pixels += width * height;
        bDeclared = true;
    }
    return bDeclared ? std::optional(pixels) : std::nullopt;
}
