/*
 * Fills one translation column of every ayah from a Tanzil XML file and records the translation's
 * caption and credit. ApplyTanzilTranslation streams the XML, keeps the first comment as the
 * header, and tracks the current sura index. It writes each aya's trimmed text, after
 * FoldPresentationForms, into the row AyahKeys::Take gives and the column Column picks. RequireAll
 * then checks coverage, and HeaderSource builds the source row from "Field: value" lines of the
 * header.
 */
#include "TanzilTranslation.h"

#include "AyahKeys.h"
#include "BuildError.h"
#include "Credits.h"
#include "InputFile.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Two code points inside the first range are left out and so stay unchanged.
bool IsPresentationForm(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0xFB50 && u <= 0xFDFF && u != 0xFD3E && u != 0xFD3F) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}

QString HeaderField(const QString& comment, const QString& name) {
    // The pattern works line by line and allows a leading '#'. The name is inserted as written, so
    // "Last Update" matches its blank literally. The lazy group and \s*$ trim the value, and only
    // the first matching line counts.
    const QRegularExpression field("^#?\\s*" + name + ":\\s*(.+?)\\s*$",
                                   QRegularExpression::MultilineOption);
    return field.match(comment).captured(1);
}

bool IsLatin(const QString& text) {
    // Below U+0250 covers Basic Latin through Latin Extended-B; an empty name is not Latin, so the
    // translator is used instead.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
}

SourceRow HeaderSource(const QString& comment, TranslationSlot slot, const QString& path) {
    // Indexed by the enum's value, so this order must match TranslationSlot.
    static const char* const kSlots[] = {"UT1", "UT", "ET", "ET1"};
    const QString translator = HeaderField(comment, "Translator");
    const QString language = HeaderField(comment, "Language");
    const QString name = HeaderField(comment, "Name");
    if (translator.isEmpty() || language.isEmpty()) {
        FailInput(path, 0, "the header names no Translator or no Language");
    }
    // Example: language "Urdu" and a name in Arabic script give "Urdu - " followed by the
    // translator.
    const QString caption = language + " - " + (IsLatin(name) ? name : translator);
    QString credit = language + " translation by " + translator;
    // Optional fields are appended in this fixed order, each as "; Field: value".
    for (const char* field : {"ID", "Last Update", "Source"}) {
        const QString value = HeaderField(comment, field);
        if (!value.isEmpty()) {
            credit += QString("; %1: %2").arg(field, value);
        }
    }
    return {kSlots[int(slot)], caption, credit,
            "Tanzil translations: non-commercial use with attribution (not stated in the file)"};
}

QString& Column(AyahRow& row, TranslationSlot slot) {
    switch (slot) {
        case TranslationSlot::UT1:
            return row.UT1;
        case TranslationSlot::UT:
            return row.UT;
        case TranslationSlot::ET:
            return row.ET;
        case TranslationSlot::ET1:
            // ET1 leaves the switch and returns below, which also covers any other value of the
            // enum.
            break;
    }
    return row.ET1;
}

int IntAttribute(const QXmlStreamReader& xml, const char* name, const QString& path) {
    bool ok = false;
    // A missing attribute reads as empty and fails toInt, so it is reported like a non-numeric
    // one.
    const int v = xml.attributes().value(name).toInt(&ok);
    if (!ok) {
        FailInput(path, int(xml.lineNumber()),
                  QString("<%1> without a numeric %2").arg(xml.name().toString(), name));
    }
    return v;
}

}  // namespace

QString FoldPresentationForms(const QString& text, int* folded) {
    QString out;
    for (QChar c : text) {
        if (IsPresentationForm(c)) {
            // One folded character may expand to several; `folded` counts source characters, not
            // the length added.
            out += QString(c).normalized(QString::NormalizationForm_KC);
            // The counter is added to, never reset, so the caller starts it at 0.
            ++*folded;
        } else {
            out += c;
        }
    }
    return out;
}

int ApplyTanzilTranslation(Content& content, TranslationSlot slot, const QString& path) {
    QXmlStreamReader xml(ReadInputText(path));
    AyahKeys keys(content);
    QString header;
    int surah = 0, folded = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only the first comment is taken as the header; later comments are ignored.
        if (xml.isComment() && header.isEmpty()) {
            header = xml.text().toString();
        } else if (xml.isStartElement() && xml.name() == u"sura") {
            surah = IntAttribute(xml, "index", path);
        } else if (xml.isStartElement() && xml.name() == u"aya") {
            // The line is read at the start tag, so errors point at this aya.
            const int line = int(xml.lineNumber());
            const int ayah = IntAttribute(xml, "index", path);
            const QString text = xml.attributes().value("text").toString().trimmed();
            if (text.isEmpty()) {
                FailInput(path, line, QString("ayah %1:%2 has no text").arg(surah).arg(ayah));
            }
            Column(content.ayahs[keys.Take(surah, ayah, path, line)], slot) =
                FoldPresentationForms(text, &folded);
        }
    }
    // On a parse error the loop ends, but rows written before the error stay in `content`.
    if (xml.hasError()) {
        FailInput(path, int(xml.lineNumber()), "not well-formed XML: " + xml.errorString());
    }
    keys.RequireAll(path);
    // The source is set only after every ayah has been checked.
    SetSource(content, HeaderSource(header, slot, path));
    return folded;
}
