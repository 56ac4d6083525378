#include "platform/contentwidth.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The margin QLineEdit keeps on either side of its text, and the width of its cursor.
constexpr int kEditTextMargin = 2;
constexpr int kCursorWidth = 1;
// A combo box draws its current item one pixel inside its text field on either side.
constexpr int kComboLabelInset = 1;
// QLineEdit's size hint holds the width of 17 "x" between its margins.
constexpr int kEditHintCharacters = 17;

} // namespace

int ComboContentWidth(const QComboBox* combo) {
    const QFontMetrics metrics = combo->fontMetrics();
    int text = 0;
    for (int i = 0; i < combo->count(); ++i) {
        int width = metrics.horizontalAdvance(combo->itemText(i));
        if (!combo->itemIcon(i).isNull()) {
            width += combo->iconSize().width() + 4;
        }
        text = std::max(text, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QSize contents(text + 2 * kComboLabelInset, metrics.height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

int EditContentWidth(const QLineEdit* edit, const QStringList& texts) {
    const QFontMetrics metrics = edit->fontMetrics();
    int text = 0;
    for (const QString& value : texts) {
        text = std::max(text, metrics.horizontalAdvance(value));
    }
    // The frame and margins around the text, as the edit's own size hint counts them.
    const int chrome = edit->sizeHint().width() - kEditHintCharacters * metrics.horizontalAdvance(u'x') -
                       2 * kEditTextMargin;
    return text + 2 * kEditTextMargin + kCursorWidth + chrome;
}

void FitEditToTexts(QLineEdit* edit, const QStringList& texts) {
    if (edit == nullptr || texts.isEmpty()) {
        return;
    }
    const int needed = EditContentWidth(edit, texts);
    if (edit->minimumWidth() == edit->maximumWidth()) {
        if (needed > edit->minimumWidth()) {
            edit->setFixedWidth(needed);
        }
    } else if (needed > edit->minimumWidth()) {
        edit->setMinimumWidth(needed);
    }
}

int ContentWidth(const QWidget* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return ComboContentWidth(combo);
    }
    if (qobject_cast<const QLabel*>(control) != nullptr ||
        qobject_cast<const QAbstractButton*>(control) != nullptr) {
        return control->sizeHint().width();
    }
    if (qobject_cast<const QLineEdit*>(control) != nullptr) {
        // The width its values need, where they are known (an input rule or syntax set it).
        return control->minimumWidth();
    }
    return 0;
}

int WidthForContent(const QWidget* control, int designWidth) {
    return std::max(designWidth, ContentWidth(control));
}

QSize ButtonSizeForText(const QPushButton* button, QSize designSize) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), designSize);
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize bevel = designSize - contents.size();
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        // A picture beside (or, without a caption, in place of) the caption.
        const QSize icon = button->iconSize();
        text = QSize(text.width() + icon.width() + (button->text().isEmpty() ? 0 : 4),
                     std::max(text.height(), icon.height()));
    }
    return designSize.expandedTo(text + bevel);
}
