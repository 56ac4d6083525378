#pragma once

#include "forms/routing/routingdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPushButton>

// The routing and system-service dialogs' tests: the shared dialog fixture with these dialogs
// registered.
class RoutingDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterRoutingDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

// Clicks the button and runs the steps inside the add or edit dialog it opens, from that dialog's own
// loop; the dialog is closed afterwards unless the steps closed it.
inline void InSubDialog(QPushButton* button, const QDialog* sub, const std::function<void(QDialog*)>& steps) {
    ModalWatch watch([&](QDialog* dialog) { steps(dialog); },
                     [sub](QDialog* dialog) { return dialog == sub; });
    Click(button);
    EXPECT_TRUE(watch.Shown());
}

// Row-index texts: a text index (its length, then its octets), and an index of fixed length given as
// hexadecimal digits (its octets alone).
inline std::string TextIndex(const std::string& text) {
    std::string index = std::to_string(text.size());
    for (unsigned char c : text) {
        index += "." + std::to_string(c);
    }
    return index;
}

inline std::string HexIndex(const std::string& hex) {
    std::string index;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        index += (index.empty() ? "" : ".") + std::to_string(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return index;
}
