#include <gtest/gtest.h>
#include <hb.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/FontTables.h"
#include "platform/NastaliqFont.h"
#include "platform/RichEdit.h"

// Nastaliq text drawn by a rich text view is compared with the same text shaped by HarfBuzz
// alone from the unmodified font file (as hb-view draws it). The renderings are saved in
// the build folder under test-artefacts/.

namespace {

const QString Bismillah =
    u"\u0634\u0631\u0648\u0639 \u0627\u0644\u0644\u06C1 \u06A9\u06D2 \u0646\u0627\u0645 "
    u"\u0633\u06D2 \u062C\u0648 \u0628\u0691\u0627 \u0645\u06C1\u0631\u0628\u0627\u0646 "
    u"\u0646\u06C1\u0627\u06CC\u062A \u0631\u062D\u0645 \u0648\u0627\u0644\u0627 \u06C1\u06D2  "
    u"\uFD3F\uFD3E"_qs;

const QString Paragraph =
    u"قرآن مجید کی تلاوت دل کو سکون دیتی ہے اور انسان کو سیدھا راستہ دکھاتی ہے۔ ہر روز "
    u"تھوڑا سا وقت نکال کر اس کے معنی پر غور کرنا چاہیے، تاکہ اس کی تعلیمات ہماری زندگی "
    u"کا حصہ بن جائیں۔ بچوں کو بھی شروع ہی سے یہ عادت ڈالنی چاہیے کہ وہ صبح سویرے اٹھ کر "
    u"پڑھیں اور جو کچھ سیکھیں اسے دوسروں تک پہنچائیں۔ سورۃ بقرہ کی آیت الکرسی میں اللہ کی "
    u"صفات کا ذکر ہے جن پر ایمان لانا ضروری ہے۔"_qs;

QString NotoNastaliqFile() {
    return QStandardPaths::locate(QStandardPaths::FontsLocation,
                                  "truetype/noto/NotoNastaliqUrdu-Regular.ttf");
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SaveArtefact(const QImage& image, const QString& name) {
    const QString dir = QString(ZIRVAN_BINARY_DIR) + "/test-artefacts";
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

// HarfBuzz shaping of a font file at a pixel size, with no pixel size handed to HarfBuzz:
// anchors are placed at their design coordinates, as hb-view does.
class HarfBuzzShaper {
  public:
    HarfBuzzShaper(const QString& path, qreal pixelSize) {
        hb_blob_t* blob = hb_blob_create_from_file(QFile::encodeName(path).constData());
        hb_face_t* face = hb_face_create(blob, 0);
        font_ = hb_font_create(face);
        const int scale = qRound(pixelSize * 64);
        hb_font_set_scale(font_, scale, scale);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~HarfBuzzShaper() { hb_font_destroy(font_); }
    HarfBuzzShaper(const HarfBuzzShaper&) = delete;
    HarfBuzzShaper& operator=(const HarfBuzzShaper&) = delete;

    // Glyphs of right-to-left `text` placed leftwards from `right` on the baseline `baseline`.
    QGlyphRun Shape(const QString& text, qreal right, qreal baseline, const QRawFont& raw) const {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                            int(text.size()), 0, int(text.size()));
        hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        qreal pen = right;
        for (unsigned i = 0; i < count; ++i)
            pen -= positions[i].x_advance / 64.0;
        QList<quint32> glyphs;
        QList<QPointF> points;
        for (unsigned i = 0; i < count; ++i) {
            glyphs.append(infos[i].codepoint);
            points.append(QPointF(pen + positions[i].x_offset / 64.0,
                                  baseline - positions[i].y_offset / 64.0));
            pen += positions[i].x_advance / 64.0;
        }
        hb_buffer_destroy(buffer);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(points);
        return run;
    }

  private:
    hb_font_t* font_;
};

struct Renderings {
    QImage view;      // the text view as Qt paints it
    QImage harfBuzz;  // the same lines shaped by HarfBuzz alone
};

// Shows `text` right-to-left in a text view of `size` in `font`, grabs what it paints, and
// draws each of its display lines again from HarfBuzz's shaping of the line's text, starting
// where the view's line starts. The glyph images come from the view's own font, so the two
// differ only in where glyphs are placed.
Renderings Render(const QString& text, const QFont& font, QSize size) {
    RichEdit edit;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit.setPalette(palette);
    edit.setFrameStyle(QFrame::NoFrame);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.resize(size);
    edit.setFont(font);
    edit.SetText(text);
    edit.SetDirection(Qt::RightToLeft);

    Renderings out;
    out.view = edit.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    out.harfBuzz = QImage(out.view.size(), QImage::Format_RGB32);
    out.harfBuzz.fill(Qt::white);

    const QRawFont raw = QRawFont::fromFont(font);
    const HarfBuzzShaper shaper(NotoNastaliqFile(), raw.pixelSize());
    QPainter painter(&out.harfBuzz);
    painter.setPen(Qt::black);
    const QTextBlock block = edit.document()->firstBlock();
    const QPointF origin = edit.document()->documentLayout()->blockBoundingRect(block).topLeft();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QString lineText = text.mid(line.textStart(), line.textLength());
        const qreal right = origin.x() + line.cursorToX(line.textStart());
        const qreal baseline = origin.y() + line.y() + line.ascent();
        painter.drawGlyphRun(QPointF(), shaper.Shape(lineText, right, baseline, raw));
    }
    return out;
}

// Ink of each pixel, 0 (white) to 255 (black), after a 3 x 3 box blur that forgives the
// sub-pixel differences of anti-aliasing.
QList<int> BlurredInk(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    QList<int> ink(w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = qBound(0, x + dx, w - 1), sy = qBound(0, y + dy, h - 1);
                    sum += 255 - grey.constScanLine(sy)[sx];
                }
            ink[y * w + x] = sum / 9;
        }
    return ink;
}

// Share of the ink that the two images do not have in common: sum |a - b| / sum (a + b) over
// the blurred inks. 0 for identical images, 1 for text that nowhere overlaps.
double InkDifference(const QImage& a, const QImage& b) {
    const QList<int> inkA = BlurredInk(a), inkB = BlurredInk(b);
    double differing = 0, total = 0;
    for (int i = 0; i < inkA.size(); ++i) {
        differing += std::abs(inkA[i] - inkB[i]);
        total += inkA[i] + inkB[i];
    }
    return total > 0 ? differing / total : 0;
}

// Renderings that differ by anti-aliasing alone stay below this (measured: 0.03 to 0.045);
// the same text moved by one whole pixel lies above it, and glyphs displaced as Qt places the
// unmodified font lie far above it (about 0.7).
constexpr double AntiAliasingOnly = 0.06;

QImage Shifted(const QImage& image, QPoint by) {
    QImage out(image.size(), image.format());
    out.fill(Qt::white);
    QPainter(&out).drawImage(by, image);
    return out;
}

class NastaliqRender : public ::testing::Test {
  protected:
    void SetUp() override {
        if (NotoNastaliqFile().isEmpty())
            GTEST_SKIP() << "Noto Nastaliq Urdu is not installed";
        QString error;
        ASSERT_TRUE(RegisterNastaliqFont(&error)) << error.toStdString();
    }
    static QFont Font(const QString& family, int pixelSize) {
        QFont font(family);
        font.setPixelSize(pixelSize);
        return font;
    }
};

TEST_F(NastaliqRender, RegisteredFamilyIsTheCorrectedNotoFace) {
    const QFont font = Font(NastaliqFamily, 20);
    EXPECT_EQ(QFontInfo(font).family(), NastaliqFamily);
    EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(QChar(0x06C1)));
}

