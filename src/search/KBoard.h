#pragma once

#include <QFrame>
#include <QString>
#include <array>

class LabelButton;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// The on-screen Urdu keyboard of the Search page: two rows of letter keys, Space and
// Back Space, the search box with its Search key, and the choices of the text to search
// and of the companion text. The keys only append to the box; English is typed on the
// physical keyboard.
class TKBoard : public QFrame {
    Q_OBJECT
  public:
    static constexpr int KeyCount = 47;
    static constexpr int SearchKey = 23;
    static constexpr int SpaceKey = 45;
    static constexpr int BackSpaceKey = 46;

    // Fills its owner, which is also its parent.
    explicit TKBoard(QWidget* owner);

    std::array<LabelButton*, KeyCount> Keys{};
    QLineEdit* txtSearch;
    QGroupBox* grpSearchIn;
    QGroupBox* grpShowTrans;
    QRadioButton* rbSearchArabic;
    QRadioButton* rbSearchEnglish;
    QRadioButton* rbSearchUrdu;
    QRadioButton* rbTransArabic;
    QRadioButton* rbTransEnglish;
    QRadioButton* rbTransUrdu;

    int LastKey = 0;
    int SearchLang = 0;  // 0 Arabic, 1 English, 2 Urdu
    int TransLang = 1;   // 0 Arabic, 1 English, 2 Urdu
    QString SearchText;

    // Shared by all keys.
    void KeyClick(LabelButton* sender);
    void KeyMouseEnter(LabelButton* sender);
    void KeyMouseDown(LabelButton* sender);
    void KeyMouseUp(LabelButton* sender);
    void KeyMouseLeave(LabelButton* sender);

    // Key release in the search box.
    void SearchKeyUp(int key, Qt::KeyboardModifiers shift);
    void SearchLangClick();
    void TransLangClick();

  signals:
    // The reader asks for a search of SearchText.
    void SearchRequest();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildSearchBox();
    QGroupBox* BuildChoiceGroup(const QString& caption, int left,
                                std::array<QRadioButton**, 3> buttons, int checked);
    void BuildKeys();
    void PlaceKeys();
    void PlaceThirdRow();
    void RequestSearch();
    void FillParent();
};
