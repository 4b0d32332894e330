/*
 * Edits a TrueType or OpenType font held in memory. UseDesignAnchors walks the GPOS lookups with
 * AnchorFinder, collects the offset of every anchor table, and rewrites format 2 anchors as format
 * 1. RenameFamily reads the style from the name table, builds a new name table for the given
 * family, appends it to the font and repoints the directory record at it. All reads go through
 * Reader, which bounds-checks each offset, so callers test Ok() before trusting what they read.
 */
#include "platform/FontTables.h"

#include <QSet>
#include <QtEndian>

namespace {

// Big-endian reads that check every offset; a read outside the data yields 0 and marks the
// reader as failed, so damaged fonts are refused instead of read out of bounds.
class Reader {
  public:
    explicit Reader(const QByteArray& data) : data_(data) {}

    quint16 U16(qint64 at) {
        // With size 10, an offset of 9 fails here instead of reading a byte past the end.
        if (at < 0 || at + 2 > data_.size())
            return Fail();
        return qFromBigEndian<quint16>(data_.constData() + at);
    }
    quint32 U32(qint64 at) {
        if (at < 0 || at + 4 > data_.size())
            return Fail();
        return qFromBigEndian<quint32>(data_.constData() + at);
    }
    bool Ok() const { return ok_; }

  private:
    // Failure is sticky: ok_ never returns to true, so one check after a series of reads covers
    // them all.
    quint32 Fail() {
        ok_ = false;
        return 0;
    }
    // Holds a reference, so the Reader must not outlive the array it reads.
    const QByteArray& data_;
    bool ok_ = true;
};

// Packs four characters big-endian, as table tags are stored; for example, OTTO becomes
// 0x4F54544F.
constexpr quint32 Tag(const char (&name)[5]) {
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 |
           quint32(quint8(name[2])) << 8 | quint32(quint8(name[3]));
}

// Offset of the table directory record of `tag`, or -1. Font collections are not read.
qint64 TableRecord(Reader& in, quint32 tag) {
    // Any other start, such as a collection header, gives -1.
    const quint32 version = in.U32(0);
    if (version != 0x00010000 && version != Tag("OTTO") && version != Tag("true"))
        return -1;
    const int tables = in.U16(4);
    for (int i = 0; i < tables && in.Ok(); ++i) {
        // Records are 16 bytes after a 12-byte header: the tag, then a checksum at +4, an offset
        // at +8 and a length at +12, which the callers read and write.
        const qint64 record = 12 + 16 * qint64(i);
        if (in.U32(record) == tag)
            return in.Ok() ? record : -1;
    }
    return -1;
}

// Collects the offsets of all anchor tables reachable from the GPOS lookups.
class AnchorFinder {
  public:
    explicit AnchorFinder(Reader& in) : in_(in) {}

    QSet<qint64> Find(qint64 gpos) {
        // The lookup list offset sits at byte 8 of the GPOS header and counts from its start; each
        // later offset counts from the table that holds it.
        const qint64 lookups = gpos + in_.U16(gpos + 8);
        const int count = in_.U16(lookups);
        for (int i = 0; i < count && in_.Ok(); ++i) {
            const qint64 lookup = lookups + in_.U16(lookups + 2 + 2 * i);
            const int type = in_.U16(lookup);
            const int subtables = in_.U16(lookup + 4);
            for (int j = 0; j < subtables && in_.Ok(); ++j)
                Subtable(type, lookup + in_.U16(lookup + 6 + 2 * j));
        }
        return anchors_;
    }

  private:
    enum { Cursive = 3, MarkToBase = 4, MarkToLigature = 5, MarkToMark = 6, Extension = 9 };

    void Subtable(int type, qint64 at) {
        switch (type) {
            case Extension:
                // An extension names the real type at +2 and a 32-bit offset at +4. A nested
                // extension is skipped, so the recursion goes at most one level deep.
                if (in_.U16(at + 2) != Extension)
                    Subtable(in_.U16(at + 2), at + in_.U32(at + 4));
                break;
            case Cursive:
                // Each entry-exit record is 4 bytes and holds two anchor offsets relative to the
                // subtable.
                for (int i = 0, n = in_.U16(at + 4); i < n && in_.Ok(); ++i) {
                    Anchor(at, in_.U16(at + 6 + 4 * i));      // entry
                    Anchor(at, in_.U16(at + 6 + 4 * i + 2));  // exit
                }
                break;
            case MarkToBase:
            case MarkToMark:
                // Takes the mark array at +8 and the base or mark-2 array at +10; the mark class
                // count at +6 gives the width of each row.
                MarkArray(at + in_.U16(at + 8));
                AnchorMatrix(at + in_.U16(at + 10), in_.U16(at + 6));
                break;
            case MarkToLigature: {
                MarkArray(at + in_.U16(at + 8));
                const qint64 ligatures = at + in_.U16(at + 10);
                // Every ligature attachment in the ligature array is a matrix with that same class
                // count.
                for (int i = 0, n = in_.U16(ligatures); i < n && in_.Ok(); ++i)
                    AnchorMatrix(ligatures + in_.U16(ligatures + 2 + 2 * i), in_.U16(at + 6));
                break;
            }
            default:
                break;
        }
    }
    // A mark array: per mark a class and an anchor offset.
    void MarkArray(qint64 at) {
        for (int i = 0, n = in_.U16(at); i < n && in_.Ok(); ++i)
            Anchor(at, in_.U16(at + 2 + 4 * i + 2));
    }
    // A base array, mark-2 array or ligature attachment: rows of one anchor offset per class.
    void AnchorMatrix(qint64 at, int classes) {
        // Rows times classes; for example, 3 rows and 2 classes give 6 offsets. The qint64 product
        // cannot overflow for 16-bit counts.
        const qint64 cells = qint64(in_.U16(at)) * classes;
        for (qint64 i = 0; i < cells && in_.Ok(); ++i)
            Anchor(at, in_.U16(at + 2 + 2 * i));
    }
    void Anchor(qint64 base, quint16 offset) {
        // A zero offset is an empty cell. The set keeps an anchor shared by several records only
        // once.
        if (offset != 0)
            anchors_.insert(base + offset);
    }