TEST_F(NastaliqRender, TextViewDrawsNastaliqAsHarfBuzzDoes) {
    struct Case {
        const char* name;
        QString text;
        int pixelSize;
        QSize size;
    } cases[] = {
        {"bismillah-40px", Bismillah, 40, {940, 140}},
        {"bismillah-19px", Bismillah, 19, {460, 80}},
        {"paragraph-24px", Paragraph, 24, {560, 520}},
    };
    for (const Case& c : cases) {
        const Renderings fixed = Render(c.text, Font(NastaliqFamily, c.pixelSize), c.size);
        const double difference = InkDifference(fixed.view, fixed.harfBuzz);
        SaveArtefact(fixed.view, QString("nastaliq-%1-view").arg(c.name));
        SaveArtefact(fixed.harfBuzz, QString("nastaliq-%1-harfbuzz").arg(c.name));
        EXPECT_LE(difference, AntiAliasingOnly) << c.name;
        std::printf("%s: corrected face differs by %.4f\n", c.name, difference);
    }
}

// Documents the fault the corrected face removes: Qt places the glyphs of the installed
// font away from where HarfBuzz puts them.
TEST_F(NastaliqRender, InstalledFontIsMisplacedByQt) {
    const Renderings naive = Render(Bismillah, Font("Noto Nastaliq Urdu", 40), {940, 140});
    const double difference = InkDifference(naive.view, naive.harfBuzz);
    SaveArtefact(naive.view, "nastaliq-bismillah-40px-installed-font-view");
    EXPECT_GT(difference, 4 * AntiAliasingOnly);
    std::printf("installed font differs by %.4f\n", difference);
}

