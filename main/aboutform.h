#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;

// The About box: the model's management module and its release. Its texts follow the session's
// ModelName each time the box is activated.
class TAboutForm : public QDialog {
public:
    explicit TAboutForm(QWidget* owner);

    QLabel* AboutLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* MakerLabel = nullptr;
    QLabel* Image6428DC = nullptr;
    QPushButton* BT_Ok = nullptr;

    // Sets the captions from ModelName and fits the box to its texts.
    void FormActivate();

    // The box as designed: it grows only where a text needs more room.
    static constexpr QSize kDesignSize{343, 105};
    static constexpr QRect kOkPlace{136, 81, 51, 20};

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes each label to its text, moves a label down where the one above needs its room, and widens
    // and heightens the box (and keeps the button centred as designed) where the texts need more.
    void FitToTexts();

    static constexpr int kMargin = 16;
    static constexpr int kBottomMargin = 4;
    static constexpr int kLabelGap = 2;
};

// Shows the About box modally, centred on the owner, and frees it when it closes.
void ShowAboutBox(QWidget* owner);
