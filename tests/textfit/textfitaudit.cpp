#include "tests/textfit/textfitaudit.h"

#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "platform/statuslinebar.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The text a widget draws and the rectangle it draws it in, in the widget's coordinates.
struct DrawnText {
    QString text;
    QSize needed;
    QRect area;
};

bool IsScrolledContent(const QWidget* widget) {
    const QWidget* viewport = widget->parentWidget();
    if (viewport == nullptr) {
        return false;
    }
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
    return area != nullptr && area->viewport() == viewport;
}

// The part of the area that the widget and its ancestors leave on the screen. The content of a scrolled
// area counts whole: the user scrolls to what its viewport does not show.
QRect ShownPart(const QWidget* widget, QRect area) {
    area &= widget->rect();
    const QWidget* current = widget;
    while (!current->isWindow() && current->parentWidget() != nullptr && !IsScrolledContent(current)) {
        area.translate(current->pos());
        area &= current->parentWidget()->rect();
        current = current->parentWidget();
    }
    return area;
}

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QSize PlainTextSize(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
}

// A label's text rectangle as QLabel lays it out: the contents inside the margin, less the indent on the
// side the text is aligned to.
QRect LabelTextArea(const QLabel* label) {
    QRect area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() != 0) {
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft) {
            area.setLeft(area.left() + indent);
        }
        if (align & Qt::AlignRight) {
            area.setRight(area.right() - indent);
        }
    }
    return area;
}

bool LabelShowsRichText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

DrawnText LabelText(const QLabel* label) {
    DrawnText drawn{label->text(), {}, LabelTextArea(label)};
    if (LabelShowsRichText(label)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        if (label->wordWrap()) {
            document.setTextWidth(drawn.area.width());
        }
        drawn.needed = QSize(static_cast<int>(std::ceil(document.idealWidth())),
                             static_cast<int>(std::ceil(document.size().height())));
        drawn.text = document.toPlainText();
    } else if (label->wordWrap()) {
        const QRect wrapped =
            label->fontMetrics().boundingRect(QRect(0, 0, std::max(drawn.area.width(), 1), 100000),
                                              Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
        drawn.needed = wrapped.size();
    } else {
        drawn.needed = PlainTextSize(label->fontMetrics(), label->text());
    }
    return drawn;
}

// The width an icon takes beside a button's text.
int IconSpace(const QAbstractButton* button) {
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

DrawnText ButtonText(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
    }
    QSize needed = PlainTextSize(button->fontMetrics(), button->text());
    needed.rwidth() += IconSpace(button);
    return {WithoutMnemonic(button->text()), needed,
            button->style()->subElementRect(contents, &option, button)};
}

DrawnText GroupTitle(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    if (group->isFlat()) {
        option.features |= QStyleOptionFrame::Flat;
    }
    // The style sizes the title's rectangle to the title in the font it paints it with: what counts is
    // how much of that rectangle the box and its ancestors show.
    const QRect area =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QSize needed = PlainTextSize(group->fontMetrics(), group->title()).expandedTo(area.size());
    return {WithoutMnemonic(group->title()), needed, area};
}

// The area of the tab bar that shows tabs: its scroll buttons, when shown, cover the rest.
QRect TabViewArea(const QTabBar* bar) {
    QRect area = bar->rect();
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!arrow->isVisible()) {
            continue;
        }
        if (arrow->geometry().center().x() > area.center().x()) {
            area.setRight(std::min(area.right(), arrow->geometry().left() - 1));
        } else {
            area.setLeft(std::max(area.left(), arrow->geometry().right() + 1));
        }
    }
    return area;
}

DrawnText TabText(const QTabBar* bar, int index) {
    QStyleOptionTab option;
    option.initFrom(bar);
    option.rect = bar->tabRect(index);
    option.text = bar->tabText(index);
    option.icon = bar->tabIcon(index);
    option.iconSize = bar->iconSize();
    option.shape = bar->shape();
    option.documentMode = bar->documentMode();
    QRect area = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    area &= TabViewArea(bar);
    return {WithoutMnemonic(bar->tabText(index)), PlainTextSize(bar->fontMetrics(), bar->tabText(index)),
            area};
}

// The widest item of a combo box against the field its current item is drawn in.
DrawnText ComboText(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn one pixel inside the field on either side.
    field.adjust(1, 0, -1, 0);
    DrawnText widest{QString(), QSize(0, 0), field};
    const QFontMetrics metrics = combo->fontMetrics();
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        int width = metrics.horizontalAdvance(item);
        if (!combo->itemIcon(i).isNull()) {
            width += combo->iconSize().width() + 4;
        }
        if (width > widest.needed.width()) {
            widest.text = item;
            widest.needed = QSize(width, metrics.height());
        }
    }
    return widest;
}

