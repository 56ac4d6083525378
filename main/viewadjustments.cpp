#include "main/viewadjustments.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/listviewpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/reportlistview.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/vkeditvalidators.h"

#include <array>
#include <string>
#include <utility>

#include <QFont>
#include <QWidget>

namespace {

using CheckFn = bool (*)(QLineEdit*);

// The check functions the catalogue names. A 32-digit IPv6 text is checked the same way whichever of
// its two names a command uses.
constexpr std::array<std::pair<std::string_view, CheckFn>, 7> kCheckFunctions{{
    {"CheckBandwidthText", &CheckBandwidthText},
    {"CheckHex16Text", &CheckHex16Text},
    {"CheckIntervalText", &CheckIntervalText},
    {"CheckIpv6Text", &CheckIpv6Text},
    {"CheckIPv6AddressText", &CheckIpv6Text},
    {"CheckMacText", &CheckMacText},
    {"CheckSubnetMaskText", &CheckSubnetMaskText},
}};

TSNMPListViewPanel& ListPanel(TSNMPEditorPanel& panel, const char* adjustment) {
    auto* list = qobject_cast<TSNMPListViewPanel*>(&panel);
    if (list == nullptr) {
        throw AppException(std::string("A list adjustment on an editor: ") + adjustment);
    }
    return *list;
}

// Character set 128 (Shift-JIS): the widget shows and takes its values as Shift_JIS text, in a font
// that prefers a family with the Japanese glyphs.
void UseJapaneseFont(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    QFont font = widget->font();
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                      QStringLiteral("MS Gothic")});
    widget->setFont(font);
    SetShiftJisCharSet(widget);
}

void ApplyRowRule(const RowRule& rule, TSNMPEditorPanel& panel) {
    TEditsPanel& editor = *panel.Editor;
    if (rule.var < 0 || rule.var >= editor.RowCount()) {
        return;
    }
    QWidget* control = editor.Rows[static_cast<size_t>(rule.var)].control;
    switch (rule.kind) {
    case RowRuleKind::Format:
        panel.SetVarFormat(rule.var, rule.format);
        break;
    case RowRuleKind::FormatWithCheck: {
        VkEditConstraint::CheckFunction check = FindCheckFunction(rule.check != nullptr ? rule.check : "");
        if (!check) {
            throw AppException(std::string("Unknown check function ") + (rule.check ? rule.check : ""));
        }
        panel.SetVarFormatWithCheck(rule.var, rule.format, std::move(check));
        break;
    }
    case RowRuleKind::Tag99:
        SetTag(control, TEditsPanel::kMayStayEmptyTag);
        break;
    case RowRuleKind::Tag100:
        SetTag(control, TEditsPanel::kRowStatusTag);
        break;
    case RowRuleKind::CharSet128:
        UseJapaneseFont(control);
        break;
    }
}

void HideButtons(TCtrlBtnPanel& buttons, std::initializer_list<QWidget*> hidden) {
    for (QWidget* button : hidden) {
        button->hide();
    }
    buttons.ArrangeButtons();
}

void ApplyEditWidth(const EditWidth& width, TSNMPEditorPanel& panel, double uiScale) {
    switch (width.kind) {
    case EditWidthKind::None:
        break;
    case EditWidthKind::Scaled:
        panel.SetEditWidth(ScaledSize(width.amount, uiScale));
        break;
    case EditWidthKind::ListRowsFixed:
        // The list's own edit rows (lent to its Add and Edit dialogs), one under another.
        ListPanel(panel, "edit width").Editor->SetEditWidth(width.amount);
        break;
    case EditWidthKind::ListRowsWider: {
        // Wider than the width the rows were given (a combo box whose items need more is wider still).
        TEditsPanel& editor = *ListPanel(panel, "edit rows wider").Editor;
        if (editor.RowCount() > 0) {
            editor.SetEditWidth(editor.EditWidth + ScaledSize(width.amount, uiScale));
        }
        break;
    }
    }
}

} // namespace

VkEditConstraint::CheckFunction FindCheckFunction(std::string_view name) {
    for (const auto& [known, function] : kCheckFunctions) {
        if (known == name) {
            return function;
        }
    }
    return {};
}

void ApplyPanelAdjustments(const PanelSpec& spec, TSNMPEditorPanel& panel, double uiScale) {
    for (const RowRule& rule : spec.rows) {
        ApplyRowRule(rule, panel);
    }
    ApplyEditWidth(spec.editWidth, panel, uiScale);
    TCtrlBtnPanel& buttons = *panel.Buttons;
    if (spec.editHidden) {
        HideButtons(buttons, {buttons.EditButton});
    }
    if (spec.doubleClickOff) {
        ListPanel(panel, "no Edit").OnListDblClick = nullptr;
    }
    if (spec.addDeleteHidden) {
        HideButtons(buttons, {buttons.AddButton, buttons.DeleteButton});
    }
    if (spec.stopShown) {
        ListPanel(panel, "Stop shown").ShowStopButton();
    }
    if (spec.charSet128) {
        UseJapaneseFont(ListPanel(panel, "character set 128").List->ListView);
    }
}

void ApplySizeSteps(std::span<const SizeStep> steps, QWidget& dialog, double uiScale) {
    for (const SizeStep& step : steps) {
        if (step.op == SizeOp::None) {
            continue;
        }
        const int amount = step.scaled ? ScaledSize(step.amount, uiScale) : step.amount;
        const int current = step.dim == SizeDim::Width ? dialog.width() : dialog.height();
        int size = current;
        switch (step.op) {
        case SizeOp::Set:
            size = amount;
            break;
        case SizeOp::Grow:
            size = current + amount;
            break;
        case SizeOp::Shrink:
            size = current - amount;
            break;
        case SizeOp::None:
            break;
        }
        if (step.dim == SizeDim::Width) {
            dialog.resize(size, dialog.height());
        } else {
            dialog.resize(dialog.width(), size);
        }
    }
}
