#include <QStandardItemModel>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "shell/Main.h"

// The translation chooser names the translators of the content at hand (its t_source
// table); a translation whose column holds no text is a disabled entry.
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
    query.SetSQL(QStringLiteral("SELECT Caption FROM t_source WHERE Slot=") + QLatin1Char('\'') +
                 ContentQuery::Quote(QString::fromLatin1(translation.column)) + QLatin1Char('\''));
    QString caption;
    try {
        query.Open();
        caption = query.FieldByName(QStringLiteral("Caption")).AsString();
        query.Close();
    } catch (const ContentError&) {
        query.Close();
    }
    return caption.isEmpty() ? QString::fromLatin1(translation.language) : caption;
}

}  // namespace

// Fills cbTrans; a stored choice of a translation that is not there becomes the first
// one that is.
void TfMain::LoadTransChooser() {
    cbTrans->clear();
    int firstPresent = -1;
    for (const Translation& translation : kTranslations) {
        const QString column = QString::fromLatin1(translation.column);
        const bool present = HasText(*ABSQuery1, column);
        cbTrans->addItem(present ? Caption(*ABSQuery1, translation)
                                 : QString::fromLatin1(translation.language) +
                                       QStringLiteral(" - not in this content"));
        const int index = cbTrans->count() - 1;
        if (present && firstPresent < 0) {
            firstPresent = index;
        }
        if (!present) {
            static_cast<QStandardItemModel*>(cbTrans->model())->item(index)->setEnabled(false);
        }
    }
    const auto* model = static_cast<QStandardItemModel*>(cbTrans->model());
    const bool usable =
        iTrans >= 0 && iTrans < cbTrans->count() && model->item(iTrans)->isEnabled();
    if (!usable && firstPresent >= 0) {
        iTrans = firstPresent;
    }
}