// The value of an edit against the room QLineEdit draws it in: its contents less the text margins and the
// two pixels it keeps at either side. A value set by the program has the cursor at its end, beside
// which the edit shows as much as fits: the start of a value too long for the edit is cut.
DrawnText EditText(const QLineEdit* edit) {
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) {
        panel.state |= QStyle::State_ReadOnly;
    }
    panel.features = QStyleOptionFrame::None;
    constexpr int kEditTextMargin = 2;
    constexpr int kCursorWidth = 1;
    const QMargins margins = edit->textMargins();
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    area.adjust(margins.left() + kEditTextMargin, margins.top(), -margins.right() - kEditTextMargin,
                -margins.bottom());
    const QString shown = edit->displayText();
    const QFontMetrics metrics = edit->fontMetrics();
    return {shown, QSize(metrics.horizontalAdvance(shown) + kCursorWidth, 0), area};
}

// The width a report list's cell text needs (the text and the cell's margins), and the width its
// columns grow to: forty of the widest digit (decimal or hexadecimal).
int ListCellWidth(const ReportListView* list, const QString& text) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// The widest a text in a list cell or an edit needs to show whole: forty of the widest digit (decimal or
// hexadecimal) of the widget's font. A longer text may be elided in its cell or scroll in its edit.
int TextBound(const QWidget* widget) {
    constexpr int kBoundCharacters = 40;
    int digit = 0;
    for (const QChar c : QStringLiteral("0123456789ABCDEF")) {
        digit = std::max(digit, widget->fontMetrics().horizontalAdvance(c));
    }
    return kBoundCharacters * digit;
}

int ListColumnBound(const ReportListView* list) {
    return TextBound(list) + ListCellWidth(list, QString());
}

// The area of a status bar that its message is drawn in, as QStatusBar places it.
DrawnText StatusMessage(const QStatusBar* bar) {
    const QString message = bar->currentMessage();
    const QRect area(6, 0, bar->width() - 18, bar->height());
    return {message, PlainTextSize(bar->fontMetrics(), message), area};
}

class Auditor {
public:
    explicit Auditor(std::vector<TextFitFinding>& findings) : findings_(findings) {}

    void Visit(const QWidget* widget) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty()) {
                // A label in a status bar is a status line: a panel, or the line of a bar's message.
                const bool status = qobject_cast<const QStatusBar*>(widget->parentWidget()) != nullptr;
                Check(status ? "status line" : "label", widget, LabelText(label));
            }
        } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
            CheckButton("check box", box, QStyle::SE_CheckBoxContents);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            CheckButton("radio button", radio, QStyle::SE_RadioButtonContents);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            CheckButton("button", button, QStyle::SE_PushButtonContents);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            if (!group->title().isEmpty()) {
                Check("group title", widget, GroupTitle(group));
            }
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->isTabVisible(i) && !bar->tabText(i).isEmpty()) {
                    Check("tab", widget, TabText(bar, i));
                }
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (combo->count() > 0) {
                Check("combo box", widget, ComboText(combo));
            }
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            CheckHeader(header);
        } else if (const auto* status = qobject_cast<const QStatusBar*>(widget)) {
            // A bar that shows its message in a line of its own is checked by that line.
            if (!status->currentMessage().isEmpty() &&
                qobject_cast<const StatusLineBar*>(status) == nullptr) {
                Check("status line", widget, StatusMessage(status));
            }
        } else if (const auto* selector = qobject_cast<const TStackingPortUitForm*>(widget)) {
            CheckPortSelector(selector);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            const DrawnText value = EditText(edit);
            if (!value.text.isEmpty() && value.needed.width() <= TextBound(edit)) {
                Check("edit", widget, value);
            }
        } else if (const auto* list = qobject_cast<const ReportListView*>(widget)) {
            CheckListCells(list);
        }
    }

    // The window inside the available area of its screen.
    void CheckScreen(const QWidget* window) {
        const QScreen* screen = window->screen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (area.contains(frame)) {
            return;
        }
        const QString where = QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(area.width())
                                  .arg(area.height());
        // The side that leaves the area: the area's length and the frame's pixels beyond it, against the
        // area's length.
        const int outTop =
            std::max(area.top() - frame.top(), 0) + std::max(frame.bottom() - area.bottom(), 0);
        const int outLeft =
            std::max(area.left() - frame.left(), 0) + std::max(frame.right() - area.right(), 0);
        const bool tooHigh = outTop > 0;
        Add("screen", window, where, tooHigh ? area.height() + outTop : area.width() + outLeft,
            tooHigh ? area.height() : area.width());
    }