    Reader& in_;
    QSet<qint64> anchors_;
};

void PutU16(QByteArray& data, qint64 at, quint16 value) {
    // Writes without a bounds check, so the offset plus its width must lie inside the array.
    qToBigEndian(value, data.data() + at);
}

void PutU32(QByteArray& data, qint64 at, quint32 value) {
    qToBigEndian(value, data.data() + at);
}

// The Windows English (United States) string of name `id`, or an empty string.
QString NameString(Reader& in, const QByteArray& font, qint64 table, int id) {
    // Name records are 12 bytes from offset 6, each holding platform, encoding, language, name id,
    // length and string offset as 16-bit values.
    const int count = in.U16(table + 2);
    const qint64 strings = table + in.U16(table + 4);
    for (int i = 0; i < count && in.Ok(); ++i) {
        const qint64 record = table + 6 + 12 * i;
        if (in.U16(record) != 3 || in.U16(record + 2) != 1 || in.U16(record + 4) != 0x409 ||
            in.U16(record + 6) != id)
            continue;
        const qint64 at = strings + in.U16(record + 10);
        const int length = in.U16(record + 8);
        // The whole string range is checked before the per-character reads.
        if (!in.Ok() || at + length > font.size())
            return {};
        QString text;
        // Strings are UTF-16 big-endian, two bytes per QChar; an odd trailing byte is dropped.
        for (int k = 0; k + 1 < length; k += 2)
            text += QChar(in.U16(at + k));
        return text;
    }
    return {};
}

QByteArray NameTable(const QString& family, const QString& style) {
    // Every space is dropped; for example, family My Font with style Bold gives MyFont-Bold.
    QString postScript = family + "-" + style;
    postScript.remove(' ');
    const QString names[] = {family, style, family + " " + style, postScript};
    const quint16 ids[] = {1, 2, 4, 6};
    const int count = 4;
    QByteArray strings;
    // A 6-byte header (format 0, count, string offset) is followed by 12 bytes per record, so with
    // four records the strings start at byte 54.
    QByteArray table(6 + 12 * count, '\0');
    PutU16(table, 2, count);
    PutU16(table, 4, table.size());
    for (int i = 0; i < count; ++i) {
        const qint64 record = 6 + 12 * i;
        const quint16 fields[] = {
            3, 1, 0x409, ids[i], quint16(2 * names[i].size()), quint16(strings.size())};
        for (int f = 0; f < 6; ++f)
            PutU16(table, record + 2 * f, fields[f]);
        for (QChar c : names[i]) {
            strings.append(char(c.unicode() >> 8));
            strings.append(char(c.unicode() & 0xFF));
        }
    }
    return table + strings;
}

void PadToFour(QByteArray& data) {
    while (data.size() % 4 != 0)
        data.append('\0');
}

quint32 CheckSum(const QByteArray& table) {
    // The copy is padded to a multiple of 4 and summed as big-endian 32-bit words, wrapping on
    // overflow as unsigned sums do.
    QByteArray padded = table;
    PadToFour(padded);
    quint32 sum = 0;
    for (qint64 i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

}  // namespace

int UseDesignAnchors(QByteArray& font) {
    Reader in(font);
    const qint64 record = TableRecord(in, Tag("GPOS"));
    if (record < 0)
        return -1;
    // This table offset counts from the start of the font.
    const qint64 gpos = in.U32(record + 8);
    const QSet<qint64> anchors = AnchorFinder(in).Find(gpos);
    if (!in.Ok())
        return -1;
    int changed = 0;
    for (qint64 anchor : anchors) {
        // Only format 2 anchors are changed; any other format, or an unreadable offset, is left as
        // it is.
        if (in.U16(anchor) != 2 || !in.Ok())
            continue;
        // Only the format field is rewritten and the table keeps its size, so the trailing point
        // field stays in the bytes.
        PutU16(font, anchor, 1);
        ++changed;
    }
    // -1 means a missing or damaged GPOS; otherwise the result is the number of anchors changed,
    // which may be 0.
    return changed;
}

bool RenameFamily(QByteArray& font, const QString& family) {
    Reader in(font);
    const qint64 record = TableRecord(in, Tag("name"));
    if (record < 0)
        return false;
    // The name table's offset is read from the directory record at +8.
    QString style = NameString(in, font, in.U32(record + 8), 2);
    if (!in.Ok())
        return false;
    // A missing or empty style string falls back to Regular.
    if (style.isEmpty())
        style = "Regular";
    const QByteArray table = NameTable(family, style);
    // Padding first puts the new table on a 4-byte boundary, and its offset is the padded size.
    PadToFour(font);
    // The directory entry now points at the appended table; the old name table bytes stay in place
    // but are no longer referenced.
    PutU32(font, record + 4, CheckSum(table));
    PutU32(font, record + 8, font.size());
    PutU32(font, record + 12, table.size());
    font += table;
    // Pads after the table so the font's length stays a multiple of 4.
    PadToFour(font);
    return true;
}
