#pragma once

#include "framework/validationlist.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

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
