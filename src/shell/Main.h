#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QSlider>
#include <QSplitter>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/LabelButton.h"
#include "platform/Tagged.h"
#include "recitation/PlaybackSteps.h"
#include "recitation/RecitationModes.h"
#include "recitation/SurahAudioFiles.h"

class ContentDatabase;
class ContentQuery;
class MediaPlayer;
class RichEdit;
class TabStrip;
class TKBoard;
class QStackedWidget;

// Font kinds of the text views.
enum FontKind { fkIndoPak = 1, fkUthmani = 2, fkNastaleeq = 3, fkLatin = 4, fkNaskh = 5 };
// Modes of the topic tree (its Tag) and languages of the hadith index (its Tag).
enum TreeMode { tmCommentary = 0, tmUrdu = 1, tmEnglish = 2 };
enum IndexLanguage { ilUrdu = 0, ilEnglish = 1 };

// The private message that shows and re-places the main window.
constexpr int WM_SHOWMAIN = 1025;

// The main window: every control, the reading position and every handler.
// Each method is defined in the folder of the subsystem that owns it.
class TfMain : public QWidget {
    Q_OBJECT
  public:
    // Opens the content from `database`; the window stays hidden until the
    // first show message is taken from the event queue.
    explicit TfMain(ContentDatabase& database, QWidget* parent = nullptr);
    ~TfMain() override;

    // ---- controls -------------------------------------------------------------
    TabStrip* PageControl1 = nullptr;
    QStackedWidget* Pages = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Recitation"
    QWidget* TabSheet2 = nullptr;  // "Search"
    QWidget* TabSheet3 = nullptr;  // "Topics"
    QWidget* TabSheet4 = nullptr;  // "The Way"
    Tagged<QLineEdit>* txtInfo = nullptr;

    // Reading page, right side.
    QWidget* Panel1 = nullptr;
    QWidget* Panel9 = nullptr;
    QWidget* Panel10 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* lstAyah = nullptr;
    Tagged<QListWidget>* lstSRaku = nullptr;
    Tagged<QTreeWidget>* lvSurah = nullptr;
    QWidget* Panel8 = nullptr;
    QWidget* Panel7 = nullptr;
    Tagged<QListWidget>* lstPRaku = nullptr;
    Tagged<QTreeWidget>* lvPara = nullptr;
    QWidget* Panel11 = nullptr;
    QComboBox* cbTrans = nullptr;
    QComboBox* cbArabic = nullptr;
    QSlider* mpVolume = nullptr;
    QSlider* trkTrans = nullptr;
    QSlider* trkAyah = nullptr;
    QCheckBox* chkPagedView = nullptr;
    QCheckBox* chkRecitation = nullptr;
    QCheckBox* chkTranslation = nullptr;
    LabelButton* lblPPage = nullptr;
    LabelButton* lblNPage = nullptr;
    LabelButton* lblStart = nullptr;
    LabelButton* lblPause = nullptr;
    LabelButton* lblExit = nullptr;
    // Reading page, left side.
    QSplitter* Splitter1 = nullptr;  // between the right panel and the views
    QWidget* Panel2 = nullptr;
    QSplitter* Splitter2 = nullptr;  // between the three views
    QWidget* Panel5 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel3 = nullptr;
    RichEdit* richAyah = nullptr;
    RichEdit* richTrans = nullptr;
    RichEdit* richTafseer = nullptr;

    // Search page.
    QWidget* Panel6 = nullptr;
    QSplitter* Splitter4 = nullptr;
    QWidget* Panel14 = nullptr;
    QSplitter* Splitter6 = nullptr;
    RichEdit* richSearch = nullptr;
    RichEdit* richsTrans = nullptr;
    QWidget* Panel13 = nullptr;
    LabelButton* lblPrevious = nullptr;
    LabelButton* lblInfo = nullptr;
    LabelButton* lblNext = nullptr;
    TKBoard* KBoard = nullptr;

    // Topics page.
    QWidget* Panel15 = nullptr;
    QSplitter* Splitter5 = nullptr;
    Tagged<QTreeWidget>* tvTopics = nullptr;
    QSlider* trkTopic = nullptr;
    QLabel* Label10 = nullptr;
    QListWidget* lstTopics = nullptr;
    QWidget* Panel16 = nullptr;
    RichEdit* richTopic = nullptr;