private:
    void CheckButton(const char* kind, const QAbstractButton* button, QStyle::SubElement contents) {
        if (!button->text().isEmpty()) {
            Check(kind, button, ButtonText(button, contents));
        }
    }

    void Check(const char* kind, const QWidget* widget, const DrawnText& drawn) {
        const QRect shown = ShownPart(widget, drawn.area);
        const int shownWidth = std::max(shown.width(), 0);
        const int shownHeight = std::max(shown.height(), 0);
        if (shownWidth < drawn.needed.width()) {
            Add(kind, widget, drawn.text, drawn.needed.width(), shownWidth);
        } else if (shownHeight < drawn.needed.height()) {
            Add(kind, widget, drawn.text, drawn.needed.height(), shownHeight);
        }
    }

    // Column captions: the header elides a caption that its section's label area cannot hold. Sections
    // scrolled out of the list's view are reached by scrolling and count whole.
    void CheckHeader(const QHeaderView* header) {
        const QAbstractItemModel* model = header->model();
        if (model == nullptr || header->orientation() != Qt::Horizontal) {
            return;
        }
        const QFontMetrics metrics = header->fontMetrics();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) {
                continue;
            }
            const QString caption = model->headerData(section, Qt::Horizontal).toString();
            if (caption.isEmpty()) {
                continue;
            }
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(section), header->height());
            option.section = section;
            option.text = caption;
            option.textAlignment = header->defaultAlignment();
            option.orientation = Qt::Horizontal;
            const QRect area = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const int needed = metrics.horizontalAdvance(caption);
            if (area.width() < needed) {
                Add("column caption", header, caption, needed, area.width());
            }
        }
    }

    void CheckPortSelector(const TStackingPortUitForm* selector) {
        for (const QAbstractScrollArea* area : selector->findChildren<QAbstractScrollArea*>()) {
            if (area->isVisible() && area->horizontalScrollBar()->isVisible()) {
                const QWidget* content =
                    area->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
                Add("port selector", area,
                    selector->UnitPageControl->tabText(selector->UnitPageControl->currentIndex()),
                    content != nullptr ? content->width() : 0, area->viewport()->width());
            }
        }
    }

    // A cell elided while its column could show it: its text within the bound, or free width at the
    // right of the columns. One finding per column, for its first such cell.
    void CheckListCells(const ReportListView* list) {
        const int bound = ListColumnBound(list);
        const bool freeWidth = list->header()->length() < list->viewport()->width();
        for (int column = 0; column < list->ColumnCount(); ++column) {
            if (list->isColumnHidden(column)) {
                continue;
            }
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                if (!list->CellIsElided(row, column)) {
                    continue;
                }
                const QString text = list->model()->index(row, column).data().toString();
                const int needed = ListCellWidth(list, text);
                if (needed <= bound || freeWidth) {
                    Add("list cell", list, text, needed, list->columnWidth(column));
                    break;
                }
            }
        }
    }

    void Add(const char* kind, const QWidget* widget, const QString& text, int needed, int shown) {
        findings_.push_back({kind, ObjectPath(widget), text.toStdString(), needed, shown});
    }

    // The widget's name, or its class and the nearest ancestor that has a name.
    static std::string ObjectPath(const QWidget* widget) {
        if (!widget->objectName().isEmpty()) {
            return widget->objectName().toStdString();
        }
        std::string path = widget->metaObject()->className();
        for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
                return up->objectName().toStdString() + " > " + path;
            }
            if (up->isWindow()) {
                break;
            }
        }
        return path;
    }

    std::vector<TextFitFinding>& findings_;
};

} // namespace

std::vector<TextFitFinding> AuditTextFit(const QWidget* window) {
    std::vector<TextFitFinding> findings;
    if (window == nullptr || !window->isVisible()) {
        return findings;
    }
    Auditor auditor(findings);
    auditor.CheckScreen(window);
    auditor.Visit(window);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == window) {
            auditor.Visit(widget);
        }
    }
    return findings;
}

std::string DescribeFinding(const TextFitFinding& finding) {
    return finding.kind + " " + finding.object + " \"" + finding.text + "\": needs " +
           std::to_string(finding.needed) + " px, shows " + std::to_string(finding.shown) + " px";
}
