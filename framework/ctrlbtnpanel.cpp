#include "framework/ctrlbtnpanel.h"

#include "framework/bitmapbutton.h"
#include "platform/closeasked.h"
#include "platform/contentwidth.h"
#include "platform/paths.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// The optional glyph files; the name is appended to the directory text as it stands.
struct GlyphFile {
    BitmapButton* TCtrlBtnPanel::*button;
    const char* file;
};

constexpr GlyphFile kGlyphFiles[] = {
    {&TCtrlBtnPanel::RefreshButton, "\\Get.bmp"},
    {&TCtrlBtnPanel::EditButton, "\\Set.bmp"},
    {&TCtrlBtnPanel::SetCheckedButton, "\\SetCheck.bmp"},
    {&TCtrlBtnPanel::AddButton, "\\Add.bmp"},
    {&TCtrlBtnPanel::DeleteButton, "\\Delete.bmp"},
    {&TCtrlBtnPanel::CheckAllButton, "\\SelectAll.bmp"},
    {&TCtrlBtnPanel::ClearChecksButton, "\\SelectNone.bmp"},
    {&TCtrlBtnPanel::CloseButton, "\\Close.bmp"},
    {&TCtrlBtnPanel::StopButton, "\\Stop.bmp"},
};

} // namespace

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* owner) : QWidget(owner) {
    CountText = new QLabel(QStringLiteral("0"), this);
    SamplesLabel = new QLabel(QStringLiteral("Samples"), this);
    RefreshButton = new BitmapButton(QStringLiteral("Refresh"), this);
    EditButton = new BitmapButton(QStringLiteral("Edit"), this);
    SetCheckedButton = new BitmapButton(QStringLiteral("Set Checked"), this);
    AddButton = new BitmapButton(QStringLiteral("Add"), this);
    DeleteButton = new BitmapButton(QStringLiteral("Delete"), this);
    CheckAllButton = new BitmapButton(QStringLiteral("Check All"), this);
    ClearChecksButton = new BitmapButton(QStringLiteral("Clear Checks"), this);
    CloseButton = new BitmapButton(QStringLiteral("Close"), this);
    CloseAsked::MarkAsClose(CloseButton);
    StopButton = new BitmapButton(QStringLiteral("Stop"), this);
    SpareLabel = new QLabel(this);
    SpareLabel->setFixedHeight(0);
    SpareLabel->hide();

    SamplesLabel->setAlignment(Qt::AlignCenter);
    CountText->setAlignment(Qt::AlignCenter);
    CountText->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    LayoutList = {CountText,    SamplesLabel,   RefreshButton,     EditButton, SetCheckedButton, AddButton,
                  DeleteButton, CheckAllButton, ClearChecksButton, StopButton, CloseButton,      SpareLabel};

    LoadGlyphs();

    AddButton->hide();
    DeleteButton->hide();
    StopButton->hide();
    ArrangeButtons();
}

void TCtrlBtnPanel::LoadGlyphs() {
    const std::string dir = CurrentDirectory();
    for (const GlyphFile& glyph : kGlyphFiles) {
        const std::string path = NativePath(dir + glyph.file);
        if (!FileExists(path)) {
            continue;
        }
        QImage image;
        if (!image.load(QString::fromStdString(path))) {
            // An unreadable picture ends the loading; the buttons not yet handled keep their captions.
            return;
        }
        BitmapButton* button = this->*glyph.button;
        button->setText(QString());
        button->setIcon(QIcon(QPixmap::fromImage(image)));
        button->setIconSize(image.size());
    }
}

int TCtrlBtnPanel::ButtonWidth() const {
    int width = kButtonWidth;
    for (const QWidget* control : LayoutList) {
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const QSize design(kButtonWidth, button->sizeHint().height());
            width = std::max(width, ButtonSizeForText(button, design).width());
        }
    }
    return width;
}

void TCtrlBtnPanel::ArrangeButtons() {
    // The column's controls are 96 wide, or as wide as the widest caption needs (another font).
    const int width = ButtonWidth();
    int cursor = MarginTop;
    for (QWidget* control : LayoutList) {
        const int height = control == SpareLabel ? 0 : control->sizeHint().height();
        control->setGeometry(MarginLeft, cursor, width, height);
        if (!control->isHidden()) {
            cursor = control->y() + control->height() + kGap;
        }
    }
    setMinimumHeight(CloseButton->geometry().bottom() + 1 + 10);
    setFixedWidth(2 * MarginLeft + width);
    resize(2 * MarginLeft + width, minimumHeight());
}

#include "moc_ctrlbtnpanel.cpp"
