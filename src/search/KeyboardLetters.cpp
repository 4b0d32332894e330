#include "search/KeyboardLetters.h"

namespace {

struct LetterForm {
    char16_t form;
    char16_t typed;
};

constexpr LetterForm kForms[] = {
    {u'\u064A', u'\u06CC'},  // yeh
    {u'\u0649', u'\u06CC'},  // alef maksura
    {u'\u066E', u'\u06CC'},  // dotless beh, the Indo-Pak tooth of a yeh
    {u'\u0643', u'\u06A9'},  // kaf
    {u'\u06AA', u'\u06A9'},  // swash kaf
    {u'\u0647', u'\u06C1'},  // heh
    {u'\u0629', u'\u06C3'},  // teh marbuta
    {u'\u0671', u'\u0627'},  // alef wasla
    {u'\u0622', u'\u0627'},  // alef with madda above
    {u'\u0623', u'\u0627'},  // alef with hamza above
    {u'\u0625', u'\u0627'},  // alef with hamza below
    {u'\u0674', u'\u0621'},  // high hamza
};

}  // namespace

const QString YehTeeth = QStringLiteral(u"\u066E\u064A\u06CC");
const QString YehHamzaMarks = QStringLiteral(u"\u0654\u0655");

char16_t KeyboardLetter(char16_t c) {
    for (const LetterForm& f : kForms) {
        if (f.form == c) {
            return f.typed;
        }
    }
    return c;
}

QString LetterForms(char16_t letter) {
    QString forms(QChar{letter});
    for (const LetterForm& f : kForms) {
        if (f.typed == letter) {
            forms += QChar(f.form);
        }
    }
    return forms;
}
