#include <QComboBox>

#include "content/ContentSources.h"
#include "shell/Main.h"
#include "views/ChooserEntries.h"

// "Indo-Pak Script" is a disabled entry when the content holds no Indo-Pak text (its
// sources name none); a stored choice of it then becomes the Uthmani script.
void TfMain::LoadScriptChooser() {
    if (!SourceCaption(*ABSQuery1, QStringLiteral("indopak")).isEmpty()) {
        return;
    }
    DisableEntry(cbArabic, 0);
    iScript = 1;
}
