#pragma once

#include <vector>

#include <QWidget>

class BitmapButton;
class QLabel;

// The column of command buttons at the right edge of a request panel, with the row count of a list
// above them. The panel that owns the column decides which buttons are visible and what they run; the
// column only stacks the visible ones (ArrangeButtons), each 96 pixels wide (wider where a caption needs
// it in another font), 5 pixels apart, from the margins down. A button whose glyph file lies in the current
// directory shows the picture in place of its caption.
class TCtrlBtnPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget* owner);

    // Stacks the visible controls of LayoutList from MarginTop down and fits the column's height to
    // end 10 pixels below "Close". Every change of a button's visibility is followed by a call.
    void ArrangeButtons();

    QLabel* SpareLabel = nullptr;
    QLabel* SamplesLabel = nullptr;
    QLabel* CountText = nullptr;
    BitmapButton* RefreshButton = nullptr;
    BitmapButton* EditButton = nullptr;
    BitmapButton* SetCheckedButton = nullptr;
    BitmapButton* AddButton = nullptr;
    BitmapButton* DeleteButton = nullptr;
    BitmapButton* CheckAllButton = nullptr;
    BitmapButton* ClearChecksButton = nullptr;
    BitmapButton* CloseButton = nullptr;
    BitmapButton* StopButton = nullptr;
    int MarginLeft = 10;
    int MarginTop = 10;
    // The stacking order, top to bottom.
    std::vector<QWidget*> LayoutList;

    static constexpr int kButtonWidth = 96;
    static constexpr int kGap = 5;

private:
    void LoadGlyphs();
    // 96, or what the widest caption needs inside its button's bevel.
    int ButtonWidth() const;
};
