#pragma once

#include "framework/aclruledialog.h"
#include "framework/featurerequest.h"
#include "framework/validationlist.h"
#include "platform/reportlistview.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

// The check lists of the rule dialogs (framework/basicform.h), run case by case over a built dialog.

// A case: the boxes ticked with the texts of their edits, and the prompts the list shows (none: it passes).
struct CheckCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> boxAndText;
    std::vector<std::string> prompts;
};

// Runs the dialog's checks (its Validation) for each case on an editor holding the required texts, with
// port 1 ticked where the dialog has a port selector, and nothing else ticked.
template <typename Form>
void RunChecks(Form& form, const std::vector<std::pair<const char*, const char*>>& required,
               const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The edit a failed check focused is left empty, so that leaving it breaks no input rule.
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            focused->clear();
            focused->clearFocus();
        }
        form.ClearChecksClick();
        for (const auto& [edit, text] : required) {
            form.template Find<QLineEdit>(edit)->setText(QString::fromLatin1(text));
        }
        if (form.PortSelector != nullptr) {
            TickPorts(form.PortSelector, {1});
        }
        for (const auto& [box, text] : c.boxAndText) {
            auto* tick = form.template Find<QCheckBox>(box);
            tick->setChecked(true);
            const auto at = static_cast<std::size_t>(
                std::find(form.GoverningBoxes.begin(), form.GoverningBoxes.end(), tick) -
                form.GoverningBoxes.begin());
            auto* edit = at < form.GovernedControls.size()
                             ? qobject_cast<QLineEdit*>(form.GovernedControls[at])
                             : nullptr;
            ASSERT_NE(edit, nullptr) << box;
            edit->setText(QString::fromLatin1(text));
        }
        TakePromptTexts();
        EXPECT_EQ(PassValidation(form.Validation, &form), c.prompts.empty());
        EXPECT_EQ(TakePromptTexts(), c.prompts);
    }
}

// An ACL rule dialog with a row selected edits that rule: its Add is disabled (a click on it sends and says
// nothing), until a click beside the rows returns the dialog to adding, where Add acts again. The caller
// checks that nothing reached the switch.
inline void ExpectAddOnlyWithoutASelectedRow(QDialog* dialog) {
    auto* form = dynamic_cast<TAclRuleDialog*>(dialog);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitIdle(form->RuleRequest));
    ReportListView* list = form->RuleRequest->ListView;
    auto* add = form->Find<QPushButton>("AddButton");
    ASSERT_GT(list->ItemCount(), 0);
    EXPECT_TRUE(add->isEnabled());
    ASSERT_TRUE(ClickRowOf(list, list->ItemText(0, 0)));
    EXPECT_FALSE(add->isEnabled());
    TakePromptTexts();
    Click(add);
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
    ClickEmptyPart(list);
    EXPECT_EQ(list->SelectedRow(), -1);
    EXPECT_TRUE(add->isEnabled());
}