    // The Way page.
    QWidget* Panel17 = nullptr;
    QSplitter* Splitter7 = nullptr;
    RichEdit* richHadith = nullptr;
    QWidget* Panel12 = nullptr;
    Tagged<QListWidget>* lstIndex = nullptr;
    QSlider* trkIndex = nullptr;
    QWidget* Panel18 = nullptr;
    LabelButton* lblUrdu = nullptr;
    LabelButton* lblEnglish = nullptr;

    // Players and the content.
    MediaPlayer* mp1 = nullptr;
    MediaPlayer* mp2 = nullptr;
    ContentDatabase& ABSDatabase1;
    std::unique_ptr<ContentQuery> ABSQuery1;

    // ---- reading position and settings ---------------------------------------
    int iSurah = 1;
    int iAyah = 1;
    int iPara = 0;
    int iRecitation = rmBoth;
    int iTrans = 0;
    int iScript = 0;
    int iVolume = 500;
    int iZoomAyah = 100;
    int iZoomTrans = 100;
    int iPagedView = 1;
    int iArabicSurah = 0;
    int iAudioSurah = 0;
    int iPageFrom = 0;
    int iPageTo = 0;
    int iPageNo = -1;
    bool bRecitationAudio = false;
    bool bTransAudio = false;
    bool bSurahChanged = false;
    QString sAyahFilter;
    QStringList SearchWords;

    // ---- shell (src/shell) ------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void ShowMain();      // handles the show message
    void PostShowMain();  // posts the show message
    void LoadSettings();
    void SaveSettings();
    void BeginWait();
    void EndWait();
    void TabSheet1Show();
    void lblExitClick();

    // ---- index lists and go-to operations (src/navigation) ----------------------
    void LoadSurahList();
    void LoadParaList();
    void LoadAyahRakuLists();
    void SyncPosition();
    void lvSurahExit();
    void lvParaExit();
    void RefreshViews();
    void GoToSurah();
    void GoToPara();
    void GoToParaRaku();
    void MoveToAyah(int ayah);
    void PlayCurrentAyah();
    bool AudioOn() const;
    bool PlayerOpen() const;
    void lvSurahDblClick();
    void lstAyahDblClick();
    void lstSRakuDblClick();
    void lstPRakuDblClick();
    void lvParaDblClick();

    // ---- text views and page buttons (src/views) ---------------------------------
    void ShowArabicText();
    void ComputePage();
    void HighlightArabicAyah();
    void ShowTranslation();
    void HighlightTransAyah();
    void ShowTafseer();
    void cbArabicSelect();
    void chkPagedViewMouseUp();
    void trkAyahChange();
    void cbTransSelect();
    void trkTransChange();
    void LoadTransChooser();
    void LoadScriptChooser();
    void lblPPageClick();
    void lblNPageClick();

    // ---- recitation (src/recitation) ---------------------------------------------
    void OpenSurahAudio();
    void PlayRecitationAyah();
    void PlayTranslationAyah();
    void StopPlayers();
    void SetPlayerVolume(MediaPlayer* player, int volume);
    void mp1Notify();
    void mp2Notify();
    void lblStartClick();
    void lblPauseClick();
    void chkRecitationMouseUp();
    void chkTranslationMouseUp();
    void mpVolumeChange();

    // ---- search (src/search) -----------------------------------------------------
    void TabSheet2Show();
    void TabSheet2Hide();
    void StartSearch();
    void ShowArabicPage(const QString& condition, const QString& comparison, const QString& order);
    void ShowUrduPage(const QString& condition, const QString& comparison, const QString& order);
    void ShowEnglishPage(const QString& condition, const QString& comparison, const QString& order);
    void lblPreviousMouseEnter();
    void lblPreviousMouseDown();
    void lblPreviousMouseUp();
    void lblPreviousMouseLeave();
    void lblNextMouseEnter();
    void lblNextMouseDown();
    void lblNextMouseUp();
    void lblNextMouseLeave();
    void HighlightArabicWords(RichEdit* view, const QStringList& words);
    void HighlightWords(const QStringList& words);

    // ---- topics (src/topics) -----------------------------------------------------
    void TabSheet3Show();
    void BuildCommentaryTree();
    void tvTopicsExpanding(QTreeWidgetItem* node);
    void tvTopicsChange(QTreeWidgetItem* node);
    void ShowTopicCommentary(const QString& heading, const QString& surahKey);
    void ShowUrduTopicAyahs(const QString& key);
    void ShowEnglishTopicAyahs(const QString& key);
    void lstTopicsDblClick();
    void ShowReferenceText(const QString& statement);
    void trkTopicChange();
    void ConnectTopics();

