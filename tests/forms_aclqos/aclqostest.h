#pragma once

#include "forms/aclqos/aclqosdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <memory>
#include <string>
#include <vector>

#include <QString>

class QCheckBox;
class QComboBox;
class QWidget;
class ReportListView;

// The ACL and QoS dialogs' tests: the shared dialog fixture with this library's dialogs registered.
class AclQosDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterAclQosDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

// Clicks a box on its indicator (a box that spans a form row is wider than what it answers to).
void ClickBox(QCheckBox* box);
// Ticks the form's box of that name unless it is ticked.
void Tick(QWidget& form, const char* box);
// Chooses the item of that text.
void Choose(QComboBox* combo, const char* text);
// The row whose first columns read `columns`, -1 for none.
int RowWith(ReportListView* list, const std::vector<QString>& columns);
// Clicks that row; false when no row reads so.
bool ClickRowWith(ReportListView* list, const std::vector<QString>& columns);
// "entry.column.index=value".
std::string Varbind(const std::string& entry, int column, const std::string& index, const std::string& value);
// How many reads the list has started from now on (each empties it first).
class ReadCounter {
public:
    explicit ReadCounter(ReportListView* list);
    int Reads() const { return *reads_; }

private:
    std::shared_ptr<int> reads_ = std::make_shared<int>(0);
};
