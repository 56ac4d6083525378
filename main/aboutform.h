#pragma once

#include <QDialog>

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

    // Sets the captions from ModelName.
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// Shows the About box modally, centred on the owner, and frees it when it closes.
void ShowAboutBox(QWidget* owner);
