#pragma once

#include "forms/security/securitydialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <string>
#include <vector>

class QComboBox;

// The security dialogs' tests: the shared dialog fixture with the security dialogs registered.
class SecurityDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterSecurityDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

// The instance suffix of a text index written with its length (a name), and of an IPv4 address.
std::string TextIndex(const std::string& text);
// The OID of a column of a table entry at an instance suffix.
std::string ColumnOid(const std::string& entry, int column, const std::string& suffix);
// A choice of the user in a list by its caption (the list's own "activated" follows, as after a click).
void Choose(QComboBox* combo, const QString& caption);