TEST_F(NastaliqRender, OnePixelDisplacementExceedsTheThreshold) {
    const QImage reference = Render(Bismillah, Font(NastaliqFamily, 40), {940, 140}).harfBuzz;
    for (QPoint by : {QPoint(1, 0), QPoint(0, 1)})
        EXPECT_GT(InkDifference(reference, Shifted(reference, by)), AntiAliasingOnly);
}

TEST(FontTables, DesignAnchorsReplaceOnlyContourPointAnchors) {
    const QByteArray original = ReadFile(NotoNastaliqFile());
    if (original.isEmpty())
        GTEST_SKIP() << "Noto Nastaliq Urdu is not installed";
    QByteArray font = original;
    const int changed = UseDesignAnchors(font);
    EXPECT_GT(changed, 0);
    ASSERT_EQ(font.size(), original.size());
    int bytesChanged = 0;
    for (int i = 0; i < font.size(); ++i)
        if (font[i] != original[i]) {
            ++bytesChanged;
            EXPECT_EQ(int(original[i]), 2);  // the low byte of the anchor format
            EXPECT_EQ(int(font[i]), 1);
        }
    EXPECT_EQ(bytesChanged, changed);
    EXPECT_EQ(UseDesignAnchors(font), 0);
}

TEST(FontTables, UnreadableDataIsLeftAlone) {
    const QByteArray font = ReadFile(NotoNastaliqFile());
    const QByteArray cases[] = {QByteArray(), "not a font at all", font.left(64),
                                QByteArray(4, '\0') + QByteArray(60, '\xFF')};
    for (const QByteArray& data : cases) {
        QByteArray copy = data;
        EXPECT_EQ(UseDesignAnchors(copy), -1);
        EXPECT_FALSE(RenameFamily(copy, "Renamed"));
        EXPECT_EQ(copy, data);
    }
}

TEST(FontTables, RenamedFontRegistersUnderItsNewFamily) {
    QByteArray font = ReadFile(NotoNastaliqFile());
    if (font.isEmpty())
        GTEST_SKIP() << "Noto Nastaliq Urdu is not installed";
    ASSERT_TRUE(RenameFamily(font, "Renamed Nastaliq Test"));
    const int id = QFontDatabase::addApplicationFontFromData(font);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Renamed Nastaliq Test"});
    EXPECT_TRUE(QFontDatabase::styles("Renamed Nastaliq Test").contains("Regular"));
    QFontDatabase::removeApplicationFont(id);
}

TEST(NastaliqFont, MissingFileIsReportedNotRegistered) {
    QString error;
    EXPECT_FALSE(RegisterWithDesignAnchors("/nonexistent/font.ttf", "Never", &error));
    EXPECT_TRUE(error.contains("/nonexistent/font.ttf")) << error.toStdString();
}

}  // namespace