    // ---- hadith (src/hadith) -----------------------------------------------------
    void TabSheet4Show();
    void FillHadithIndex();
    void ExplainMissingHadith();
    void lstIndexDblClick();
    void lblUrduClick();
    void lblEnglishClick();
    void lblUrduMouseMove();
    void lblUrduMouseLeave();
    void lblEnglishMouseMove();
    void lblEnglishMouseLeave();
    void trkIndexChange();
    void ConnectHadith();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void CreateControls();
    void CreateReadingPage();
    void CreateSearchPage();
    void CreateTopicsPage();
    void CreateWayPage();
    void PlaceControls();
    void PlaceOverScreen();
    QMargins FrameBorder() const;
    // The frame the window was last fitted to the screen with.
    QMargins fittedBorder_;
    void ScaleControls();
    void PlaceReadingControls();
    void CheckAudioFolders();
    void LoadingSequence();
    void ClampPosition();
    void ShowStartPosition();
    void ApplyStartPositions();
    void ShowPage(int index);
    void PlaceInfoLine(const QRect& tab);
    void HoverColour(LabelButton* button, bool over);

    bool destroyed_ = false;

    // ---- index lists (src/navigation) ---------------------------------------------
    void ConnectIndexLists();

    // ---- text views (src/views) --------------------------------------------------
    void ConnectViews();
    int FirstAyahInView() const;
    bool ViewStartsAtFirstAyah() const;
    void WithWait(const std::function<void()>& work);
    void KeepShownPosition();
    void GoBackToShownPosition();
    // The position the views last showed whole, where a failed rebuild goes back to.
    int shownSurah_ = 1;
    int shownAyah_ = 1;

    // ---- go-to operations (src/navigation) -------------------------------------------
    void ConnectNavigation();
    void ChooseAyah(int ayah);
    void ShowSurahAtPosition();

    // ---- page buttons (src/views/PageButtons.cpp) -------------------------------------
    void ConnectPageButtons();
    void TurnToSurah(int surah, bool pagedTail);
    void PagedTail();

    // ---- recitation (src/recitation) ---------------------------------------------------
    void ConnectRecitation();
    void OpenSide(AudioSide side);
    bool LeaveOut(AudioSide side, const QString& message);
    void SayMissingSurah(AudioSide side);
    std::vector<int> SurahMarkers(AudioSide side);
    AudioSegment SegmentOf(AudioSide side, int ayah);
    bool PlaySegment(AudioSide side);
    bool OpenSegmentFile(AudioSide side, const AudioSegment& segment);
    void CueNext(AudioSide side);
    void CuePlaying();
    void SegmentEnded(AudioSide side);
    void PlayNext(const NextSegment& next);
    void AdvanceAyah();
    void MoveToNextSurah();
    void ClickAudioBox(AudioSide box);
    void ResumePausedPlayers();
    int AyahCount() const;
    OpenSides PlayerFiles() const;
    MediaPlayer* PlayerOf(AudioSide side) const;
    QCheckBox* BoxOf(AudioSide side) const;

    SideAudio audioSides[2];             // recitation, translation of the open surah
    std::optional<AudioSide> heldEnd;    // a segment's end that came while it was paused
    std::set<std::pair<int, int>> told;  // (side, surah) already said to be missing

  private:  // topics (src/topics)
    void PausePlayingPlayers();
    void LabelTopicSources();
    void SetTopicTreeFace(Qt::LayoutDirection direction, const QFont& font);
    void BuildUrduTopicTree();
    void BuildEnglishTopicTree();

  private:  // hadith (src/hadith)
    using HadithField = std::function<QString(const char* name)>;
    void ShowHadith(const QString& statement,
                    const std::function<void(const HadithField& field)>& addLines, int kind,
                    int size);
    void ShowUrduHadith(int hadithId);
    void ShowEnglishHadith(int hadithId);
    void SwitchIndexLanguage(int language);
    void LanguageLabelColour(LabelButton* label, int language, bool hovered);

  private:  // search (src/search)
    void ConnectSearch();
    void SearchFrame(const std::function<void()>& work);
    void ShowResultsPage(const QString& comparison, const QString& order, int offset);
    void ShowSearchPage(int language, const QString& condition, const QString& comparison,
                        const QString& order);
    void PagingLabelEnter(LabelButton* label);
    void PagingLabelLeave(LabelButton* label);

    // The plain text of the page on screen, for the highlighting that follows it.
    QString PageMirror;
    // The condition of the results on screen, kept for paging when a search request
    // holds no words.
    QString shownCondition_;
    // The number of results before the page being fetched.
    int pageOffset_ = 0;
};

extern TfMain* fMain;
