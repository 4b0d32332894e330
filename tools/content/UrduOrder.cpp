#include "UrduOrder.h"

#include "AyahText.h"

#include <QList>
#include <vector>

namespace {

const char16_t kAlphabet[] = u"آابپتٹثجچحخدڈذرڑزژسشصضطظعغفقکگلمنںوہھءیے";

// The rank of each letter (a blank first); letters outside the alphabet follow it in code point
// order.
std::vector<int> Key(const QString& text) {
    std::vector<int> key;
    const QString simple = SimpleAyah(text.startsWith(u'\u0622') ? text.mid(1) : text);
    if (text.startsWith(u'\u0622')) {
        key.push_back(0);
    }
    for (QChar c : simple) {
        if (c == u' ') {
            key.push_back(-1);  // a shorter word sorts before its longer forms
            continue;
        }
        const char16_t u = c.unicode() == u'\u0626' ? u'\u06CC' : c.unicode();
        const char16_t* at =
            std::char_traits<char16_t>::find(kAlphabet, std::size(kAlphabet) - 1, u);
        key.push_back(at ? int(at - kAlphabet) : 0x10000 + u);
    }
    return key;
}

}  // namespace

bool UrduLess(const QString& a, const QString& b) {
    const std::vector<int> ka = Key(a), kb = Key(b);
    return ka != kb ? ka < kb : a < b;
}
