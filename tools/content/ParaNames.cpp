/*
 * Looks up the Arabic name of a para by its 1-based number in a fixed table of 30 entries.
 */
#include "ParaNames.h"

namespace {

const char16_t* const kNames[30] = {
    u"الم",        u"سيقول",    u"تلك الرسل",     u"لن تنالوا",   u"والمحصنات",   u"لا يحب الله",
    u"وإذا سمعوا", u"ولو أننا", u"قال الملأ",     u"واعلموا",     u"يعتذرون",     u"وما من دابة",
    u"وما أبرئ",   u"ربما",     u"سبحان الذي",    u"قال ألم",     u"اقترب للناس", u"قد أفلح",
    u"وقال الذين", u"أمن خلق",  u"اتل ما أوحي",   u"ومن يقنت",    u"وما لي",      u"فمن أظلم",
    u"إليه يرد",   u"حم",       u"قال فما خطبكم", u"قد سمع الله", u"تبارك الذي",  u"عم",
};

}  // namespace

QString ParaName(int paraID) {
    // Numbers outside 1 to 30 give an empty string rather than reading past the table.
    return paraID >= 1 && paraID <= 30 ? QString::fromUtf16(kNames[paraID - 1]) : QString();
}
