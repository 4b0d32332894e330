/*
 * Builds the main window's widget tree in code: a tab strip above a stacked widget that holds four
 * pages, each built by its own Create*Page method. Small helpers fix the margins, colours, fonts
 * and hints of the panels, splitters, sliders, buttons and lists. CreateControls builds the pages
 * first, then the two media players, and only then makes the connections, because those refer to
 * the widgets already created. The info line is kept out of every layout and is placed when the
 * tab strip paints.
 */
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/Colors.h"
#include "platform/MediaPlayer.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "recitation/AudioOutputFactory.h"
#include "shell/Main.h"

// The controls of the main window, their nesting and their design-time properties.
// Sizes that depend on the screen are set afterwards by ScaleControls.
namespace {

// Returns a widget filled with the given colour, the panel colour by default; autoFillBackground
// is what makes the palette's Window colour get painted, and without it the parent would show
// through.
QWidget* Panel(QWidget* parent, unsigned int color = PanelColor) {
    auto* panel = new QWidget(parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, TColorToQColor(color));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A thin strip in the panel colour between two controls.
QWidget* Separator(QWidget* parent, Qt::Orientation orientation) {
    QWidget* strip = Panel(parent);
    if (orientation == Qt::Horizontal) {
        // Only one dimension is fixed, so the enclosing layout stretches the strip along the row
        // or column it divides.
        strip->setFixedHeight(3);
    } else {
        strip->setFixedWidth(3);
    }
    return strip;
}

// Zero margins and spacing, here and in Row, make nested panels sit flush, so the only visible
// gaps are Separator strips and splitter handles.
QVBoxLayout* Column(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* Row(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QSplitter* Splitter(Qt::Orientation orientation, QWidget* parent) {
    auto* splitter = new QSplitter(orientation, parent);
    // Panes cannot be dragged down to nothing; each stops at its minimum size, such as Panel1's 70
    // px. The 4 px handles are painted in the panel colour.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(4);
    QPalette palette = splitter->palette();
    palette.setColor(QPalette::Window, TColorToQColor(PanelColor));
    splitter->setPalette(palette);
    splitter->setAutoFillBackground(true);
    return splitter;
}

// The value is set after the range so that it falls within 0..maximum; for example, (200, 10, 100)
// gives a centred handle with a tick every 10 units, 21 ticks in all.
QSlider* TrackBar(QWidget* parent, int maximum, int tick, int position) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setRange(0, maximum);
    bar->setTickInterval(tick);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(position);
    return bar;
}

// The colour defaults to LabelButtonColor; the search bar passes ButtonColor or PanelColor
// instead.
LabelButton* Button(QWidget* parent, const QString& caption, const QString& hint,
                    unsigned int color = LabelButtonColor) {
    auto* button = new LabelButton(caption, parent);
    button->SetBackColor(TColorToQColor(color));
    button->setAlignment(Qt::AlignCenter);
    button->setToolTip(hint);
    return button;
}

// The list is shown as a plain read-only table: no header, no tree decoration, and whole rows are
// selected.
Tagged<QTreeWidget>* ReportList(QWidget* parent, int columns, const QString& hint) {
    auto* list = new Tagged<QTreeWidget>(parent);
    list->setColumnCount(columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFont(QFont(QStringLiteral("Nafees Naskh")));
    list->setToolTip(hint);
    // The last column does not stretch, so the per-column widths that ScaleControls sets stay as
    // given, including lvPara's two columns of width 0.
    list->header()->setStretchLastSection(false);
    return list;
}

template <typename List>
List* SmallList(QWidget* parent, const QString& hint) {
    auto* list = new List(parent);
    list->setFont(QFont(QStringLiteral("Nafees Naskh")));
    list->setToolTip(hint);
    return list;
}

}  // namespace

void TfMain::CreateControls() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, TColorToQColor(PanelColor));
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(800, 600);

    auto* layout = Column(this);
    // The 5 px top margin sits above the tab strip; Pages gets stretch 1, so all extra height goes
    // to the current page.
    layout->setContentsMargins(0, 5, 0, 0);
    PageControl1 = new TabStrip(this);
    QFont tabFont(QStringLiteral("Tahoma"));
    tabFont.setPixelSize(13);
    PageControl1->setFont(tabFont);
    // The tabs are added in the same order in which the Create*Page calls add their pages to
    // Pages, so each tab index equals its stacked page index; reordering one means reordering the
    // other.
    for (const char* caption : {"Recitation", "Search", "Topics", "The Way"}) {
        PageControl1->addTab(QString::fromLatin1(caption));
    }
    Pages = new QStackedWidget(this);
    layout->addWidget(PageControl1);
    layout->addWidget(Pages, 1);

    // txtInfo is a child of the window but belongs to no layout, so it floats at its design
    // rectangle over the tab row until PlaceInfoLine moves it.
    txtInfo = new Tagged<QLineEdit>(this);
    txtInfo->setReadOnly(true);
    txtInfo->setFrame(false);
    txtInfo->setAlignment(Qt::AlignCenter);
    QFont infoFont(QStringLiteral("Tahoma"));
    infoFont.setPixelSize(13);
    txtInfo->setFont(infoFont);
    txtInfo->setGeometry(277, 0, 400, 20);
    // The callback receives the painted tab's rectangle, and its height becomes the line's height.
    PageControl1->onPainted = [this](const QRect& tab) { PlaceInfoLine(tab); };

    CreateReadingPage();
    CreateSearchPage();
    CreateTopicsPage();
    CreateWayPage();
    // Each of the two players gets its own audio output.
    mp1 = new MediaPlayer(MakeAudioOutput(), this);
    mp2 = new MediaPlayer(MakeAudioOutput(), this);
    // The connections come last because they need the widgets that the Create*Page calls made;
    // lblExit, for example, comes from the reading page.
    connect(PageControl1, &QTabBar::currentChanged, this, &TfMain::ShowPage);
    ConnectIndexLists();
    ConnectViews();
    ConnectNavigation();
    ConnectPageButtons();
    ConnectRecitation();
    ConnectSearch();
    connect(lblExit, &LabelButton::clicked, this, &TfMain::lblExitClick);
    connect(lblExit, &LabelButton::mouseMove, this, [this] { HoverColour(lblExit, true); });
    connect(lblExit, &LabelButton::mouseLeave, this, [this] { HoverColour(lblExit, false); });
    ConnectTopics();
    ConnectHadith();
}

// D.6: on the first paint the header line joins the tab row, from its design left edge
// to 4 px short of the window's right edge.
void TfMain::PlaceInfoLine(const QRect& tab) {
    // A Tag of 1 marks the line as already placed, so later paints return at once and its geometry
    // is set only once.
    if (txtInfo->Tag == 1) {
        return;
    }
    // With the 5 px top margin, the strip's top maps to y 5, so the line goes to y 7; in a window
    // 1000 px wide, its width is 1000 - 277 - 4 = 719.
    const QPoint top = PageControl1->mapTo(this, QPoint(0, 0));
    txtInfo->setGeometry(txtInfo->x(), top.y() + 2, width() - txtInfo->x() - 4, tab.height());
    // raise keeps the line drawn above the tab strip, whose area it overlaps.
    txtInfo->raise();
    txtInfo->Tag = 1;
}

// Label-buttons: the font takes the window colour while the mouse is over them.
void TfMain::HoverColour(LabelButton* button, bool over) {
    // The colours come from the window's palette, not the button's.
    button->SetFontColor(palette().color(over ? QPalette::Base : QPalette::Text));
}

void TfMain::CreateReadingPage() {
    TabSheet1 = new QWidget(Pages);
    Pages->addWidget(TabSheet1);
    Splitter1 = Splitter(Qt::Horizontal, TabSheet1);
    Row(TabSheet1)->addWidget(Splitter1);

    Panel2 = new QWidget(Splitter1);
    Splitter2 = Splitter(Qt::Vertical, Panel2);
    Column(Panel2)->addWidget(Splitter2);
    // Splitter2 orders its panes by creation: ayah (Panel5) at the top, translation (Panel4), then
    // tafseer (Panel3); the stretch on index 1 gives extra height to the translation pane.
    Panel5 = new QWidget(Splitter2);
    Panel4 = new QWidget(Splitter2);
    Panel3 = new QWidget(Splitter2);
    richAyah = new RichEdit(Panel5);
    richTrans = new RichEdit(Panel4);
    richTafseer = new RichEdit(Panel3);
    Column(Panel5)->addWidget(richAyah);
    Column(Panel4)->addWidget(richTrans);
    Column(Panel3)->addWidget(richTafseer);
    Splitter2->setStretchFactor(1, 1);

    Panel1 = Panel(Splitter1);
    Panel1->setMinimumWidth(70);
    // In Splitter1, Panel2 (the text column) comes before Panel1; the stretch on index 0 sends
    // extra width to the text, so the right side keeps its width.
    Splitter1->setStretchFactor(0, 1);
    auto* right = Column(Panel1);

    Panel9 = Panel(Panel1);
    // The layout order, not the creation order, decides positions: the ayah and raku column goes
    // left, then a separator, then lvSurah takes the rest.
    auto* top = Row(Panel9);
    lvSurah = ReportList(Panel9, 5, QStringLiteral("Surah List - Double click for desired Surah"));
    Panel10 = Panel(Panel9);
    auto* ayahColumn = Column(Panel10);
    Label3 = new QLabel(QStringLiteral(u"\u0627\u0653\u06CC\u0627\u062A"), Panel10);
    Label4 = new QLabel(QStringLiteral(u"\u0631\u06A9\u0648\u0639"), Panel10);
    Label3->setAlignment(Qt::AlignCenter);
    Label4->setAlignment(Qt::AlignCenter);
    lstAyah = SmallList<QListWidget>(Panel10,
                                     QStringLiteral("Ayah List - Double click for desired Ayah"));
    lstSRaku = SmallList<Tagged<QListWidget>>(
        Panel10, QStringLiteral("Raku List of Current Surah - Double click  for desired raku"));
    // The raku list is fixed at 80 px, while lstAyah, with stretch 1, takes the rest of the
    // column.
    lstSRaku->setFixedHeight(80);
    ayahColumn->addWidget(Label3);
    ayahColumn->addWidget(lstAyah, 1);
    ayahColumn->addWidget(Label4);
    ayahColumn->addWidget(lstSRaku);
    top->addWidget(Panel10);
    top->addWidget(Separator(Panel9, Qt::Vertical));
    top->addWidget(lvSurah, 1);

    // Panel8 repeats Panel9's pattern: the para's raku list sits beside lvPara, which stretches.
    Panel8 = Panel(Panel1);
    auto* middle = Row(Panel8);
    Panel7 = Panel(Panel8);
    lstPRaku = SmallList<Tagged<QListWidget>>(
        Panel7, QStringLiteral("Raku list of Current Para - Double click  for desired raku"));
    Column(Panel7)->addWidget(lstPRaku);
    lvPara = ReportList(Panel8, 5, QStringLiteral("Para List - Double click for desired Para"));
    middle->addWidget(Panel7);
    middle->addWidget(Separator(Panel8, Qt::Vertical));
    middle->addWidget(lvPara, 1);

    // Panel11 gets no layout, because PlaceReadingControls positions its controls by absolute
    // geometry, which a layout would override.
    Panel11 = Panel(Panel1);
    cbArabic = new QComboBox(Panel11);
    cbArabic->addItems({QStringLiteral("Indo-Pak Script"), QStringLiteral("Uthmani Script")});
    cbTrans = new QComboBox(Panel11);
    // Volume runs from 0 to 1000 with ticks every 50 and starts at 0; the ayah and translation
    // sliders run from 0 to 200 and start in the middle, at 100.
    mpVolume = TrackBar(Panel11, 1000, 50, 0);
    mpVolume->setToolTip(QStringLiteral("Volume for Resitation"));
    trkAyah = TrackBar(Panel11, 200, 10, 100);
    trkTrans = TrackBar(Panel11, 200, 10, 100);
    chkPagedView = new QCheckBox(QStringLiteral("Paged View"), Panel11);
    chkRecitation = new QCheckBox(QStringLiteral("Recitation"), Panel11);
    chkRecitation->setToolTip(QStringLiteral("Recitation sound"));
    chkTranslation = new QCheckBox(QStringLiteral("Translation"), Panel11);
    chkTranslation->setToolTip(QStringLiteral("Translation sound"));
    lblPPage = Button(Panel11, QStringLiteral("<"), QStringLiteral("Previous page"));
    lblNPage = Button(Panel11, QStringLiteral(">"), QStringLiteral(" Next page"));
    lblStart = Button(Panel11, QStringLiteral("Start"),
                      QStringLiteral("Start recitation from current position"));
    lblPause =
        Button(Panel11, QStringLiteral("Pause"), QStringLiteral("Pause recitation/translation"));
    lblExit = Button(Panel11, QStringLiteral("Exit"), QString());

    // Only Panel8 stretches, so Panel9, whose height ScaleControls fixes, and the bottom panel
    // keep their heights when the window is resized.
    right->addWidget(Panel9);
    right->addWidget(Separator(Panel1, Qt::Horizontal));
    right->addWidget(Panel8, 1);
    right->addWidget(Separator(Panel1, Qt::Horizontal));
    right->addWidget(Panel11);
}

void TfMain::CreateSearchPage() {
    TabSheet2 = new QWidget(Pages);
    Pages->addWidget(TabSheet2);
    auto* page = Column(TabSheet2);
    // Splitter4 puts Panel6 above Panel14, and the stretch on index 1 gives extra height to
    // Panel14. Inside it, Splitter6 places richsTrans on the left and richSearch on the right, and
    // richSearch takes the extra width.
    Splitter4 = Splitter(Qt::Vertical, TabSheet2);
    Panel6 = Panel(Splitter4);
    Row(Panel6);
    Panel14 = new QWidget(Splitter4);
    Splitter4->setStretchFactor(1, 1);
    Splitter6 = Splitter(Qt::Horizontal, Panel14);
    Row(Panel14)->addWidget(Splitter6);
    richsTrans = new RichEdit(Splitter6);
    richSearch = new RichEdit(Splitter6);
    Splitter6->setStretchFactor(1, 1);

    Panel13 = Panel(TabSheet2);
    auto* bar = Row(Panel13);
    lblPrevious = Button(Panel13, QStringLiteral("Previous"), QString(), ButtonColor);
    // lblInfo is painted in the panel colour, unlike the two buttons, and with stretch 1 it fills
    // the space between them. ScaleControls may widen the 102 px buttons to fit their text.
    lblInfo = Button(Panel13, QString(), QString(), PanelColor);
    lblNext = Button(Panel13, QStringLiteral("Next"), QString(), ButtonColor);
    lblPrevious->setFixedWidth(102);
    lblNext->setFixedWidth(102);
    bar->addWidget(lblPrevious);
    bar->addWidget(lblInfo, 1);
    bar->addWidget(lblNext);
    page->addWidget(Splitter4, 1);
    page->addWidget(Panel13);
}

void TfMain::CreateTopicsPage() {
    TabSheet3 = new QWidget(Pages);
    Pages->addWidget(TabSheet3);
    Splitter5 = Splitter(Qt::Horizontal, TabSheet3);
    Row(TabSheet3)->addWidget(Splitter5);
    Panel16 = new QWidget(Splitter5);
    richTopic = new RichEdit(Panel16);
    Column(Panel16)->addWidget(richTopic);
    // The side panel is held between 100 and 275 px, limits that ScaleControls later rescales; the
    // stretch on index 0 gives extra width to the topic text.
    Panel15 = Panel(Splitter5);
    Panel15->setMinimumWidth(100);
    Panel15->setMaximumWidth(275);
    Splitter5->setStretchFactor(0, 1);
    auto* side = Column(Panel15);
    tvTopics = new Tagged<QTreeWidget>(Panel15);
    tvTopics->setHeaderHidden(true);
    tvTopics->setIndentation(31);
    tvTopics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvTopics->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvTopics->setFont(QFont(QStringLiteral("Nafees Naskh")));
    // A heading wider than the side is scrolled to, not cut.
    tvTopics->header()->setStretchLastSection(false);
    tvTopics->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    trkTopic = TrackBar(Panel15, 200, 10, 100);
    // Label10 is an empty 3 px label that acts as a gap between the slider and the source list.
    Label10 = new QLabel(Panel15);
    Label10->setFixedHeight(3);
    lstTopics = new QListWidget(Panel15);
    lstTopics->setFont(QFont(QStringLiteral("Tahoma")));
    lstTopics->addItems({QStringLiteral("Topics - Tafseer-e-Velani"),
                         QStringLiteral("Topics - Urdu"), QStringLiteral("Topics - English"),
                         QStringLiteral("Summary - Current Surah"),
                         QStringLiteral("Intro - Tafseer-e-Velani"),
                         QStringLiteral("Biography - Maulana Varesh RA"),
                         QStringLiteral("Biography - Allama Haltor Velani RA")});
    side->addWidget(tvTopics, 1);
    side->addWidget(trkTopic);
    side->addWidget(Label10);
    side->addWidget(lstTopics);
}

void TfMain::CreateWayPage() {
    TabSheet4 = new QWidget(Pages);
    Pages->addWidget(TabSheet4);
    Splitter7 = Splitter(Qt::Horizontal, TabSheet4);
    Row(TabSheet4)->addWidget(Splitter7);
    Panel17 = new QWidget(Splitter7);
    richHadith = new RichEdit(Panel17);
    richHadith->setFont(QFont(QStringLiteral("Nafees Naskh")));
    Column(Panel17)->addWidget(richHadith);
    Panel12 = Panel(Splitter7);
    Splitter7->setStretchFactor(0, 1);
    auto* side = Column(Panel12);
    // The index list has no hint and lays out right to left.
    lstIndex = SmallList<Tagged<QListWidget>>(Panel12, QString());
    lstIndex->setLayoutDirection(Qt::RightToLeft);
    trkIndex = TrackBar(Panel12, 200, 10, 100);
    // Panel18 has no layout; ScaleControls positions the two language buttons with PlaceRows.
    Panel18 = Panel(Panel12);
    lblUrdu = Button(Panel18, QStringLiteral("Urdu"), QString());
    // Only lblUrdu starts with white text.
    lblUrdu->SetFontColor(Qt::white);
    lblEnglish = Button(Panel18, QStringLiteral("English"), QString());
    side->addWidget(lstIndex, 1);
    side->addWidget(trkIndex);
    side->addWidget(Panel18);
}
