#include <QComboBox>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "content/ContentSources.h"
#include "shell/Main.h"
#include "views/ChooserEntries.h"

// The translation chooser names the translators of the content at hand (its t_source
// table); a translation whose column holds no text is a disabled entry, and one whose
// translator an entry above already names (the same translation in two columns) is not
// listed.
namespace {

struct Translation {
    const char* column;
    const char* language;
};

const Translation kTranslations[] = {
    {"UT1", "Urdu"}, {"UT", "Urdu"}, {"ET", "English"}, {"ET1", "English"}};

bool HasText(ContentQuery& query, const QString& column) {
    query.SetSQL(QStringLiteral("SELECT 1 FROM t_ayah WHERE %1 <> '' LIMIT 1").arg(column));
    try {
        query.Open();
    } catch (const ContentError&) {
        return false;
    }
    const bool found = !query.Eof();
    query.Close();
    return found;
}

// The caption stored for the slot, or the language alone.
QString Caption(ContentQuery& query, const Translation& translation) {
    const QString caption = SourceCaption(query, QString::fromLatin1(translation.column));
    return caption.isEmpty() ? QString::fromLatin1(translation.language) : caption;
}

}  // namespace

// Fills cbTrans; a stored choice of a translation that is not listed becomes the first
// one that is.
void TfMain::LoadTransChooser() {
    cbTrans->clear();
    QStringList listed;
    for (const Translation& translation : kTranslations) {
        const bool present = HasText(*ABSQuery1, QString::fromLatin1(translation.column));
        const QString caption = present ? Caption(*ABSQuery1, translation)
                                        : QString::fromLatin1(translation.language) +
                                              QStringLiteral(" - not in this content");
        cbTrans->addItem(caption);
        const int index = cbTrans->count() - 1;
        if (!present) {
            DisableEntry(cbTrans, index);
        } else if (listed.contains(caption)) {
            HideEntry(cbTrans, index);
        } else {
            listed << caption;
        }
    }
    if (!EntryEnabled(cbTrans, iTrans)) {
        for (int index = 0; index < cbTrans->count(); ++index) {
            if (EntryEnabled(cbTrans, index)) {
                iTrans = index;
                break;
            }
        }
    }
}
